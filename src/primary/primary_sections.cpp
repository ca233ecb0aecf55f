/*
 * Keeps the printed rows of every graded area and draws them as Word tables, for the card and for
 * the slip. sectionRows ties each label to a schema column purely by position, and both drawing
 * functions walk that one list, so the two documents show the same items in the same order. Each
 * starts with startSection, then centres the value columns, types the headings in row 1 and the
 * items below, and finally leaves the table. That last step matters because all typing goes to the
 * writer's current cursor.
 */
#include "primary/primary_sections.h"

#include <initializer_list>

namespace quenlo::primary {
namespace {

using documents::Alignment;
using documents::AutoFit;
using documents::CellRef;
using documents::TableBehaviour;
using documents::TableRef;
using schema::PrimaryArea;

// Owns nothing: an initializer_list only refers to an array that lives until the end of the full
// expression it was written in. A Group may therefore be used only during the rowsOf call, which
// copies the texts into QStrings.
struct Group {
    const char* label;
    std::initializer_list<const char*> items;
};

// The groups' rows take the area's columns in order.
QVector<SectionRow> rowsOf(std::initializer_list<Group> groups, const QStringList& columns) {
    // Groups are numbered from 1, while columns are counted across all groups. For English,
    // "Creative Writing" opens group 2 and is the fourth item, so it gets "2.", "Writing Skills"
    // and the column at index 3.
    QVector<SectionRow> out;
    int number = 0;
    for (const Group& g : groups) {
        ++number;
        bool first = true;
        for (const char* item : g.items) {
            SectionRow row;
            if (first) {
                row.number = QString::number(number) + u'.';
                row.group = QString::fromLatin1(g.label);
            }
            row.item = QString::fromLatin1(item);
            // The size before appending is the index of this row. QStringList::value gives an
            // empty string past the end, so a column list that is too short yields rows without a
            // column name instead of an out-of-range access.
            row.column = columns.value(int(out.size()));
            out << row;
            first = false;
        }
    }
    return out;
}

// Both languages print the same thirteen labels, so each area's schema list needs its columns in
// exactly this order. A label added or moved here needs the same change in both lists.
QVector<SectionRow> languageRows(PrimaryArea area) {
    return rowsOf({{"Reading Skills", {"Pronunciation", "Fluency", "Comprehension"}},
                   {"Writing Skills", {"Creative Writing", "Handwriting", "Grammar", "Spelling", "Vocabulary"}},
                   {"Speaking Skills", {"Conversation", "Recitation"}},
                   {"Listening Skills", {"Comprehension"}},
                   {"Extra Reading", {"--"}},
                   {"Activity/Project", {"--"}}},
                  schema::primaryItemColumns(area));
}

// Names its five columns one by one instead of taking the area's whole list. Participation and
// remarks are not among these rows; the report card prints them in its H] table.
QVector<SectionRow> healthRows() {
    return rowsOf({{"Health", {"Height [cms.]", "Weight [kg.]"}},
                   {"Attendance", {"Total Meetings", "Total Attendance", "Attendance Percent"}}},
                  {schema::primaryHeightColumn(), schema::primaryWeightColumn(), schema::primaryMeetingsColumn(),
                   schema::primaryAttendanceColumn(), schema::primaryPercentColumn()});
}

// Steps the two forms share: bold title, table at the cursor, centred, row 1 bold.
TableRef startSection(documents::WordReportWriter& w, const QString& lead, const char* title, int rows,
                      const QList<double>& widths) {
    // The lead-in is typed before bold goes on and the table is added after it goes off, so of
    // this only the title is bold.
    w.typeText(lead);
    w.setBold(true);
    w.typeText(QString::fromLatin1(title) + u'\r');
    w.setBold(false);
    const TableRef t = w.addTableAtCursor(rows, int(widths.size()), TableBehaviour::Default, AutoFit::Window, widths);
    w.alignTable(t, Alignment::Centre);
    // Bold is set on the selected heading row only. The callers select columns or cells next,
    // which moves the selection off this row.
    w.selectRow(t, 1);
    w.setBold(true);
    return t;
}

// If the cell cannot be reached the text is dropped, since typing it anyway would put it wherever
// the cursor last stood.
void typeCell(documents::WordReportWriter& w, TableRef t, int row, int column, const QString& text) {
    if (w.goToCell(t, row, column)) w.typeText(text);
}

void typeLabels(documents::WordReportWriter& w, TableRef t, int row, const SectionRow& r) {
    typeCell(w, t, row, 1, r.number);
    typeCell(w, t, row, 2, r.group);
    typeCell(w, t, row, 3, r.item);
}

}  // namespace

// All the lists are built on the first call, whichever area is asked for, and live until the
// program ends, so callers may keep the returned reference.
const QVector<SectionRow>& sectionRows(PrimaryArea area) {
    static const QVector<SectionRow> english = languageRows(PrimaryArea::English);
    static const QVector<SectionRow> hindi = languageRows(PrimaryArea::Hindi);
    static const QVector<SectionRow> mathematics =
        rowsOf({{"Aspects", {"Concept", "Activity", "Tables", "Mental Ability", "Written Work"}}},
               schema::primaryItemColumns(PrimaryArea::Mathematics));
    static const QVector<SectionRow> evsComputer =
        rowsOf({{"EVS", {"Envi. Sensitivity", "Concept", "Scientific Skills", "Activity/Project", "Group Discussion",
                         "Written Work"}},
                {"Computer", {"Skills", "Aptitude"}}},
               schema::primaryItemColumns(PrimaryArea::EvsComputer));
    static const QVector<SectionRow> cca =
        rowsOf({{"Games", {"Enthusiasm", "Discipline", "Team Spirit", "Talent"}},
                {"Art / Craft", {"Interest", "Creativity", "Skills"}},
                {"Music / Dance", {"Interest", "Rhythm", "Melody"}}},
               schema::primaryItemColumns(PrimaryArea::Cca));
    static const QVector<SectionRow> personality =
        rowsOf({{"Personal Traits",
                 {"Courteousness", "Confidence", "Care of Belongings", "Neatness", "Regularity", "Initiative"}},
                {"Social Traits", {"Sharing / Caring", "Respect for Others", "Self Control"}}},
               schema::primaryItemColumns(PrimaryArea::Personality));
    static const QVector<SectionRow> health = healthRows();
    switch (area) {
    case PrimaryArea::English: return english;
    case PrimaryArea::Hindi: return hindi;
    case PrimaryArea::Mathematics: return mathematics;
    case PrimaryArea::EvsComputer: return evsComputer;
    case PrimaryArea::Cca: return cca;
    case PrimaryArea::Personality: return personality;
    // Leaves the switch for the return below it, which also gives a value outside the enumerators
    // a valid list.
    case PrimaryArea::HealthAttendance: break;
    }
    return health;
}

TableRef drawCardSection(documents::WordReportWriter& w, const CardSection& section,
                         const std::array<EvaluationRow, kEvaluations>& rows) {
    const QVector<SectionRow>& items = sectionRows(section.area);
    // One heading row plus the items: thirteen English items give 14, used both as the row count
    // and as the row of the last cell when leaving.
    const int last = int(items.size()) + 1;
    const TableRef t =
        startSection(w, QString(section.leadIn, u'\r'), section.title, last, {25, 100, 100, 85, 85, 85});
    for (int column = 4; column <= 6; ++column) {
        w.selectColumn(t, column);
        w.setAlignment(Alignment::Centre);
    }
    for (int e = 1; e <= kEvaluations; ++e) typeCell(w, t, 1, 3 + e, QStringLiteral("Evaluation-%1").arg(e));
    for (int i = 0; i < items.size(); ++i) {
        typeLabels(w, t, i + 2, items[i]);
        // Rows count from 1 and row 1 is the heading, so item i goes to row i + 2. Here e starts
        // at 0: the third evaluation of the first item has e = 2 and lands in row 2, column 6.
        for (int e = 0; e < kEvaluations; ++e) typeCell(w, t, i + 2, 4 + e, rows[size_t(e)].value(items[i].column));
    }
    w.leaveTable(CellRef{t, last, 6});
    return t;
}

TableRef drawSlipSection(documents::WordReportWriter& w, const SlipSection& section, const EvaluationRow& row) {
    const QVector<SectionRow>& items = sectionRows(section.area);
    const int last = int(items.size()) + 1;
    const TableRef t = startSection(w, QString(), section.title, last, {20, 90, 90, 50});
    w.selectColumn(t, 4);
    w.setAlignment(Alignment::Centre);
    typeCell(w, t, 1, 4, QString::fromLatin1(section.header));
    for (int i = 0; i < items.size(); ++i) {
        typeLabels(w, t, i + 2, items[i]);
        typeCell(w, t, i + 2, 4, row.value(items[i].column));
    }
    w.leaveTable(CellRef{t, last, 4});
    // Typed only after the nested table is left, so the marks fall below it in the enclosing cell
    // and not in its last value cell.
    w.typeText(QString(section.marksAfter, u'\r'));
    return t;
}

}  // namespace quenlo::primary
