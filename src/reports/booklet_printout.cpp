/*
 * Writes folded report cards through a Word writer that carries one cursor and one current format
 * from call to call. Each page is a three-column layout table, and the parts fill its outer cells
 * from top to bottom, so the order of the calls is the order on paper. Many parts rely on the
 * cursor position, bold, underline or font size left by the part before. The single-card and
 * whole-class entry points differ in how they set up and separate cards, and share the same page
 * writer.
 */
#include "reports/booklet_printout.h"

#include "reports/report_card_blocks.h"

namespace quenlo::reports {

using namespace documents;

namespace {

const QString kMark = QStringLiteral("\r");
constexpr double kBaseSize = 10;

// One setup for both the single card and the class run, so the two print with the same page layout
// and base size.
void setUpDocument(WordReportWriter& w, const CardClass& cls) {
    setUpCardDocument(w, cls, PageLayout::A4Booklet, kBaseSize);
}

// Fills the left cell of page 1. Bold and underline serve the heading and are switched off before
// the health table and the grading scales, which follow one another in the same cell.
void backCover(WordReportWriter& w, TableRef page, const CardClass& cls, const StudentCard& card) {
    w.goToCell(page, 1, 1);
    w.setBold(true);
    w.goToCell(page, 1, 1);
    w.setUnderline(true);
    if (w.goToCell(page, 1, 1)) w.typeText(QStringLiteral("Health Status") + kMark);
    w.setAlignment(Alignment::Left);
    w.typeText(kMark);
    w.setBold(false);
    w.setUnderline(false);
    healthStatusTable(w, card.student, page);
    w.typeText(kMark);
    gradeScaleTables(w, page, cls);
    qualifyingGradeAndWeights(w, page);
}

// The first six texts end with a paragraph mark; the address is last and has none, so a line added
// after it would need one put in between.
QStringList coverDetailTexts(const StudentValues& s) {
    return {QStringLiteral("Class/Sec: ") + s.classSec + QStringLiteral("     Roll: ") + s.roll + kMark,
            QStringLiteral("Sex: ") + s.sex + QStringLiteral("      Date of Birth: ") + s.dob + kMark,
            QStringLiteral("Adm. No: ") + s.admNo + QStringLiteral("      House: ") + s.house + kMark,
            QStringLiteral("Mother's Name: ") + s.motherName + kMark,
            QStringLiteral("Father's Name: ") + s.fatherName + kMark,
            QStringLiteral("Mobile: ") + s.mobile + kMark,
            QStringLiteral("Address: ") + s.address};
}

// Continues in the right cell, where coverWithAttendance leaves the cursor below the attendance
// table, and adds the signatures there.
void frontCover(WordReportWriter& w, TableRef page, const CardClass& cls, const StudentCard& card) {
    coverWithAttendance(w, page, cls, card);
    w.typeText(QString(4, u'\r'));
    w.setAlignment(Alignment::Centre);
    // Four texts over two columns of 150 make two rows: student and parent, then an empty cell and
    // the class teacher. The three marks before the teacher's name leave room to sign above it.
    signatureCells(w, page, {150, 150},
                   {QStringLiteral("Student Sign."), QStringLiteral("Parent Sign."), QString(),
                    QStringLiteral("\r\r\r[") + cls.classTeacher + QStringLiteral("]\rClass Teacher")},
                   2);
    w.typeText(kMark);
}

// Expects bold, underline and the font size to be set already, which writeBookletPages does.
// Underline ends after the heading, while bold lasts through the name line and ends before the
// grade table.
void scholasticPart(WordReportWriter& w, TableRef page, const StudentCard& card) {
    if (w.goToCell(page, 1, 1)) w.typeText(QStringLiteral("Part 1 - Academic Performance : Scholastic Areas") + kMark);
    w.setAlignment(Alignment::Left);
    w.typeText(kMark);
    w.setUnderline(false);
    const StudentValues& s = card.student;
    w.typeText(QStringLiteral("Name: ") + s.name + QStringLiteral("      Class: ") + s.classSec +
               QStringLiteral("         Roll: ") + s.roll + kMark + kMark);
    w.setBold(false);
    scholasticGradeTable(w, bookletGradeTableForm(page), card.grades);
    w.typeText(kMark);
    w.setAlignment(Alignment::Left);
    w.setBold(true);
    // The last scope column holds the overall result, so its total is the overall grade.
    w.typeText(QStringLiteral("Overall Grade: ") + card.grades.totals[kScopeColumns - 1] + kMark + kMark);
    w.setBold(false);
}

// The heading is centred, bold and underlined, and the four answers are plain and left-aligned.
// The six marks after the last answer leave the signing space above the signature cells that
// lowerLeft adds next.
void selfAwarenessLines(WordReportWriter& w, const SelfAwareness& a) {
    w.setAlignment(Alignment::Centre);
    w.setUnderline(true);
    w.setBold(true);
    w.typeText(QStringLiteral("Self Awareness") + kMark + kMark);
    w.setAlignment(Alignment::Left);
    w.setUnderline(false);
    w.setBold(false);
    w.typeText(QStringLiteral("a) My Goal: ") + a.goal + kMark);
    w.typeText(QStringLiteral("b) Strength: ") + a.strength + kMark);
    w.typeText(QStringLiteral("c) Interest & Hobbies: ") + a.interest + kMark);
    w.typeText(QStringLiteral("d) Responsibility Discharged / Exceptional Achievement: ") + a.responsibility +
               QString(6, u'\r'));
}

// Never moves to a cell itself: it carries on where scholasticPart stopped in the left cell, so it
// has to run directly after it.
void lowerLeft(WordReportWriter& w, TableRef page, const CardClass& cls, const StudentCard& card) {
    miscSubjectTable(w, MiscTableForm{page, false}, card.misc);
    w.typeText(kMark + kMark);
    selfAwarenessLines(w, card.self);
    // Puts the name in brackets above the office, so a name N with "Principal" gives "[N]" on one
    // line and "Principal" on the next.
    const auto bracketed = [](const QString& name, const char* office) {
        return QStringLiteral("[") + name + QStringLiteral("]\r") + QString::fromUtf8(office);
    };
    signatureCells(w, page, {100, 100, 100},
                   {bracketed(cls.classTeacher, "Class Teacher"), bracketed(cls.school.examIncharge, "Exam I/C"),
                    bracketed(cls.school.principal, "Principal")});
    w.typeText(kMark);
}

struct AreaRow {
    QString label;
    QString grade;
};

// Types a bold heading and a nested table of label and grade below it, then leaves the cursor in
// the page cell under the table, ready for the next block. The rows must not be empty, because the
// table is created with their count and left from its last row.
void areaBlock(WordReportWriter& w, TableRef page, const QString& heading, const QVector<AreaRow>& rows) {
    w.setBold(true);
    w.typeText(heading + kMark);
    w.setBold(false);
    const int count = int(rows.size());
    const TableRef t = w.addNestedTable(page, count, 2, TableBehaviour::Word9, AutoFit::Window);
    // The grade column gets its bold and centring while the cells are still empty, and the texts
    // are typed into them afterwards.
    if (w.selectColumn(t, 2)) w.setBold(true);
    if (w.selectColumn(t, 2)) w.setAlignment(Alignment::Centre);
    w.setColumnWidths(t, {300, 20});
    w.alignTable(t, Alignment::Left);
    // Table cells count from 1 and the vector from 0, so rows[0] goes into table row 1.
    for (int r = 0; r < count; ++r) {
        if (w.goToCell(t, r + 1, 1)) w.typeText(rows[r].label);
        if (w.goToCell(t, r + 1, 2)) w.typeText(rows[r].grade);
    }
    w.leaveTable(CellRef{t, count, 2}, LeaveForm::DownFromCell);
    w.typeText(kMark);
}

AreaRow area(const char* label, const AreaChoice& c) { return {QString::fromUtf8(label) + c.indicator, c.grade}; }
// Joins number, name and sentence into one label: "01. ", "Chess" and "Plays well" give "01.
// Chess: Plays well". The grade stays apart for the second column.
AreaRow activity(const char* number, const ActivityChoice& c) {
    return {QString::fromUtf8(number) + c.name + QStringLiteral(": ") + c.sentence, c.grade};
}

}  // namespace

// Writes the cover into the right cell of the layout table, from the school header to the
// attendance table. The title size is a parameter; the sizes after it are fixed at 12 for the name
// line and 10 from there on.
void coverWithAttendance(WordReportWriter& w, TableRef page, const CardClass& cls, const StudentCard& card,
                         double titleSize) {
    bookletLogoHeader(w, CellRef{page, 1, 3}, cls.school);
    w.typeText(kMark);
    w.setBold(true);
    w.setFontSize(titleSize);
    // A school without a session prints empty brackets.
    w.typeText(QStringLiteral("REPORT CARD [") + cls.school.session.value_or(QString()) + QStringLiteral("]"));
    w.setFontSize(12);
    w.setBold(false);
    w.typeText(kMark + kMark);
    w.setAlignment(Alignment::Left);
    w.typeText(QStringLiteral("  Name: "));
    w.setBold(true);
    w.typeText(card.student.name);
    w.setBold(false);
    w.setFontSize(10);
    w.typeText(kMark + kMark);

    ProfileDetailsLayout layout;
    layout.detailsWidth = 220;
    layout.photoWidth = 100;
    layout.photoSize = 8;
    // Places the details and the photo inside the right cell rather than at page level.
    layout.outerCell = CellRef{page, 1, 3};
    layout.oneAndHalfLines = true;
    layout.unreadablePhoto = UnreadablePhoto::Placeholder;
    profileDetails(w, card.student, coverDetailTexts(card.student), layout);
    w.typeText(kMark);
    // Ends the one-and-a-half line spacing asked for in the layout above, so that the attendance
    // table is set in single lines.
    w.setLineSpacing(LineSpacing::Single);
    w.setAlignment(Alignment::Centre);

    attendanceTable(w, page, card.terms);
}

// The column says which cell of the layout table to fill; writeBookletPages passes 3, the right
// half. The font size is set to 8 for the blocks and not restored here, so whatever follows has to
// set its own.
void coScholasticGrades(WordReportWriter& w, TableRef page, int column, const CoScholastic& c, LifeSkillRows lifeSkills) {
    if (w.goToCell(page, 1, column)) w.typeText(QString());
    w.setAlignment(Alignment::Centre);
    w.setUnderline(true);
    w.setBold(true);
    w.typeText(QStringLiteral("Part 2 - Co Scholastic Areas") + kMark + kMark);
    w.setAlignment(Alignment::Left);
    w.setUnderline(false);
    w.setFontSize(8);
    // The labels are matched to c.lifeSkills by position alone, so both must keep the same order.
    static const char* const allLifeSkills[] = {
        "01. Self Awareness: ",         "02. Problem Solving: ",           "03. Decision Making: ",
        "04. Critical Thinking: ",      "05. Creative Thinking: ",         "06. Interpersonal Relationship: ",
        "07. Effective Communication: ", "08. Empathy: ",                   "09.  Managing Emotions: ",
        "10. Dealing with Stress: "};
    // The short form reads entries 0 to 2 of the same array under different labels, so what an
    // entry means depends on the form chosen.
    static const char* const firstThree[] = {"01. Thinking: ", "02. Social: ", "03. Emotional: "};
    QVector<AreaRow> rows;
    // The long form needs ten entries in c.lifeSkills; the short form leaves those after the third
    // unread.
    if (lifeSkills == LifeSkillRows::All)
        for (int i = 0; i < 10; ++i) rows << area(allLifeSkills[i], c.lifeSkills[size_t(i)]);
    else
        for (int i = 0; i < 3; ++i) rows << area(firstThree[i], c.lifeSkills[size_t(i)]);
    areaBlock(w, page, QStringLiteral("2A - Life Skills"), rows);
    areaBlock(w, page, QStringLiteral("2B - Work Education"), {area("1. Work Education: ", c.workEducation)});
    areaBlock(w, page, QStringLiteral("2C - Visual & Performing Arts"), {area("1. Visual & Performing Arts: ", c.arts)});
    areaBlock(w, page, QStringLiteral("2D - Attitude and Values"),
              {area("01. Towards Teachers: ", c.attitudes[0]), area("02. Towards Schoolmates: ", c.attitudes[1]),
               area("03. School Program &  Environment: ", c.attitudes[2]),
               area("04. Value System: ", c.attitudes[3])});
    areaBlock(w, page, QStringLiteral("3A - Co Scholastic Activities "),
              {activity("01. ", c.activities[0]), activity("02. ", c.activities[1])});
    areaBlock(w, page, QStringLiteral("3B - Health and Physical Education"),
              {activity("01. ", c.health[0]), activity("02. ", c.health[1])});
}

// Both spreads are 775 wide in all, 350 + 75 + 350 and 365 + 45 + 365, so a wider gutter has to be
// taken from the halves.
void writeBookletPages(WordReportWriter& w, const CardClass& cls, const StudentCard& card) {
    const TableRef first = bookletSpread(w, {350, 75, 350});
    backCover(w, first, cls, card);
    frontCover(w, first, cls, card);
    // The cursor is still inside the right cell here, so the break has to be placed after the
    // outer table and not at the cursor.
    w.pageBreak(PageBreakForm::AfterOuterTable);

    const TableRef second = bookletSpread(w, {365, 45, 365});
    // Bold, size 9 and underline are switched on here for the heading that scholasticPart types
    // first.
    w.goToCell(second, 1, 1);
    w.setBold(true);
    w.setFontSize(9);
    w.goToCell(second, 1, 1);
    w.setUnderline(true);
    scholasticPart(w, second, card);
    lowerLeft(w, second, cls, card);
    coScholasticGrades(w, second, 3, card.coScholastic);
    // Takes the cursor out of the right cell to the paragraph below the layout table, where the
    // class run puts its page break before the next card.
    w.goToNextLine();
}

void writeBooklet(WordReportWriter& w, const CardClass& cls, const StudentCard& card) {
    setUpDocument(w, cls);
    writeBookletPages(w, cls, card);
}

// Sets the document up once and then writes the cards one after another. With no cards the loop
// does nothing and the document holds its setup alone.
void writeClassBooklets(WordReportWriter& w, const CardClass& cls, const QVector<StudentCard>& cards) {
    setUpDocument(w, cls);
    for (int i = 0; i < cards.size(); ++i) {
        // Students are counted from 1 here, so the first of 30 is reported as 1 of 30.
        w.beginStudent(i + 1, int(cards.size()));
        // Breaking before each card but the first gives 29 breaks for 30 cards and no empty page
        // at the end.
        if (i > 0) w.pageBreak();
        // The card before has switched to 8 pt for its co-scholastic blocks, so the starting
        // format is put back before the next one.
        cardStartingFormat(w, kBaseSize);
        writeBookletPages(w, cls, cards[i]);
    }
}

QString bookletName(const StudentCard& card) { return QStringLiteral("Report Card - ") + card.student.name; }
QString classBookletsName(const CardClass& cls) { return QStringLiteral("Report Cards - ") + cls.className; }

}  // namespace quenlo::reports
