/*
 * Sets up the tables an upscaling run reads and reads back what it stored, for the tests of the
 * run and of its window. addStudent has to come first: it creates a student's rows, which the
 * setters then change by admission number, a later setter overwriting an earlier one. Tests thus
 * state only what differs from a plain C1 student. Comparing snapshot before and after an action
 * shows whether it changed the tables.
 */
#pragma once
// A fresh database with students of a class 9 ready for the upscaling: marks
// converted and grades made, with what each test changes on top.

#include "data/school_schema.h"
#include "data/student_table_set.h"
#include "support/test_database.h"
#include "ui/messages.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>

// GoogleTest finds this through the namespace of QString, so it has to stay in the global one.
// Failures then print the quoted text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace quenlo::upscaling::testing {

// A subject of a student as the conversion and the grade making leave it.
struct Subject {
    const char* grade = "C1";
    int point = 6;
    // Together 80, clear of the 25 % rule, which catches a sum below 50.
    int sa1 = 40, sa2 = 40;
    // Stored as given, not worked out from sa1 and sa2: setTopGrades has 45 and 45 beside a
    // summative total of 80.
    int overall = 55, summativeTotal = 80, formativeTotal = 30;
};
inline constexpr Subject kUnused{"--", 0, 0, 0, 0, 0, 0};

// Public members let the run tests' spoiling lambdas reach update and exec through a reference. A
// failed ASSERT in a void helper leaves only the helper, and the test goes on.
class UpscalingTest : public ::testing::Test {
public:
    // In class 9-A (five subjects, slots 6 and 7 unused) unless told otherwise;
    // every used subject as the default Subject, no co-scholastic point yet.
    void addStudent(int admNo, int roll, const QString& cls = QStringLiteral("9-A")) {
        data::StudentTableSet set;
        ASSERT_TRUE(set.openSchool());
        ASSERT_EQ(set.add(QStringLiteral("Student %1").arg(admNo), cls, QString::number(admNo), QString::number(roll)),
                  data::AddOutcome::Added);
        // Whether a slot counts as used is decided by the class details, not by the grade written
        // here.
        for (int slot = 1; slot <= 7; ++slot) setSubject(admNo, slot, slot <= 5 ? Subject{} : kUnused);
    }

    void setSubject(int admNo, int slot, const Subject& s) {
        using schema::Scope;
        // Both tables start out equal; a raise later shows only in UpscaledGrades.
        for (const char* table : {"Grades", "UpscaledGrades"})
            update(table, admNo, {{schema::resultColumn(Scope::Overall, slot), QString::fromLatin1(s.grade)},
                                  {schema::gradePointColumn(slot), s.point}});
        update("ConvertedMarks", admNo,
               {{schema::resultColumn(Scope::SA1, slot), s.sa1},
                {schema::resultColumn(Scope::SA2, slot), s.sa2},
                {schema::resultColumn(Scope::Overall, slot), s.overall},
                {schema::resultColumn(Scope::SATotal, slot), s.summativeTotal},
                {schema::resultColumn(Scope::FATotal, slot), s.formativeTotal}});
    }

    // The thirteen co-scholastic points, as the sheets store them (texts).
    void setPoints(int admNo, const QVariantList& points) {
        // The position in the list picks the column: index 1 is LS2P, index 12 is HPE2P.
        static const char* columns[] = {"LS1P", "LS2P", "LS3P", "WE1P", "VPA1P", "AV1P", "AV2P",
                                        "AV3P", "AV4P", "CSA1P", "CSA2P", "HPE1P", "HPE2P"};
        // Without a column the UPDATE would have an empty SET list, a syntax error.
        if (points.isEmpty()) return;
        std::vector<std::pair<QString, QVariant>> values;
        for (int i = 0; i < 13 && i < points.size(); ++i) values.emplace_back(QString::fromLatin1(columns[i]), points[i]);
        update("FinalGrade", admNo, values);
    }
    // Thirteen equal points.
    void setTopGrades(int admNo, std::initializer_list<int> which) {
        // Point 10 is past the 3 to 9 that can be raised, so these slots drop out of the choice.
        for (int slot : which) setSubject(admNo, slot, {"A1", 10, 45, 45, 95});
    }
    void setAllPoints(int admNo, const QString& point) {
        QVariantList p;
        for (int i = 0; i < 13; ++i) p << point;
        setPoints(admNo, p);
    }

    void update(const char* table, int admNo, const std::vector<std::pair<QString, QVariant>>& values) {
        QStringList sets;
        QVariantList params;
        for (const auto& [column, value] : values) {
            sets << data::quoteIdentifier(column) + QStringLiteral(" = ?");
            params << value;
        }
        params << admNo;
        ASSERT_TRUE(db().exec(QStringLiteral("UPDATE \"%1\" SET %2 WHERE AdmNo = ?")
                                     .arg(QString::fromLatin1(table), sets.join(QStringLiteral(", "))),
                                 params))
            << table;
    }
    void exec(const QString& sql, const QVariantList& params = {}) { ASSERT_TRUE(db().exec(sql, params)) << sql.toStdString(); }

    QVariant stored(const char* table, int admNo, const QString& column) {
        const auto r = db().select(QStringLiteral("SELECT %1 FROM \"%2\" WHERE AdmNo = ?")
                                          .arg(data::quoteIdentifier(column), QString::fromLatin1(table)),
                                      {admNo});
        return r && !r->isEmpty() ? r->first().value(0) : QVariant();
    }
    QString overallOf(const char* table, int admNo, int slot) {
        return stored(table, admNo, schema::resultColumn(schema::Scope::Overall, slot)).toString();
    }
    QVariant pointOf(const char* table, int admNo, int slot) { return stored(table, admNo, schema::gradePointColumn(slot)); }

    // Everything the upscaling may write, every value with its kind.
    QString snapshot() {
        QString out;
        for (const char* table : {"FinalGrade", "ConvertedMarks", "Grades", "UpscaledGrades", "Upscale"}) {
            const auto rows = db().select(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(QLatin1String(table)));
            EXPECT_TRUE(rows.has_value());
            if (!rows) continue;
            // The type id goes in too, so a number 6 turning into the text 6 counts as a change.
            for (const auto& row : *rows)
                for (const QVariant& v : row) out += QString::number(v.typeId()) + u':' + v.toString() + u'|';
        }
        return out;
    }

    data::Database& db() { return school->db(); }
    // Starts again from the delivered database.
    void freshSchool() {
        // The old database is gone before the next one is made; references taken from db() end
        // here.
        school.reset();
        school = std::make_unique<quenlo::testing::TestDatabase>();
    }

    std::unique_ptr<quenlo::testing::TestDatabase> school = std::make_unique<quenlo::testing::TestDatabase>();
    ui::MessageSink sink;
};

}  // namespace quenlo::upscaling::testing
