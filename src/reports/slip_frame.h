#pragma once
// The frame of the slips printed two to a Legal page: a header of school
// logo, school and title, and the student's photo; the student line; the
// member's subject table; the signatures; the grade-range footer. A page
// break follows every second slip but the last.

#include "documents/printout_frame.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

namespace quenlo::reports {

// The subject table of every slip of a document.
struct SlipTableForm {
    QList<double> widths;
    QStringList headers;
    bool shadedHeader = false;  // the sky-blue bold heading row; otherwise bold alone
};

struct SlipStudent {
    QString name, roll, classSec;
    qint64 admNo = 0;
    QVector<QStringList> rows;  // one a used subject, cells as typed
};

struct SlipDocument {
    documents::SchoolInfo school;
    QString title;     // "GRADE SLIP"
    QString subtitle;  // with the session
    QString classTeacher;
    std::optional<QString> gradeRange;  // unset: the footer line is left out
    std::optional<double> footerSize;   // unset: the signatures' 10 pt
    SlipTableForm table;
    QVector<SlipStudent> students;
};

void writeSlips(documents::WordReportWriter& w, const SlipDocument& slips);

}  // namespace quenlo::reports
