#pragma once
// The content of the consolidated marks documents: one design for the
// original marks, the converted marks and the scholastic grades, of one
// student or of every student of a class. Plain code over the view's rows.

#include "documents/school_row.h"
#include "views/marks_views.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

namespace quenlo::views {

// What differs between the documents of the design.
struct ConsolidatedForm {
    QString title;
    QList<double> widths;           // points, column 1 first
    QString totalLabel;             // column 1 of the last row
    bool fitToWindow = false;       // the table takes the width between the margins
    int linesAfterStudentLine = 0;  // beyond the two typed with the session
    int linesBeforeSignatures = 0;
    // Between the students of a class: empty paragraphs after each block,
    // and whether they follow the second block of a page too.
    int linesAfterBlock = 0;
    bool linesAfterSecondBlock = false;
};
ConsolidatedForm consolidatedForm(MarksView view);

struct ConsolidatedStudent {
    QString name, classSec, roll, admNo;
    QVector<QStringList> cells;  // a row per used slot, a cell per grid column
    QStringList totals;          // a cell per grid column
};

struct ConsolidatedMarks {
    ConsolidatedForm form;
    documents::SchoolInfo school;
    QStringList headers;   // "Subjects", then a header per grid column
    QStringList subjects;  // the used slots' names, in slot order
    QString classTeacher;
    QVector<ConsolidatedStudent> students;
};

// The document of the loaded class without students; its headers and
// subject rows come from the class's details.
ConsolidatedMarks consolidatedMarks(MarksView view, const ViewClass& cls, const documents::SchoolInfo& school);
// Adds the students of rows first to last of the view's rows (row numbers from 0).
void addStudents(ConsolidatedMarks& doc, MarksView view, const ViewClass& cls, const data::DataControl& rows,
                 int first, int last);

}  // namespace quenlo::views
