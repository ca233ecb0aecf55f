/*
 * Writes blocks of a student printout through a WordReportWriter: header lines, labelled values,
 * the photo cell and two tables. The writer holds the shared state, as its cursor, selection and
 * weight carry over from one call to the next. So the order of calls matters: a format is set
 * before the text that should have it, and the tables go to a cell, type into it and step out
 * below at the end.
 */
#include "documents/printout_frame.h"

#include "data/app_paths.h"

#include <QFileInfo>

namespace quenlo::documents {
namespace {

// Joined, an unset value drops the line together with its marks; otherwise the marks are typed
// regardless and an unset value leaves an empty line, so the lines below keep their place.
void typeLine(WordReportWriter& w, const std::optional<QString>& value, const QString& marks, bool joined) {
    if (joined) {
        if (value) w.typeText(*value + marks);
        return;
    }
    w.typeText(value.value_or(QString()));
    w.typeText(marks);
}

}  // namespace

bool checkPhoto(const QString& filePath) {
    const QFileInfo info(filePath);
    return info.exists() && info.isFile();
}

// The margins come off both sides first; an inner width of 90 points gives a box 120 high.
double photoBoxHeight(double cellWidth) { return (cellWidth - 2 * kCellMargin) * 4 / 3; }

double logoBoxHeight(double cellWidth) { return cellWidth - 2 * kCellMargin; }

void schoolHeader(WordReportWriter& w, const SchoolInfo& school, const QString& title, const SchoolHeaderStyle& style) {
    const QString cr = QStringLiteral("\r");
    w.setDocumentAuthor(school.name.value_or(QString()));
    std::optional<QString> name = school.name;
    if (name && style.upperCaseName) name = name->toUpper();
    typeLine(w, name, cr, style.joinedLines);
    if (style.form == HeaderForm::Plain) w.setBold(false);
    w.setFontSize(style.addressSize);
    typeLine(w, school.address1, cr, style.joinedLines);
    typeLine(w, school.address2, cr, style.joinedLines);
    // The second mark makes the empty line under the address; with joined lines an unset address3
    // takes that empty line away too.
    typeLine(w, school.address3, cr + cr, style.joinedLines);
    // Only a null title ends the header here; one that is empty but not null still gets its two
    // marks.
    if (title.isNull()) return;
    if (style.form == HeaderForm::Bold) {
        if (style.titleSize) w.setFontSize(*style.titleSize);
        w.typeText(title);
    } else {
        w.setBold(true);
        w.typeText(title);
        w.setBold(false);
    }
    w.typeText(cr + cr);
}

std::vector<LabelledValue> shortStudentLine(const StudentValues& s) {
    return {{QStringLiteral("Name: "), s.name},
            {QStringLiteral("    Class: "), s.classSec},
            {QStringLiteral("    Roll No: "), s.roll}};
}

std::vector<LabelledValue> fullStudentLine(const StudentValues& s, const std::optional<QString>& session,
                                           bool sessionBold) {
    auto line = shortStudentLine(s);
    line.push_back({QStringLiteral("    Adm. No: "), s.admNo});
    line.push_back({QStringLiteral("    Session: "), session.value_or(QString()), sessionBold});
    return line;
}

// `after` is typed in the weight of the last value; boldAtEnd then holds for what the caller types
// next.
void studentLine(WordReportWriter& w, const std::vector<LabelledValue>& pairs, const QString& after, bool boldAtEnd) {
    for (const LabelledValue& p : pairs) {
        w.setBold(false);
        w.typeText(p.label);
        w.setBold(p.bold);
        w.typeText(p.value);
    }
    w.typeText(after);
    w.setBold(boldAtEnd);
}

void studentPhoto(WordReportWriter& w, std::optional<qint64> admissionNumber, double boxHeight,
                  UnreadablePhoto unreadable) {
    const QString path = admissionNumber ? paths::studentPhotoFile(*admissionNumber) : QString();
    const QString placeholder = QStringLiteral("\r\r[Student Photo]");
    if (admissionNumber && checkPhoto(path)) {
        w.typeText(QString());
        const bool empty = unreadable == UnreadablePhoto::EmptyCell;
        // insertPicture returns false for an unreadable file before it touches the cell, so the
        // placeholder typed below still lands in the selected cell.
        if (w.insertPicture(path, boxHeight, empty ? QString() : placeholder) || empty) return;
    }
    w.typeText(placeholder);
}

// Each text but the last ends in a mark, so typed one after another they make eight lines, with no
// mark after the address.
QStringList profileDetailTexts(const StudentValues& s) {
    return {QStringLiteral("Sex: ") + s.sex + QStringLiteral("\rDate of Birth: ") + s.dob + QStringLiteral("\r"),
            QStringLiteral("Adm. No: ") + s.admNo + QStringLiteral("\rHouse: ") + s.house + QStringLiteral("\r"),
            QStringLiteral("Mother's Name: ") + s.motherName + QStringLiteral("\r"),
            QStringLiteral("Father's Name: ") + s.fatherName + QStringLiteral("\r"),
            QStringLiteral("Mobile: ") + s.mobile + QStringLiteral("\r"),
            QStringLiteral("Address: ") + s.address};
}

TableRef profileDetails(WordReportWriter& w, const StudentValues& s, const QStringList& detailTexts,
                        const ProfileDetailsLayout& layout) {
    const QList<double> widths{layout.detailsWidth, layout.photoWidth};
    const TableRef t = layout.outerCell
                           ? w.addNestedTable(*layout.outerCell, 1, 2, TableBehaviour::Default, AutoFit::Window,
                                              NestedAnchor::Cursor, widths)
                           : w.addTableAtCursor(1, 2, TableVariant::FitToWindow, widths);
    w.selectTable(t);
    w.alignTable(t, Alignment::Left);
    // Set while both cells are selected and still empty; paragraphs typed later take over the
    // format of the one they follow.
    if (layout.oneAndHalfLines) w.setLineSpacing(LineSpacing::OneAndHalf);
    if (w.goToCell(t, 1, 2)) {
        w.setAlignment(Alignment::Centre);
        w.setFontSize(layout.photoSize);
        studentPhoto(w, s.admissionNumber, photoBoxHeight(layout.photoWidth), layout.unreadablePhoto);
    }
    const CellRef details = w.goToCell(t, 1, 1);
    if (details)
        for (const QString& text : detailTexts) w.typeText(text);
    w.leaveTable(CellRef{t, 1, 1}, LeaveForm::DownFromCell);
    return t;
}

TableRef healthStatusTable(WordReportWriter& w, const StudentValues& s, std::optional<TableRef> outer) {
    const TableRef t = outer ? w.addNestedTable(*outer, 3, 4, TableBehaviour::Default, AutoFit::Omitted)
                             : w.addTableAtCursor(3, 4, TableVariant::FixedColumns);
    const struct {
        int row, column;
        QString text;
    } cells[] = {
        {1, 1, QStringLiteral("Height:")}, {2, 1, QStringLiteral("Blood Group:")},  {3, 1, QStringLiteral("Vision Left:")},
        {1, 3, QStringLiteral("Weight:")}, {2, 3, QStringLiteral("Dental Hygiene:")}, {3, 3, QStringLiteral("Vision Right:")},
        {1, 2, s.height},                  {2, 2, s.bloodGroup},                     {3, 2, s.visionL},
        {1, 4, s.weight},                  {2, 4, s.dentalHygiene},                  {3, 4, s.visionR},
    };
    for (const auto& c : cells)
        if (w.goToCell(t, c.row, c.column)) w.typeText(c.text);
    // Steps down from where the cursor is, so (3, 4) has to stay last in the list: ending on (2,
    // 4) would lead into row 3, not below the table.
    w.leaveTable(CellRef{t, 3, 4}, LeaveForm::DownFromCursor);
    return t;
}

}  // namespace quenlo::documents
