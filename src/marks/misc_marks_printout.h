#pragma once
// "Marks for Misc. Subjects": the term marks of a class's miscellaneous
// subjects, one row a student, above the class teacher and the principal.

#include "documents/printout_frame.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <array>

namespace quenlo::marks {

struct MiscMarksRow {
    QString roll, name;
    std::array<QString, 6> marks;  // subject 1 term 1, subject 1 term 2, ... as the boxes show them
};

struct MiscMarksContent {
    documents::SchoolInfo school;
    QString className;
    std::array<QString, 3> subjects;  // empty for a subject the class does not use
    QString classTeacher;  // the principal is the school's
    QVector<MiscMarksRow> rows;
};

void writeMiscMarks(documents::WordReportWriter& w, const MiscMarksContent& content);

}  // namespace quenlo::marks
