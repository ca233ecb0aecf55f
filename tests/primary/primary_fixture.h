/*
 * Puts the test database into a known state and routes printed documents to a recording sink that
 * tests can inspect. Constructing the struct is all a test needs: the students are added first,
 * since the later UPDATE statements by AdmNo would change nothing without their rows. SQL goes
 * through exec, which fails the test with the statement's text. Photos are not part of this state;
 * a test that wants one calls savePhoto.
 */
#pragma once
// A primary class 3-A of three students, two of them named Asha, with the
// school's settings, the grade list and some entries of each evaluation.

#include "data/app_paths.h"
#include "data/school_schema.h"
#include "data/student_table_set.h"
#include "documents/document_sink.h"
#include "support/test_database.h"

#include <QImage>
#include <gtest/gtest.h>

namespace quenlo::testing {

struct PrimaryClassFixture {
    TestDatabase db;
    std::shared_ptr<documents::RecordingDocumentSink> sink = std::make_shared<documents::RecordingDocumentSink>();
    // Must stay below sink: members are initialised in declaration order, so sink already holds
    // its object here, and scope is destroyed before it.
    documents::ScopedDocumentSink scope{sink};

    PrimaryClassFixture() {
        // Bela has the lowest roll, so she comes first; the Asha of 303 last.
        addStudent(QStringLiteral("Asha"), 301, 2);
        addStudent(QStringLiteral("Bela"), 302, 1);
        addStudent(QStringLiteral("Asha"), 303, 3);
        exec(QStringLiteral("UPDATE Settings SET SchoolName = 'green valley school', SchoolAddress1 = 'Main Road', "
                            "SchoolAddress2 = 'Old Town', SchoolAddress3 = 'District 4', Email = 'office@gvs.in', "
                            "Website = 'gvs.in', SessionY = '2026-27', Principal = 'P. Rao'"));
        exec(QStringLiteral("UPDATE ClassDetails SET ClassTeacher = 'Mrs. Sen' WHERE ClassName = '3-A'"));
        // Another name for the other classes, so that a teacher taken from the wrong class shows.
        exec(QStringLiteral("UPDATE ClassDetails SET ClassTeacher = 'Mr. First' WHERE ClassName <> '3-A'"));
        exec(QStringLiteral("UPDATE Settings1 SET PG1Grade = 'A+', PG1GName = 'Outstanding', PG2Grade = 'A', "
                            "PG2GName = 'Very Good', PG3Grade = 'B', PG3GName = NULL, PG4Grade = 'C', "
                            "PG4GName = 'Fair', PG5Grade = 'D', PG5GName = 'Needs Help', PG6Grade = 'E', "
                            "PG6GName = 'Never Printed'"));
        exec(QStringLiteral("UPDATE StudentProfile SET MotherName = 'Meena', FatherName = 'Ravi', Sex = 'Girl', "
                            "DOB = '05-03-2018', House = 'Red', Address = 'Lane 1', Mobile = '98000' WHERE AdmNo = 301"));
        // Most values carry the evaluation's number, so a mix-up shows: evaluation 2 has A2, T2,
        // M2 and height 122. Its remark is NULL, the case of an empty remark.
        for (int e = 1; e <= 3; ++e) {
            const QString table = schema::primaryEvaluationTable(e);
            exec(QStringLiteral("UPDATE %1 SET EngRSPronunciation = ?, MathASTables = ?, CCAMDInterest = ?, "
                                "HealthAHeight = ?, AttendancePercent = '82.6%', SpecificParticipation = ?, "
                                "GeneralRemarks = ? WHERE AdmNo = 301")
                     .arg(table),
                 {QStringLiteral("A%1").arg(e), QStringLiteral("T%1").arg(e), QStringLiteral("M%1").arg(e),
                  QString::number(120 + e), QStringLiteral("Quiz %1").arg(e),
                  e == 2 ? QVariant() : QVariant(QStringLiteral("Remark %1").arg(e))});
            // The same column as for 301, so the two Ashas can be told apart: A1 against Z1.
            exec(QStringLiteral("UPDATE %1 SET EngRSPronunciation = ? WHERE AdmNo = 303").arg(table),
                 {QStringLiteral("Z%1").arg(e)});
        }
    }
    // The ASSERT macros need a function that returns void, so they cannot stand in the
    // constructor. A failure leaves only this function.
    void addStudent(const QString& name, int admNo, int roll) {
        data::StudentTableSet set;
        ASSERT_TRUE(set.openSchool());
        ASSERT_EQ(set.add(name, QStringLiteral("3-A"), QString::number(admNo), QString::number(roll)),
                  data::AddOutcome::Added);
    }
    void exec(const QString& sql, const QVariantList& params = {}) { ASSERT_TRUE(db.db().exec(sql, params)) << sql.toStdString(); }
    static void savePhoto(qint64 admNo) {
        QImage image(90, 120, QImage::Format_RGB32);
        image.fill(Qt::darkGray);
        image.save(paths::studentPhotoFile(admNo), "JPEG");
    }
};

}  // namespace quenlo::testing
