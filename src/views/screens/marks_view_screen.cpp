/*
 * Lays out the three view windows and runs them. The base constructor makes two data controls, a
 * build method then creates the labels and boxes and keeps them in members, and loadClass fills
 * them by reading the class's details, opening its marks rows and binding the widgets to those
 * rows. The loaded class stays in class_, which print combines with the same rows to make a
 * document. Grid boxes are kept column by column, eight to a column, to match gridColumns.
 */
#include "views/screens/marks_view_screen.h"

#include "data/class_numbers.h"
#include "data/data_control.h"
#include "data/database.h"
#include "documents/school_row.h"
#include "documents/field_text.h"
#include "documents/word_report_writer.h"
#include "ui/data_bindings.h"
#include "ui/default_button.h"
#include "ui/messages.h"
#include "ui/navigation_bar.h"
#include "ui/printout_delivery.h"
#include "ui/widget_factory.h"
#include "views/consolidated_marks.h"
#include "views/consolidated_marks_printout.h"
#include "views/views_texts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace quenlo::views {
namespace {

// Used by the results layout: cyan for student lines and subjects, yellow for single assessments,
// orange for term and overall columns.
const QColor kCyan{192, 255, 255};
const QColor kYellow{255, 255, 192};
const QColor kOrange{255, 224, 192};

// The caption comes in by value, so replacing its separator with a newline changes only this copy.
QString twoLines(QString caption) { return caption.replace(QLatin1Char('\r'), QLatin1Char('\n')); }

// indexed("Text1", 8) gives "Text1(8)". Callers pass constData() of the temporary, which is valid
// only until the end of that call expression.
QByteArray indexed(const char* name, int index) {
    return QByteArray(name) + '(' + QByteArray::number(index) + ')';
}

// The term and overall columns stand out from the assessments.
bool isResultColumn(int column) { return column == 3 || column == 7 || column == 10; }

// Entry c is the label number of scope column c. The numbers skip 20 and 21 because those labels
// are the total row's caption and the overall caption, so column 7 is Label1(22).
const std::array<int, schema::kScopeCount> kResultCaptionLabels{13, 14, 15, 16, 17, 18, 19, 22, 23, 24, 25};

// The cases follow the column order of the captions: both terms, all FA, all SA and over all. A
// single assessment gets an empty string and so no tooltip.
QString resultTip(int column) {
    switch (column) {
    case 3: return QStringLiteral("Sum of 20% of FA1, 20% of FA2 and 60% of SA1 to make it 100%.");
    case 7: return QStringLiteral("Sum of 20% of FA3, 20% of FA4 and 60% of SA2 to make it 100%.");
    case 8: return QStringLiteral("10% of each from FA1 to FA4, total becomes out of 40 and converted in 100.");
    case 9: return QStringLiteral("30% each of SA1 and SA2, total becomes out of 60 and converting into 100.");
    case 10: return QStringLiteral("Sum of all FAs [40%] and all SAs [60%] to make it 100%.");
    default: return {};
    }
}
const QString kTotalTip = QStringLiteral(
    "Sum of all subjects and then dividing by number of subjects. It can be considered as an Average or Percentage.");

QPixmap viewPicture() {
    QPixmap p(480, 360);
    p.fill(QColor(224, 232, 255));
    QPainter painter(&p);
    painter.setPen(ui::kFrameBlue);
    painter.setFont(ui::designFont(28, true));
    painter.drawText(p.rect(), Qt::AlignCenter, QStringLiteral("Quenlo"));
    return p;
}

}  // namespace

MarksViewScreen::MarksViewScreen(QWidget* parent, MarksView view, const QString& name, const QString& caption,
                                 int width, int height)
    : OneStudentScreen(parent, name, caption, width, height), view_(view) {
    // Holds the marks rows of the loaded class; details_ holds its ClassDetails row. Both must
    // exist before a build method runs or a class is loaded.
    rows_ = addDataControl("Adodc1");
    details_ = addDataControl(view == MarksView::OriginalMarks ? "Adodc7" : "Adodc2");
    setStudentRows(rows_);
}

// The type size depends on view_, which the constructor sets before any build method runs. Font
// and alignment are set here, so a caller that wants others has to change them after this call.
QLabel* MarksViewScreen::cell(const char* name, const QString& text, ui::Place place, bool bold) {
    QLabel* l = entryArea().label(name, text, place);
    ui::setFont(l, view_ == MarksView::OriginalMarks ? 9.75 : 8.25, bold);
    l->setFrameShape(QFrame::Box);
    l->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    return l;
}

void MarksViewScreen::buildOriginalMarks() {
    // The bound given to the class bar is the one loadClass tests, so the two have to change
    // together.
    addClassBar({.title = QStringLiteral("View Original Marks"),
                 .titleName = QStringLiteral("Label1(0)"),
                 .titlePlace = {240, 240, 5400, 465},
                 .titleBox = true,
                 .frame = {6960, 240, 3615, 615},
                 .captionPlace = {7080, 420, 735, 255},
                 .box = {7800, 360, 1455, 360},
                 .goName = QStringLiteral("Command9"),
                 .go = {9360, 360, 1095, 375},
                 .bound = classes::ClassBound::Above5});

    cell("Label1(24)", QStringLiteral("Adm No:"), {240, 1320, 855, 315});
    admNo_ = cell("Label1(23)", {}, {1095, 1320, 975, 315}, true);
    cell("Label1(22)", QStringLiteral("Class:"), {2190, 1320, 855, 315});
    classSec_ = cell("Label1(19)", {}, {3045, 1320, 975, 315}, true);
    cell("Label1(9)", QStringLiteral("Roll No:"), {240, 1695, 855, 315});
    roll_ = cell("Label1(10)", {}, {1095, 1695, 975, 315}, true);
    cell("Label1(11)", QStringLiteral("Name:"), {2190, 1695, 855, 315});
    name_ = cell("Label1(12)", {}, {3045, 1695, 3795, 315}, true);

    cell("Label1(8)", QStringLiteral("Subjects:"), {240, 2160, 1935, 495}, true);
    // Captions are appended from left to right because loadClass finds them by column number. The
    // columns are 760 apart: the sixth starts at 6080 and ends at 6815, short of the frame at
    // 6960.
    for (int c = 0; c < schema::kExamCount; ++c) {
        QLabel* l = cell(indexed("Label1", 13 + c).constData(), initialCaption(view_, c), {2280 + 760 * c, 2160, 735, 495}, true);
        l->setAlignment(Qt::AlignCenter);
        captions_ << l;
    }
    for (int r = 0; r < 8; ++r) {
        const int top = 2700 + 360 * r;
        // The eighth row is the total. Its label stays out of subjects_, which keeps that list at
        // seven entries, one for each subject slot that loadClass reads.
        if (r < 7) subjects_ << cell(indexed("Label1", r + 1).constData(), {}, {240, top, 1935, 330});
        else cell("Label1(20)", QStringLiteral("Total:"), {240, top, 1935, 330}, true);
    }
    // Sized before the loops because the boxes are stored by index, not appended.
    boxes_.resize(8 * schema::kExamCount);
    for (int c = 0; c < schema::kExamCount; ++c)
        for (int r = 0; r < 8; ++r) {
            // Box names count from 1 and the vector from 0: column 2, row 3 gives 8 * 2 + 3 + 1 =
            // 20, so Text1(20) is boxes_[19].
            const int index = 8 * c + r + 1;
            QLineEdit* box = entryArea().keyBox(indexed("Text1", index).constData(), {2280 + 760 * c, 2700 + 360 * r, 735, 330});
            ui::setFont(box, 9.75, r == 7);
            box->setAlignment(Qt::AlignCenter);
            boxes_[index - 1] = box;
        }

    QLabel* picture = ui::makePicture(this, QStringLiteral("Image1"), {120, 1320, 10455, 6015}, true);
    picture->setPixmap(viewPicture());
    // The first place is the picture's full size; the second fits to the right of the grid and
    // ends at 2040 + 2655 = 4695, above the navigation frame at 4800.
    entryArea().setPicture(picture, {120, 1320, 10455, 6015}, {6960, 2040, 3615, 2655});

    entryArea().frame("Shape1", {6960, 4800, 3615, 1215});
    entryArea().label("Label2", QStringLiteral("Navigate"), {7080, 4920, 975, 255});
    ui::NavigationBar* navigator = addNavigator(QStringLiteral("Adodc1"), {8040, 4860, 2400, 375}, NavigatorCaption::None);
    entryArea().label("Label5", QStringLiteral("Enter Roll No."), {7080, 5490, 1335, 255});
    auto* search = ui::makeTextBox(this, QStringLiteral("Text3"), {8400, 5430, 735, 315});
    auto* find = ui::makeButton(this, QStringLiteral("Command2"), QStringLiteral("Find"), {9240, 5400, 1215, 375});
    auto* current = ui::makeButton(this, QStringLiteral("Command4"), QStringLiteral("Print Current"), {6960, 6240, 1695, 495});
    auto* all = ui::makeButton(this, QStringLiteral("Command8"), QStringLiteral("Print All"), {8880, 6240, 1695, 495});
    // These controls were not created through entryArea(), so they have to be added to it by hand
    // to belong to it.
    entryArea() << navigator << search << find << current << all;
    addHideShowButtons(QStringLiteral("Command1"), QStringLiteral("Command3"));
    addFind(search, find);
    // Typing a roll number makes Find the default button, so that Enter starts the search.
    connect(search, &QLineEdit::textChanged, this, [this, find] { ui::setDefaultButton(this, find); });
    addPrint(current, [this] { print(false); });
    addPrint(all, [this] { print(true); });
}

// Serves both the converted marks and the grades, which share the eleven scope columns. The grades
// flag changes only the title and its box, the type size of the student lines and the caption of
// the total row.
void MarksViewScreen::buildResults() {
    const bool grades = view_ == MarksView::Grades;
    addClassBar({.title = grades ? QStringLiteral("View Converted Grades") : QStringLiteral("View Converted Marks"),
                 .titleName = QStringLiteral("Label1(0)"),
                 .titlePlace = {240, 240, 3855, 465},
                 .titleBox = !grades,
                 .titlePoints = 13.5,
                 .frame = {5760, 240, 4095, 615},
                 .captionPlace = {5880, 360, 855, 255},
                 .box = {6720, 360, 1455, 360},
                 .goName = QStringLiteral("Command9"),
                 .go = {8640, 360, 1095, 375},
                 .bound = classes::ClassBound::Above5});

    auto student = [this](const char* name, const QString& text, ui::Place p, bool bold) {
        QLabel* l = cell(name, text, p, bold);
        ui::setBackground(l, kCyan);
        return l;
    };
    // The converted marks give their student lines the larger type.
    auto header = [&](const char* name, const QString& text, ui::Place p, bool bold) {
        QLabel* l = student(name, text, p, bold);
        if (!grades) ui::setFont(l, 9.75, bold);
        return l;
    };
    header("Label1(26)", QStringLiteral("Adm No:"), {240, 1560, 855, 360}, false);
    admNo_ = header("Label1(27)", {}, {1200, 1560, 855, 360}, true);
    admNo_->setAlignment(Qt::AlignCenter);
    header("Label1(28)", QStringLiteral("Class:"), {2280, 1560, 855, 360}, false);
    classSec_ = header("Label1(29)", {}, {3360, 1560, 975, 360}, true);
    header("Label1(9)", QStringLiteral("Roll No:"), {240, 2040, 855, 360}, false);
    roll_ = header("Label1(10)", {}, {1200, 2040, 855, 360}, true);
    roll_->setAlignment(Qt::AlignCenter);
    header("Label1(11)", QStringLiteral("Name:"), {2280, 2040, 855, 360}, false);
    name_ = header("Label1(12)", {}, {3360, 2040, 3495, 360}, true);
    // This caption and the overall box are created only here and always together. On the original
    // marks both stay null, so the other methods test overall_ before using either.
    overallCaption_ = student("Label1(21)", QStringLiteral("Overall:"), {7440, 2040, 1335, 360}, false);
    overall_ = entryArea().keyBox("Text1(0)", {9120, 2040, 750, 360});
    overall_->setToolTip(QStringLiteral("Sum of all \"Over All\" column of each subject and divided by number of subjects."));

    student("Label1(8)", QStringLiteral("Subjects:"), {240, 2760, 1305, 495}, true);
    // Sets the columns in three groups, four for each term and three for the totals. Columns are
    // 720 apart within a group; column 3 is at 3960 and column 4 at 4800, which leaves a wider gap
    // between the terms.
    auto left = [](int c) { return c < 4 ? 1800 + 720 * c : c < 8 ? 4800 + 720 * (c - 4) : 7800 + 720 * (c - 8); };
    for (int c = 0; c < schema::kScopeCount; ++c) {
        const bool wide = isResultColumn(c);
        // A result column's caption is wider than its box and starts 45 further left: for column 3
        // it runs from 3915 to 4635 over a box from 3960 to 4560.
        QLabel* l = cell(indexed("Label1", kResultCaptionLabels[size_t(c)]).constData(), initialCaption(view_, c),
                         {left(c) - (wide ? 45 : 0), 2760, wide ? 720 : 600, 495}, true);
        l->setAlignment(Qt::AlignCenter);
        l->setWordWrap(true);
        ui::setBackground(l, wide ? kOrange : kYellow);
        captions_ << l;
    }
    for (int r = 0; r < 8; ++r) {
        // The total row's 6840 equals 3480 + 480 * 7, the next step after the subject rows. The
        // boxes below repeat these figures and must stay level with the labels.
        const int top = r < 7 ? 3480 + 480 * r : 6840;
        if (r < 7) subjects_ << student(indexed("Label1", r + 1).constData(), {}, {240, top, 1305, 360}, false);
        else student("Label1(20)", grades ? QStringLiteral("Total:") : QStringLiteral("Total [Avg]:"), {240, top, 1305, 360}, true);
    }
    boxes_.resize(8 * schema::kScopeCount);
    for (int c = 0; c < schema::kScopeCount; ++c)
        for (int r = 0; r < 8; ++r) {
            // The same numbering as on the original marks, running on to 8 * 10 + 7 + 1 = 88 for
            // the total of the last column.
            const int index = 8 * c + r + 1;
            QLineEdit* box = entryArea().keyBox(indexed("Text1", index).constData(),
                                                {left(c), r < 7 ? 3480 + 480 * r : 6840, 600, 360});
            box->setAlignment(Qt::AlignCenter);
            ui::setFont(box, 8.25, r == 7 || isResultColumn(c));
            ui::setBackground(box, isResultColumn(c) ? kOrange : kYellow);
            // The row is tested first, so a total box explains the total even in a term or overall
            // column.
            box->setToolTip(r == 7 ? kTotalTip : resultTip(c));
            boxes_[index - 1] = box;
        }

    entryArea().frame("Shape1", {1800, 7320, 3615, 1215});
    entryArea().label("Label2", QStringLiteral("Navigate"), {1920, 7560, 1455, 255});
    ui::NavigationBar* navigator = addNavigator(QStringLiteral("Adodc1"), {3360, 7440, 1935, 495}, NavigatorCaption::None);
    entryArea().label("Label5", QStringLiteral("Enter Roll No."), {1920, 8055, 1455, 255});
    auto* search = ui::makeTextBox(this, QStringLiteral("Text3"), {3360, 8040, 735, 350});
    auto* find = ui::makeButton(this, QStringLiteral("Command2"), QStringLiteral("Find"), {4320, 8040, 975, 375});
    auto* current = ui::makeButton(this, QStringLiteral("Command4"), QStringLiteral("Print Current Record"), {8040, 7560, 1800, 400});
    auto* all = ui::makeButton(this, QStringLiteral("Command1"), QStringLiteral("Print All Record"), {8040, 8040, 1800, 400});
    entryArea() << navigator << search << find << current << all;
    // Print All has the name Command1 on this layout, so the hide and show buttons take other
    // names than on the original marks.
    addHideShowButtons(QStringLiteral("Command3"), QStringLiteral("Command5"));
    addFind(search, find);
    connect(search, &QLineEdit::textChanged, this, [this, find] { ui::setDefaultButton(this, find); });
    addPrint(current, [this] { print(false); });
    addPrint(all, [this] { print(true); });
}

void MarksViewScreen::entryShown(bool shown) {
    // The overall box and its caption belong to the entry area, so they have to be hidden again
    // whenever the area is shown. The box stays bound to its field.
    if (shown && overall_) {
        overall_->hide();
        overallCaption_->hide();
    }
}

void MarksViewScreen::clearCaptions() {
    for (QLabel* l : subjects_) l->clear();
    for (int c = 0; c < captions_.size(); ++c) captions_[c]->setText(initialCaption(view_, c));
    // Forgetting the class keeps details of an earlier one from staying behind when the next load
    // fails.
    class_ = {};
}

// Needs rows_ open on the view's table, since the fields named here come from it.
void MarksViewScreen::bindStudent() {
    ui::bind(roll_, rows_, QStringLiteral("Roll"));
    ui::bind(name_, rows_, QStringLiteral("StudentName"));
    ui::bind(admNo_, rows_, QStringLiteral("AdmNo"));
    ui::bind(classSec_, rows_, QStringLiteral("ClassSec"));
    if (overall_) ui::bind(overall_, rows_, QStringLiteral("Overall"));
    const QStringList columns = gridColumns(view_);
    // Relies on boxes_ and gridColumns having the same length and order: 6 * 8 = 48 for the
    // original marks and 11 * 8 = 88 for the other views.
    for (int i = 0; i < boxes_.size(); ++i) ui::bind(boxes_[i], rows_, columns[i]);
}

ui::ClassLoad MarksViewScreen::loadClass(const QString& typed, QString& className) {
    // Comes before any check, so every failed load leaves empty subjects, the initial captions and
    // an empty class_.
    clearCaptions();
    // A class outside the bound is answered like one without students, before anything is read
    // from the database.
    if (!classes::meetsBound(classes::classNumber(typed), classes::ClassBound::Above5)) return ui::ClassLoad::NoStudents;
    ViewClass cls;
    const ClassRead read = readViewClass(*details_, typed, cls);
    if (read == ClassRead::NoRow) return ui::ClassLoad::NoStudents;
    // The marks rows are opened only once the details were found, because the query uses the class
    // name stored there.
    if (read == ClassRead::Failed || !openViewRows(*rows_, view_, cls.className)) return ui::ClassLoad::NotRead;
    if (rows_->recordCount() == 0) return ui::ClassLoad::NoStudents;
    // Binding waits until there is at least one row, so a class without students never reaches the
    // boxes.
    bindStudent();
    for (int n = 0; n < subjects_.size(); ++n) subjects_[n]->setText(documents::fieldText(cls.subjects[size_t(n)]));
    for (int c = 0; c < captions_.size(); ++c) captions_[c]->setText(twoLines(columnCaption(view_, c, cls)));
    // class_ and className are set only on this path, after both reads have succeeded.
    class_ = cls;
    className = cls.className;
    return ui::ClassLoad::Found;
}

// Expects a loaded class, because the document is made from class_ and the rows that loadClass
// opened.
void MarksViewScreen::print(bool wholeClass) {
    ConsolidatedMarks doc = consolidatedMarks(view_, class_, documents::loadSchoolInfo(data::Database::shared()));
    // Taken before addStudents gets the rows, so that a single printout covers the student now
    // shown.
    const int current = rows_->position();
    if (wholeClass) {
        // The range counts from 0 and includes both ends. A printout of the whole class leaves the
        // window on the first student, not on the one shown before.
        addStudents(doc, view_, class_, *rows_, 0, rows_->recordCount() - 1);
        rows_->moveFirst();
    } else {
        addStudents(doc, view_, class_, *rows_, current, current);
    }
    // For an empty list value(0) gives a default student, and so an empty name, where indexing
    // would need an entry.
    const QString who = wholeClass ? class_.className : doc.students.value(0).name;
    // The view's number indexes the list in documentName, so the order of MarksView matters there.
    // The lambda refers to the local doc and may run only before print returns.
    ui::deliverPrintout(this, texts::documentName(int(view_), who),
                        [&](documents::WordReportWriter& writer) { writeConsolidatedMarks(writer, doc); });
}

Form38::Form38(QWidget* parent)
    : MarksViewScreen(parent, MarksView::OriginalMarks, QStringLiteral("Form38"), QStringLiteral("View Original Marks"),
                      10710, 7560) {
    buildOriginalMarks();
    // Follows the build, so that the widgets exist when the entry area is switched off.
    setEntryShown(false);
}

Form39::Form39(QWidget* parent)
    : MarksViewScreen(parent, MarksView::ConvertedMarks, QStringLiteral("Form39"),
                      QStringLiteral("View Converted Marks"), 10050, 8820) {
    // The base has already stored the view, from which buildResults takes the wording and type
    // sizes of the converted marks.
    buildResults();
    setEntryShown(false);
}

Form40::Form40(QWidget* parent)
    : MarksViewScreen(parent, MarksView::Grades, QStringLiteral("Form40"), QStringLiteral("View Converted Grades"),
                      10050, 8820) {
    buildResults();
    setEntryShown(false);
}

}  // namespace quenlo::views
