#pragma once
// The graded sections of the primary documents: one catalogue of rows for
// each area, and the two forms in which the documents draw a section: the
// card's, with the three evaluations side by side, and the slip's, with one
// evaluation's value. The letters and titles are the document's own.

#include "data/school_schema.h"
#include "documents/word_report_writer.h"
#include "primary/primary_class.h"

#include <QString>
#include <QVector>
#include <array>

namespace quenlo::primary {

// One item row: the group's number and label on its first row only, the
// item's label ("--" for a group graded as a whole), the column of its value.
struct SectionRow {
    QString number;
    QString group;
    QString item;
    QString column;
};

// The item rows of an area, in print order.
const QVector<SectionRow>& sectionRows(schema::PrimaryArea area);

struct CardSection {
    schema::PrimaryArea area;
    const char* title;
    int leadIn;  // paragraph marks typed before the title
};

// A bold title, then a table of the rows with the three evaluations' values
// in columns 4 to 6; the cursor ends below the table with bold off.
documents::TableRef drawCardSection(documents::WordReportWriter& w, const CardSection& section,
                                    const std::array<EvaluationRow, kEvaluations>& rows);

struct SlipSection {
    schema::PrimaryArea area;
    const char* title;
    const char* header;  // over the value column
    int marksAfter;      // paragraph marks typed below the table
};

// A bold title, then a four-column table nested in the cell that holds the
// cursor, with the evaluation's value in column 4; then the marks below it.
documents::TableRef drawSlipSection(documents::WordReportWriter& w, const SlipSection& section,
                                    const EvaluationRow& row);

}  // namespace quenlo::primary
