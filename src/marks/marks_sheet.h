#pragma once
// The blocks the marks printouts share: the opening of a class's sheet and
// the filling of its marks table.

#include "documents/printout_frame.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace quenlo::marks {

// The page, 14 pt bold centred, then the school's header with the name as
// stored, 10 pt addresses and the title (when not null) at 12 pt.
void startClassSheet(documents::WordReportWriter& w, documents::PageLayout layout, const documents::SchoolInfo& school,
                     const QString& title);

// The table's style, the names (second) column left-aligned; `centred` on the page.
void styleMarksTable(documents::WordReportWriter& w, documents::TableRef table, bool centred);

void typeHeaderRow(documents::WordReportWriter& w, documents::TableRef table, const QStringList& headers);
// From the second row on, at most `columns` cells a row.
void typeBodyRows(documents::WordReportWriter& w, documents::TableRef table, const QVector<QStringList>& rows,
                  int columns);

}  // namespace quenlo::marks
