#pragma once
// The documents of the primary report window: the two-page report card of
// one student or of every student of the class, and the one-page grade slip
// of one evaluation for every student. Content is plain values; the window
// loads it and delivers the document.

#include "data/grade_scale.h"
#include "documents/word_report_writer.h"
#include "primary/primary_class.h"

#include <QString>
#include <QVector>
#include <array>

namespace quenlo::data {
class Database;
}

namespace quenlo::primary {

inline constexpr int kLegendGrades = 5;

// The longest SpecificParticipation or GeneralRemarks the entry screen takes:
// with remarks of wide letters this long in every evaluation the card still
// stands on two pages and each slip on one.
inline constexpr int kRemarkLength = 180;

struct PrimaryDocumentContent {
    documents::SchoolInfo school;
    QString classTeacher;  // of the loaded class's ClassDetails row
    std::array<grades::PrimaryGrade, kLegendGrades> legend;  // the first five primary grades
    QVector<PrimaryStudent> students;
};

// The school's row and the grade legend read once; the class's teacher.
PrimaryDocumentContent documentContent(const PrimaryClass& cls, QVector<PrimaryStudent> students,
                                       data::Database& db);

// Each student's page 1 and page 2, a page break between two students.
void writeReportCards(documents::WordReportWriter& w, const PrimaryDocumentContent& content);
// One page for each student from the rows of `evaluation` (1 to 3).
void writeGradeSlips(documents::WordReportWriter& w, const PrimaryDocumentContent& content, int evaluation);

QString reportCardName(const QString& studentName);
QString reportCardsName(const QString& className);
QString gradeSlipsName(int evaluation, const QString& className);

// Blocks both documents share.
// The five grades, each with " = " and its name, five blanks between; `after` ends the last.
void gradeLegend(documents::WordReportWriter& w, const std::array<grades::PrimaryGrade, kLegendGrades>& legend,
                 const QString& after);
// Class teacher and principal above their bracketed roles, 100 | 150 | 100 pt,
// centred; the cursor ends on the line below it.
void primarySignatures(documents::WordReportWriter& w, const QString& classTeacher, const QString& principal);

}  // namespace quenlo::primary
