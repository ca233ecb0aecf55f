/*
 * Loads one class and shows its grade counts per subject for a chosen scope. Go fills loaded_, a
 * scope button turns that into a GradeDistribution, and showDistribution writes it to the grid and
 * keeps it in shown_ for Print. A distribution therefore exists only for the class now loaded, and
 * both go and clearGrid drop shown_ to keep it so. The controls in panel_ stay hidden until a
 * class has been loaded.
 */
#include "analysis/screens/result_analysis_form.h"

#include "analysis/analysis_printout.h"
#include "analysis/analysis_texts.h"
#include "data/database.h"
#include "data/class_numbers.h"
#include "ui/child_windows.h"
#include "ui/messages.h"
#include "ui/printout_delivery.h"
#include "ui/tab_order.h"
#include "ui/widget_factory.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace quenlo::analysis {
namespace {

using schema::Scope;

// Indexes of the grid's controls, counted as the window's arrays count them.
constexpr int kBannerLabel = 9;
// Label indexes must not overlap, as all labels share one control array: 75 to 78 are single
// heads, 79 to 85 the subjects and 86 to 94 the grade heads.
constexpr int kScoreHeadLabel = 75;
constexpr int kTitleLabel = 76;
constexpr int kTitleLeadLabel = 77;
constexpr int kSubjectHeadLabel = 78;
int subjectLabel(int row) { return 78 + row; }  // rows 1 to 7
int gradeHead(int column) { return 85 + column; }  // columns 1 to 9
// Cells run row by row, nine to a row: row 1 takes 1 to 9, row 2 starts at 10 and row 7 ends at
// 63. The score cells follow as 64 to 70.
int countCell(int row, int column) { return 9 * (row - 1) + column; }
int scoreCell(int row) { return 63 + row; }

constexpr int kRows = schema::kSlotCount;
constexpr int kHeadTop = 1920;
constexpr int kFirstRowTop = 2640;
constexpr int kRowStep = 360;
constexpr int kNameLeft = 240;
// Positions are in twips. The ninth grade column starts at 1800 + 8 * 840 = 8520 and its 700 wide
// cell ends at 9220, just short of the score column.
constexpr int kGradeLeft = 1800;
constexpr int kGradeStep = 840;
constexpr int kScoreLeft = 9360;

// Bands of the subject rows, the header row and the title line.
QColor rowColour(int row) {
    static const QColor colours[] = {{255, 192, 192}, {192, 224, 255}, {255, 255, 192}, {192, 255, 192},
                                     {192, 255, 255}, {255, 192, 192}, {192, 224, 255}};
    // Rows count from 1 and only 1 to 7 have a colour; the index is not checked. Rows 6 and 7
    // repeat the first two colours.
    return colours[row - 1];
}
const QColor kHeadColour{0, 255, 255};
const QColor kTitleColour{255, 224, 192};

struct ScopeButton {
    const char* name;
    Scope scope;
};
// Left to right, the single assessments above the terms and overall scopes.
constexpr ScopeButton kSingleButtons[] = {{"Command3", Scope::FA1}, {"Command2", Scope::FA2},
                                          {"Command5", Scope::FA3}, {"Command6", Scope::FA4},
                                          {"Command4", Scope::SA1}, {"Command7", Scope::SA2}};
// The order matters here, since buildButtons works out each position from the index in this table.
constexpr ScopeButton kTermButtons[] = {{"Command11", Scope::Term1}, {"Command12", Scope::Term2},
                                        {"Command13", Scope::FATotal}, {"Command14", Scope::Overall},
                                        {"Command15", Scope::SATotal}};

}  // namespace

Form44::Form44(QWidget* parent) : QWidget(parent) {
    ui::setupChildWindow(this, QStringLiteral("Form44"), QStringLiteral("Result Analysis"), 10395, 7245);
    // All three builders must finish before the tab chain is made, because it looks the buttons up
    // by object name and the cells up by index. setPanelShown also needs print_, which
    // buildButtons sets.
    buildBar();
    buildGrid();
    buildButtons();
    // Down each column of the table, then the buttons as they stand.
    QList<QWidget*> chain{class_, findChild<QWidget*>(QStringLiteral("Command10"))};
    // The column is the outer loop, so Tab runs down all the subjects of one grade before it moves
    // to the next grade.
    for (int j = 1; j <= kGrades; ++j)
        for (int row = 1; row <= kRows; ++row) chain << cells_[countCell(row, j)];
    for (int row = 1; row <= kRows; ++row) chain << cells_[scoreCell(row)];
    for (const ScopeButton& b : kSingleButtons) chain << findChild<QWidget*>(QString::fromLatin1(b.name));
    for (const ScopeButton& b : kTermButtons) chain << findChild<QWidget*>(QString::fromLatin1(b.name));
    chain << findChild<QWidget*>(QStringLiteral("Command8")) << findChild<QWidget*>(QStringLiteral("Command9"));
    ui::setTabChain(chain);
    class_->addItems(classes::classList(classes::ClassBound::Above5));
    // Qt selects the first entry when an empty combo box is filled. Clearing the selection makes
    // the form start with no class chosen.
    class_->setCurrentIndex(-1);
    class_->setCurrentText(QString());
    setPanelShown(false);
}

void Form44::buildBar() {
    labels_.add(kBannerLabel, ui::makeTitle(this, QString(), QStringLiteral("Result Analysis"), {240, 240, 4215, 495}));
    ui::makeShape(this, QStringLiteral("Shape2"), {5280, 180, 4875, 615}, ui::kFrameBlue, 2);
    QLabel* caption = ui::makeLabel(this, QStringLiteral("Label7"), QStringLiteral("Class:"), {5400, 360, 735, 255});
    ui::setFont(caption, 8.25, true);
    class_ = ui::makeComboBox(this, QStringLiteral("Combo1"), {6240, 300, 2175, 360});
    ui::setFont(class_, 9.75, true);
    ui::centreOnBox(caption, class_);
    auto* go = ui::makeButton(this, QStringLiteral("Command10"), QStringLiteral("Go"), {8640, 293, 1335, 375});
    connect(go, &QPushButton::clicked, this, &Form44::go);
}

void Form44::buildGrid() {
    const QFont gridFont = ui::designFont(8.25, true);
    // Every label made here also joins panel_, so it is shown and hidden with the grid. The banner
    // is built elsewhere and stays visible.
    auto gridLabel = [&](int index, ui::Place place, Qt::Alignment align, const QColor& colour) {
        QLabel* l = labels_.add(index, ui::makeLabel(this, QString(), QString(), place, gridFont));
        l->setFrameShape(QFrame::Box);
        l->setAlignment(align | Qt::AlignVCenter);
        ui::setBackground(l, colour);
        panel_ << l;
        return l;
    };
    const QFont titleFont = ui::designFont(9.75, true);
    gridLabel(kTitleLeadLabel, {240, 1440, 4215, 300}, Qt::AlignRight, kTitleColour)->setFont(titleFont);
    // This text is set once and never rewritten, which is why clearGrid passes over the label.
    labels_[kTitleLeadLabel]->setText(QString::fromLatin1(analysis::kTitleLead));
    gridLabel(kTitleLabel, {4680, 1440, 5415, 300}, Qt::AlignLeft, kTitleColour)->setFont(titleFont);
    gridLabel(kSubjectHeadLabel, {kNameLeft, kHeadTop, 1335, 450}, Qt::AlignLeft, kHeadColour);
    for (int j = 1; j <= kGrades; ++j)
        gridLabel(gradeHead(j), {kGradeLeft + kGradeStep * (j - 1), kHeadTop, 705, 450}, Qt::AlignHCenter, kHeadColour);
    gridLabel(kScoreHeadLabel, {kScoreLeft, kHeadTop, 735, 450}, Qt::AlignHCenter, kHeadColour)->setWordWrap(true);
    for (int row = 1; row <= kRows; ++row) {
        const int top = kFirstRowTop + kRowStep * (row - 1);
        gridLabel(subjectLabel(row), {kNameLeft, top, 1335, 345}, Qt::AlignLeft, rowColour(row));
        auto cell = [&](int index, int left) {
            QLineEdit* box = cells_.add(index, ui::makeTextBox(this, QString(), {left, top, 700, 360}, gridFont));
            box->setAlignment(Qt::AlignCenter);
            // The cells only display results: they are locked, yet remain in the tab order.
            ui::setLocked(box, true);
            QPalette palette = box->palette();
            palette.setColor(QPalette::Base, rowColour(row));
            box->setPalette(palette);
            panel_ << box;
        };
        for (int j = 1; j <= kGrades; ++j) cell(countCell(row, j), kGradeLeft + kGradeStep * (j - 1));
        cell(scoreCell(row), kScoreLeft);
    }
}

// Buttons made here join panel_ and so appear only with a loaded class. Go is made directly in
// buildBar because it must be usable before that.
QPushButton* Form44::panelButton(const char* name, const QString& caption, int left, int top, int width) {
    QPushButton* b = ui::makeButton(this, QString::fromLatin1(name), caption, {left, top, width, 375});
    panel_ << b;
    return b;
}

void Form44::buildButtons() {
    int left = 240;
    for (const ScopeButton& b : kSingleButtons) {
        QPushButton* button = panelButton(b.name, scopeCaption(b.scope), left, 5280, 1215);
        // The handler takes its own copy of the scope, so each button keeps the scope of its table
        // entry.
        connect(button, &QPushButton::clicked, this, [this, scope = b.scope] { analyse(scope); });
        left += 1335;
    }
    // The long captions of the terms and overall scopes take two rows, three and two.
    for (int i = 0; i < 5; ++i) {
        // Indexes 0 to 2 sit at 240, 3540 and 6840 on the upper row. Indexes 3 and 4 start again
        // at 240 and 3540 below, which leaves the right end of that row to Print and Close.
        const ScopeButton& b = kTermButtons[i];
        QPushButton* button =
            panelButton(b.name, scopeCaption(b.scope), 240 + 3300 * (i % 3), i < 3 ? 5760 : 6240, 3195);
        connect(button, &QPushButton::clicked, this, [this, scope = b.scope] { analyse(scope); });
    }
    print_ = panelButton("Command8", QStringLiteral("Print"), 7320, 6240, 1335);
    QPushButton* close = panelButton("Command9", QStringLiteral("Close"), 8700, 6240, 1335);
    connect(print_, &QPushButton::clicked, this, &Form44::print);
    connect(close, &QPushButton::clicked, this, [this] {
        // A form with a parent closes that parent window; one standing alone closes itself.
        if (QWidget* window = parentWidget()) window->close();
        else QWidget::close();
    });
    // Steps the window runs itself; never shown.
    const std::pair<const char*, const char*> hidden[] = {
        {"Command1", "Calc Total"}, {"Command16", "Hide"}, {"Command17", "Show"}};
    for (auto [name, caption] : hidden)
        ui::makeButton(this, QString::fromLatin1(name), QString::fromLatin1(caption), {240, 6720, 1215, 375})->hide();
}

// Showing the panel does not enable Print by itself. After Go the button is visible but stays
// disabled until a scope has been analysed.
void Form44::setPanelShown(bool shown) {
    for (QWidget* w : panel_) w->setVisible(shown);
    print_->setEnabled(shown_.has_value());
}

// Resetting shown_ together with the texts prevents printing an analysis that is no longer on
// screen. The banner and the title lead keep their fixed texts, and the tips go too, as they
// belong to the old scores.
void Form44::clearGrid() {
    shown_.reset();
    labels_.forEach([](int index, QLabel* l) {
        if (index != kBannerLabel && index != kTitleLeadLabel) l->clear();
    });
    cells_.forEach([](int, QLineEdit* box) {
        box->clear();
        box->setToolTip(QString());
    });
}

void Form44::go() {
    const QString typed = class_->currentText();
    // The old class and its results are dropped before loading, so a failed load leaves nothing to
    // analyse or print.
    loaded_.reset();
    clearGrid();
    LoadedClass result = loadAnalysisClass(typed);
    if (result.outcome != LoadOutcome::Loaded) {
        setPanelShown(false);
        // An empty class and a failed read get different messages, but both leave the panel
        // hidden.
        if (result.outcome == LoadOutcome::NoStudents)
            ui::message(this, noStudentsText(typed), QString::fromLatin1(kNoStudentsTitle));
        else
            ui::message(this, QString::fromLatin1(kReadFailedText), QString::fromLatin1(kAttentionTitle));
        return;
    }
    loaded_ = std::move(result.cls);
    setPanelShown(true);
}

void Form44::analyse(Scope scope) {
    if (!loaded_) return;
    showDistribution(analyseScope(*loaded_, scope));
}

// The distribution passed in must not be shown_ itself, because clearGrid resets that before
// anything is read from it. Clearing first also blanks the lower rows when the new result has
// fewer subjects than the last one.
void Form44::showDistribution(const GradeDistribution& d) {
    clearGrid();
    labels_[kTitleLabel]->setText(d.title);
    labels_[kSubjectHeadLabel]->setText(QString::fromLatin1(analysis::kSubjectsHead));
    for (int j = 1; j <= kGrades; ++j) labels_[gradeHead(j)]->setText(d.gradeNames[size_t(j - 1)]);
    labels_[kScoreHeadLabel]->setText(QString::fromLatin1(analysis::kScoreHead));
    // There are controls for seven rows, so the distribution must not hold more. Grid rows count
    // from 1, the vectors from 0.
    for (int row = 1; row <= d.rows.size(); ++row) {
        const SubjectRow& r = d.rows[row - 1];
        labels_[subjectLabel(row)]->setText(r.subject);
        for (int j = 1; j <= kGrades; ++j) cells_[countCell(row, j)]->setText(QString::number(r.counts[size_t(j - 1)]));
        cells_[scoreCell(row)]->setText(r.score);
        cells_[scoreCell(row)]->setToolTip(r.scoreTip);
    }
    // Stored only now because clearGrid above emptied it; from here on Print has something to work
    // with.
    shown_ = d;
    print_->setEnabled(true);
}

void Form44::print() {
    // Print needs both a class and an analysis. The document name comes from the loaded class and
    // not from the combo box, whose text may have changed since Go.
    if (!loaded_ || !shown_) return;
    ui::deliverPrintout(this, resultAnalysisDocumentName(loaded_->className), [&](documents::WordReportWriter& writer) {
        writeResultAnalysis(writer, analysisPrintout(*loaded_, *shown_, data::Database::shared()));
    });
}

}  // namespace quenlo::analysis
