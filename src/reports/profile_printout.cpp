/*
 * Writes performance profiles straight down the page through a Word writer, one block after
 * another at the cursor. Tables stand in the text itself, except the profile table, which sits
 * beside the photo in an outer table. Blocks pass bold, alignment and font size on to the next, so
 * moving one means checking what its neighbour expects. The single and the class entry points
 * share the page writer and differ in base size and in how cards are separated.
 */
#include "reports/profile_printout.h"

#include "reports/report_card_blocks.h"

namespace quenlo::reports {

using namespace documents;

namespace {

const QString kMark = QStringLiteral("\r");
constexpr double kStudentSize = 11;
constexpr double kClassSize = 10;
// A photo no taller than a 3:4 portrait 100 pt wide keeps page 1 whole under
// a long school header, though its cell is wider.
constexpr double kPhotoBox = 400.0 / 3;

// The base size is a parameter because a single profile is set in 11 pt and a class run in 10.
void setUpDocument(WordReportWriter& w, const CardClass& cls, double size) {
    setUpCardDocument(w, cls, PageLayout::A4Report, size);
}

// Types the session line in bold and leaves bold on; profileBlock switches it off after its own
// heading. A missing session leaves the end of the line empty.
void header(WordReportWriter& w, const CardClass& cls) {
    profileLogoHeader(w, cls.school);
    w.typeText(kMark);
    w.setBold(true);
    w.typeText(QStringLiteral("Tamrel Quenlo : PERFORMANCE PROFILE : ") + cls.school.session.value_or(QString()) +
               kMark + kMark);
}

// Uses two tables, an outer one of a single row that puts the details on the left and the photo on
// the right, and an inner one for the labels. The inner table has to be left before the cursor can
// go on to the photo cell, and the outer one before the next block can start.
void profileBlock(WordReportWriter& w, const StudentValues& s) {
    boxedHeading(w, QStringLiteral("STUDENT PROFILE"), 200);
    w.typeText(kMark + kMark);
    w.setBold(false);
    w.setAlignment(Alignment::Left);
    const TableRef outer = w.addTableAtCursor(1, 2, TableBehaviour::Default, AutoFit::Window, {370, 150});
    // Created at the cursor in the first outer cell, whose 370 holds the 100 + 250 of the two
    // columns. The name and the ten pairs below take eleven of the twelve rows.
    const TableRef labels = w.addTableAtCursor(12, 2, TableBehaviour::Default, AutoFit::Window, {100, 250});
    if (w.goToCell(labels, 1, 1)) w.typeText(QStringLiteral("Name:"));
    w.goToCell(labels, 1, 2);
    // Bold is meant for the name value, which is also typed in capitals.
    w.setBold(true);
    if (w.goToCell(labels, 1, 2)) w.typeText(s.name.toUpper());
    typeCells(w, labels,
              {{QStringLiteral("Class:"), s.classSec},
               {QStringLiteral("Admission No:"), s.admNo},
               {QStringLiteral("Roll No:"), s.roll},
               {QStringLiteral("Gender:"), s.sex},
               {QStringLiteral("House:"), s.house},
               {QStringLiteral("Date of Birth:"), s.dob},
               {QStringLiteral("Mother's Name:"), QStringLiteral("Mrs. ") + s.motherName},
               {QStringLiteral("Father's Name:"), QStringLiteral("Mr. ") + s.fatherName},
               {QStringLiteral("Address:"), s.address},
               {QStringLiteral("Mobile:"), s.mobile}},
              3);
    w.leaveTable(CellRef{labels, 12, 2}, LeaveForm::DownFromCell);
    w.typeText(kMark);
    // The photo box is 400 / 3, about 133.3, the height of a portrait 100 wide at 3:4. A photo
    // that cannot be read is replaced by a placeholder.
    if (w.goToCell(outer, 1, 2)) {
        w.setAlignment(Alignment::Centre);
        w.setFontSize(8);
        studentPhoto(w, s.admissionNumber, kPhotoBox, UnreadablePhoto::Placeholder);
    }
    // Leaves from the photo cell, the last one of the outer table, so the next heading stands
    // below both tables.
    w.leaveTable(CellRef{outer, 1, 2}, LeaveForm::DownFromCell);
    w.typeText(kMark);
}

// Writes two headed tables one after the other, with the variable t reused for the second. Each
// table is left from its own last cell, (4, 3) and then (3, 4), and these numbers must change with
// the table's size.
void attendanceAndHealth(WordReportWriter& w, const StudentCard& card) {
    boxedHeading(w, QStringLiteral("ATTENDANCE DETAILS"), 200);
    w.typeText(kMark);
    w.setBold(false);
    w.setAlignment(Alignment::Centre);
    TableRef t = w.addTableAtCursor(4, 3, TableBehaviour::Default, AutoFit::Window, {100, 100, 100});
    w.styleTable(t);
    w.alignTable(t, Alignment::Centre);
    // Terms are read by position: entry 0 fills the Term - 1 column and entry 1 the Term - 2
    // column.
    const TermAttendance& a = card.terms[0];
    const TermAttendance& b = card.terms[1];
    typeCells(w, t,
              {{QStringLiteral("Attendance"), QStringLiteral("Term - 1"), QStringLiteral("Term - 2")},
               {QStringLiteral("Total Attendance:"), a.attendance, b.attendance},
               {QStringLiteral("Total Meetings:"), a.meetings, b.meetings},
               {QStringLiteral("Percent:"), a.percent, b.percent}});
    w.shadeRow(t, ShadeForm::ShadingAndBold);
    // Turns the label column back to the left, after the text was typed under centred alignment.
    if (w.selectColumn(t, 1)) w.setAlignment(Alignment::Left);
    w.leaveTable(CellRef{t, 4, 3}, LeaveForm::DownFromCell);
    w.typeText(kMark + kMark);

    boxedHeading(w, QStringLiteral("HEALTH STATUS"), 200);
    w.typeText(kMark);
    w.setBold(false);
    w.setAlignment(Alignment::Left);
    t = w.addTableAtCursor(3, 4, TableBehaviour::Default, AutoFit::Window, {75, 100, 100, 100});
    w.alignTable(t, Alignment::Centre);
    const StudentValues& s = card.student;
    typeCells(w, t,
              {{QStringLiteral("Height:"), s.height, QStringLiteral("Weight:"), s.weight},
               {QStringLiteral("Vision L:"), s.visionL, QStringLiteral("Vision R:"), s.visionR},
               {QStringLiteral("Blood Group:"), s.bloodGroup, QStringLiteral("Dental Hygiene:"), s.dentalHygiene}});
    w.leaveTable(CellRef{t, 3, 4}, LeaveForm::DownFromCell);
    w.typeText(kMark + kMark);
    // Leaves plain, centred text for the subject table that subjectsAndSignatures writes next.
    w.setBold(false);
    w.setAlignment(Alignment::Centre);
}

// Closes page 1. The empty option passed to both helpers means there is no surrounding layout
// table, unlike in the booklet, which passes its page table. The four marks between them leave
// room for signing.
void subjectsAndSignatures(WordReportWriter& w, const CardClass& cls, const StudentCard& card) {
    miscSubjectTable(w, MiscTableForm{std::nullopt, true}, card.misc);
    w.typeText(QString(4, u'\r'));
    // Here the office stands above the bracketed name, the reverse of the order used in the lower
    // left of the booklet.
    signatureCells(w, std::nullopt, {150, 150, 150},
                   {QStringLiteral("Student\r[") + card.student.name + QStringLiteral("]"),
                    QStringLiteral("Class Teacher\r[") + cls.classTeacher + QStringLiteral("]"),
                    QStringLiteral("Principal\r[") + cls.school.principal + QStringLiteral("]")});
    w.typeText(kMark);
    w.setBold(false);
    w.setAlignment(Alignment::Centre);
}

// Opens page 2 and repeats name, class and roll, so that the second page can be matched to its
// student when separated from the first.
void scholasticBlock(WordReportWriter& w, const StudentCard& card) {
    boxedHeading(w, QStringLiteral("PART - 1 : ACADEMIC PERFORMANCE - SCHOLASTIC AREAS"), 350);
    w.typeText(kMark);
    w.setAlignment(Alignment::Centre);
    const StudentValues& s = card.student;
    w.typeText(QStringLiteral("Name: ") + s.name + QStringLiteral("         Class: ") + s.classSec +
               QStringLiteral("         Roll: ") + s.roll + kMark + kMark);
    w.setBold(false);
    scholasticGradeTable(w, profileGradeTableForm(), card.grades);
    w.typeText(kMark);
    upscaledResultLines(w, card);
    w.setBold(false);
}

// Fourteen rows are one heading and thirteen entries: three life skills, work education, arts,
// four attitudes, two activities and two health entries. The count appears again where the table
// is left, so adding an entry means changing both.
void coScholasticTable(WordReportWriter& w, const CoScholastic& c) {
    const TableRef t = w.addTableAtCursor(14, 3, TableBehaviour::Default, AutoFit::Window, {125, 330, 40});
    w.styleTable(t);
    w.alignTable(t, Alignment::Centre);
    // The heading row and the grade column are formatted while empty, before typeCells fills them.
    if (w.selectRow(t, 1)) w.setBold(true);
    if (w.selectColumn(t, 3)) w.setBold(true);
    if (w.selectColumn(t, 3)) w.setAlignment(Alignment::Centre);
    const auto& ls = c.lifeSkills;
    const auto& av = c.attitudes;
    // The health rows have a fixed label, so the activity's name goes in front of its sentence, as
    // in "Yoga: Takes part". The 3A rows carry the name in the label instead.
    const auto hpe = [](const ActivityChoice& a) { return a.name + QStringLiteral(": ") + a.sentence; };
    typeCells(w, t,
              {{QStringLiteral("Co-Scholastic Areas"), QStringLiteral("Descriptive Indicators"), QStringLiteral("Grade")},
               {QStringLiteral("2A-1) Life Skill - Thinking:"), ls[0].indicator, ls[0].grade},
               {QStringLiteral("2A-2) Life Skill - Social:"), ls[1].indicator, ls[1].grade},
               {QStringLiteral("2A-3) Life Skill - Emotional:"), ls[2].indicator, ls[2].grade},
               {QStringLiteral("2B) Work Education:"), c.workEducation.indicator, c.workEducation.grade},
               {QStringLiteral("2C) Visual-Performing Arts:"), c.arts.indicator, c.arts.grade},
               {QStringLiteral("2D-1) Attitude towards Teachers:"), av[0].indicator, av[0].grade},
               {QStringLiteral("2D-2) Attitude towards School Mates:"), av[1].indicator, av[1].grade},
               {QStringLiteral("2D-3) Attitude towards School Program:"), av[2].indicator, av[2].grade},
               {QStringLiteral("2D-4) Value System:"), av[3].indicator, av[3].grade},
               {QStringLiteral("3A-1) ") + c.activities[0].name, c.activities[0].sentence, c.activities[0].grade},
               {QStringLiteral("3A-2) ") + c.activities[1].name, c.activities[1].sentence, c.activities[1].grade},
               {QStringLiteral("3B-1) Health and Physical Activities:"), hpe(c.health[0]), c.health[0].grade},
               {QStringLiteral("3B-2) Health and Physical Activities:"), hpe(c.health[1]), c.health[1].grade}});
    w.leaveTable(CellRef{t, 14, 3}, LeaveForm::DownFromCell);
}

// Four rows of question and answer, with the questions in bold. The order of the pairs fixes the
// order on paper.
void selfAwarenessTable(WordReportWriter& w, const SelfAwareness& a) {
    const TableRef t = w.addTableAtCursor(4, 2, TableBehaviour::Default, AutoFit::Window, {125, 350});
    w.styleTable(t);
    w.alignTable(t, Alignment::Centre);
    if (w.selectColumn(t, 1)) w.setBold(true);
    typeCells(w, t,
              {{QStringLiteral("My Goals:"), a.goal},
               {QStringLiteral("Strength:"), a.strength},
               {QStringLiteral("Interest/Hobbies:"), a.interest},
               {QStringLiteral("Responsibility Discharged / Exceptional Achievement:"), a.responsibility}});
    w.leaveTable(CellRef{t, 4, 2}, LeaveForm::DownFromCell);
}

// Alignment and size are set again after each boxed heading, so the tables and the points line do
// not depend on what the heading left behind.
void coScholasticBlock(WordReportWriter& w, const StudentCard& card) {
    boxedHeading(w, QStringLiteral("PART - 2 & 3  :  CO - SCHOLASTIC AREAS"), 350);
    w.typeText(kMark);
    w.setAlignment(Alignment::Left);
    w.setFontSize(9);
    coScholasticTable(w, card.coScholastic);
    w.typeText(kMark);
    w.setAlignment(Alignment::Left);
    w.setFontSize(9);
    w.setBold(true);
    w.typeText(QStringLiteral("Total Points for Co Scholastic Areas: "));
    w.typeText(card.totalPoints + kMark + kMark);
    w.setBold(false);
    boxedHeading(w, QStringLiteral("SELF AWARENESS"), 350);
    w.typeText(kMark);
    w.setAlignment(Alignment::Left);
    w.setFontSize(9);
    selfAwarenessTable(w, card.self);
    w.typeText(kMark);
    // This centred, bold 11 pt format is for the result line, which writeProfilePages types
    // directly after this block.
    w.setAlignment(Alignment::Centre);
    w.setFontSize(11);
    w.setBold(true);
}

}  // namespace

// The break separates the four blocks of page 1 from the two of page 2. No break follows the
// result line, so the caller decides what comes after it.
void writeProfilePages(WordReportWriter& w, const CardClass& cls, const StudentCard& card) {
    header(w, cls);
    profileBlock(w, card.student);
    attendanceAndHealth(w, card);
    subjectsAndSignatures(w, cls, card);
    w.pageBreak();
    scholasticBlock(w, card);
    coScholasticBlock(w, card);
    // Typed in the format coScholasticBlock leaves, so it is 11 pt even in a class run, where the
    // base size is 10.
    w.typeText(QStringLiteral("Result [Qualified / EIOP]: ") + resultStatus(card.grades));
}

void writeProfile(WordReportWriter& w, const CardClass& cls, const StudentCard& card) {
    setUpDocument(w, cls, kStudentSize);
    writeProfilePages(w, cls, card);
}

// One document for the whole class, with the cards in the order of the vector. An empty vector
// leaves the document with its setup and no pages written.
void writeClassProfiles(WordReportWriter& w, const CardClass& cls, const QVector<StudentCard>& cards) {
    setUpDocument(w, cls, kClassSize);
    for (int i = 0; i < cards.size(); ++i) {
        w.beginStudent(i + 1, int(cards.size()));
        // The break comes before each card but the first, so three cards get two breaks and the
        // document does not end on an empty page.
        if (i > 0) w.pageBreak();
        // The card before ends in bold, centred 11 pt type, so the starting format at 10 pt is
        // restored before the header is written.
        cardStartingFormat(w, kClassSize);
        writeProfilePages(w, cls, cards[i]);
    }
}

QString profileName(const StudentCard& card) { return QStringLiteral("Performance Profile - ") + card.student.name; }
QString classProfilesName(const CardClass& cls) { return QStringLiteral("Performance Profiles - ") + cls.className; }

}  // namespace quenlo::reports
