#pragma once
// The blocks of the class sheets (marks tables and the like): the opening of a class's sheet and
// the filling of its marks table.

#include "documents/printout_frame.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace quenlo::documents {

// The class sheets' header: the name as stored, 10 pt addresses, the title at 12 pt.
SchoolHeaderStyle classSheetHeader();

// The page, 14 pt bold centred, then the school's header in `header` with the
// title (when not null).
void startClassSheet(WordReportWriter& w, PageLayout layout, const SchoolInfo& school,
                     const QString& title, const SchoolHeaderStyle& header = classSheetHeader());

// The table's style, rows that never split across pages, the names (second)
// column left-aligned; `centred` on the page.
void styleMarksTable(WordReportWriter& w, TableRef table, bool centred);

void typeHeaderRow(WordReportWriter& w, TableRef table, const QStringList& headers);
// From the second row on, at most `columns` cells a row.
void typeBodyRows(WordReportWriter& w, TableRef table, const QVector<QStringList>& rows,
                  int columns);

}  // namespace quenlo::documents
