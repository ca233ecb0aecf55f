#pragma once
// The blocks that the printouts share: the school header, the line naming the
// student, the photo with its test, the personal-details table beside the
// photo and the health table. Each is written at the writer's cursor and
// leaves the cursor where the next block begins.

#include "documents/school_row.h"
#include "documents/word_report_writer.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace quenlo::documents {

// A student's values as a printout types them; a null text types nothing.
struct StudentValues {
    QString name, classSec, roll, admNo, sex, dob, house;
    QString motherName, fatherName, mobile, address;
    QString height, weight, bloodGroup, visionL, visionR, dentalHygiene;
    // The stored AdmNo of the row: the photo is found through it alone.
    std::optional<qint64> admissionNumber;
};

// True when a file exists at the path.
bool checkPhoto(const QString& filePath);

// The height of the box a picture in a cell `cellWidth` points wide is fitted
// into, so that a phone photo or a banner logo leaves the page as designed: a
// photo as tall as a 3:4 portrait across the cell, a logo square.
double photoBoxHeight(double cellWidth);
double logoBoxHeight(double cellWidth);

enum class HeaderForm {
    Bold,   // bold is never switched off: name, address lines and title bold
    Plain,  // the address lines not bold; the name and the title bold
};

struct SchoolHeaderStyle {
    HeaderForm form = HeaderForm::Bold;
    bool upperCaseName = true;
    double addressSize = 12;
    std::optional<double> titleSize = 12;  // the bold form sets it again before the title
    // Each line typed with its paragraph marks as one text; then a value that
    // cannot be read leaves its whole line out, marks included.
    bool joinedLines = false;
};

// Names the school as the document's author. Starts with the alignment,
// name size and bold the printout has set; types
// the name, the three address lines and an empty line, then the title (when
// not null) and two paragraph marks.
void schoolHeader(WordReportWriter& w, const SchoolInfo& school, const QString& title,
                  const SchoolHeaderStyle& style = {});

struct LabelledValue {
    QString label;  // carries its own leading blanks, as "    Class: "
    QString value;
    bool bold = true;
};

// Name, class and roll number.
std::vector<LabelledValue> shortStudentLine(const StudentValues& s);
// The short form with the admission number and the school's session.
std::vector<LabelledValue> fullStudentLine(const StudentValues& s, const std::optional<QString>& session,
                                           bool sessionBold);

// For each pair: bold off, the label, the value in its weight. Then `after`
// (such as two paragraph marks) and bold set to `boldAtEnd`.
void studentLine(WordReportWriter& w, const std::vector<LabelledValue>& pairs, const QString& after = QString(),
                 bool boldAtEnd = false);

// With the cursor in the photo cell: the picture of the student's photo file
// fitted into a box `boxHeight` high, or two paragraph marks and "[Student Photo]" when there is
// no file (or no admission number to find it by). A file that holds no
// readable picture leaves the cell empty, or gets the placeholder too where
// the document asks for it (the report cards do).
enum class UnreadablePhoto { EmptyCell, Placeholder };
void studentPhoto(WordReportWriter& w, std::optional<qint64> admissionNumber, double boxHeight,
                  UnreadablePhoto unreadable = UnreadablePhoto::EmptyCell);

struct ProfileDetailsLayout {
    double detailsWidth = 300;
    double photoWidth = 100;
    double photoSize = 8;
    // Nested at the cursor through this outer cell's tables, fitted to the window.
    std::optional<CellRef> outerCell;
    bool oneAndHalfLines = false;  // set on the whole table before it is filled
    UnreadablePhoto unreadablePhoto = UnreadablePhoto::EmptyCell;
};

// The six texts of the details cell of the profile documents.
QStringList profileDetailTexts(const StudentValues& s);

// A layout table of one row: the details (one typed text each) on the left,
// the photo on the right; left from the details cell.
TableRef profileDetails(WordReportWriter& w, const StudentValues& s, const QStringList& detailTexts,
                        const ProfileDetailsLayout& layout = {});

// The 3 x 4 health table, labels in columns 1 and 3; nested through `outer`'s
// tables when given; left from its last cell, just typed into.
TableRef healthStatusTable(WordReportWriter& w, const StudentValues& s, std::optional<TableRef> outer = std::nullopt);

}  // namespace quenlo::documents
