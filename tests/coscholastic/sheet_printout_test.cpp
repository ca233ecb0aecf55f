// The printed sheets: each area's sheet as a document fixture, the whole
// class's page breaks and spacing, and Print and Print All through the real windows.
#include "coscholastic/coscholastic_texts.h"
#include "coscholastic/screens/coscholastic_sheets.h"
#include "coscholastic/sheet_printout.h"
#include "documents/docx_probe.h"
#include "marks/marks_fixture.h"

#include <QToolButton>
#include <functional>
#include <memory>

namespace quenlo::coscholastic {
namespace {

namespace qt = quenlo::testing;

// What a person reads on each area's sheet, as the office knows it.
struct PrintCase {
    AreaId id;
    const char* title;
    // In points. The first size belongs to the school's name alone, the second to all the text
    // after it.
    double nameSize, addressSize;
    std::vector<const char*> headings;  // of the one-student sheet
    // Empty where the sheet closes without an end line; the checks then expect a bare last
    // paragraph and skip the search for the text.
    const char* ending;
    std::vector<int> emptyLinesAfter;  // after each table of the one-student sheet
    int innerBreaks;                   // page breaks inside one sheet
    int sheetsPerPage;                 // of Print All
    int classMarks;  // Print All: paragraph marks after a sheet's last table, up to the next sheet
    // Rows whose text the sheet types as the office wrote it: block, table row, text.
    std::vector<std::tuple<int, int, const char*>> rows;
};

// GoogleTest finds this by the argument's type and prints the form's name for a failing case
// instead of the raw bytes of the struct.
void PrintTo(const PrintCase& c, std::ostream* os) { *os << sheetArea(c.id).form.toStdString(); }

// Rows are counted with the table's header as row 1. In the first case {4, 7, "N1DIText 27"} is
// therefore the sixth row under the header of block 4; with seven rows to a block that is (4 - 1)
// * 7 + 6 = 27. Lists that go by table, such as the empty lines, need one entry for each heading,
// since the test indexes them together.
const PrintCase kPrintCases[] = {
    {AreaId::LifeSkills68, "2A] LIFE SKILLS", 12, 11,
     {"[Self Awareness]", "[Problem Solving]", "[Decision Making]", "[Critical Thinking]", "[Creative Thinking]",
      "[Interpersonal Relationship]", "[Effective Communication]", "[Empathy]", "[Managing Emotions]",
      "[Dealing with Stress]"},
     "************** End of Life Skills ****************", {3, 3, 3, 3, 2, 2, 2, 2, 2, 2}, 2, 1, 2,
     {{4, 7, "N1DIText 27"}, {4, 8, "N1DIText 28"}, {10, 8, "N1DIText 70"}}},
    {AreaId::LifeSkills910, "2A] LIFE SKILLS", 14, 10, {"[Thinking Skills]", "[Social Skills]", "[Emotional Skills]"},
     "************** End of Life Skills ****************", {1, 1, 1}, 0, 1, 1,
     {{1, 3, "Demonstrates internal/External locus of control"},
      {1, 9, "Demonstrates fluency in ideas - get lots of New ideas"},
      {1, 12, "Average Points"},
      {1, 13, "Grade"},
      {2, 5, "Sees and appreciates others' point of view"},
      {2, 9, "Demonstrates Leadership Skills, like responsibillity, initiative etc."},
      {3, 3, "Believes in self-self confidance and thinks - I can"},
      {3, 7, "Does not get into unhealthy habits when under stress"}}},
    {AreaId::WorkEducation, "2B] WORK EDUCATION", 12, 10, {"[Work Education]"}, "", {3}, 0, 2, 2,
     {{1, 2, "Has a collaborative approach towards the process of learning"},
      {1, 12, "Average Points:"},
      {1, 13, "Grade:"}}},
    {AreaId::Arts, "2C] VISUAL AND PERFORMING ARTS", 12, 10, {"[Visual Arts]", "[Performing Arts]"},
     "************** End of Visual and Performing Arts ****************", {3, 3}, 0, 1, 3,
     {{1, 6, "Corelates with real life"}, {2, 11, "Displays artistic temperament in all of his/her actions"},
      {2, 12, "Average Points"}, {2, 13, "Grade"}}},
    {AreaId::Attitude, "2D-1] ATTITUDE AND VALUE", 14, 10,
     {"[Attitude Towards Teachers]", "[Attitude Towards Schoolmates]", "[Attitude Towards School Programs]"},
     "******************************", {1, 1, 1}, 0, 1, 1,
     {{1, 5, "Respects teachers' instructions"},
      {2, 5, "Treats classmates as equals (without superiority or inferiority"},
      {3, 12, "Average Points"}}},
    {AreaId::ValueSystem, "2D-2] VALUE SYSTEM", 12, 10,
     {"[To abide by the constitution and respect its ideals and institutions, the National Flag and the National "
      "Anthem]",
      "[To cherish and follow the noble ideals which inspired freedom struggle]",
      "[To uphold and protect the sovereignty, unity and integrity of India]",
      "[To defend the country and render national service when called upon to do so]",
      "[To promote harmony and spirit of unity and brotherhood amongst all the people of India transcending "
      "religious, linguistic and regional or sectional diversities; to remove the practices derogatory to the dignity "
      "of women]",
      "[To value and preserve the rich heritage of our culture]", "[To protect and improve natural environment]",
      "[To develop scientific temper and the spirit of enquiry]",
      "[To safeguard public property and to abjure violence]",
      "[To strive towards excellence in all spheres of individual and collective activity which leads to higher level "
      "of performance]"},
     "************** End of Value System ****************", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 1, 1,
     {{1, 2, "Is aware of the Directive Principle and Fundamental Rights enshrined in the Constitution"},
      {1, 6, "Average Point:"},
      {10, 7, "Grade:"},
      {10, 5, "Aspires and strives for excellence in education and life"}}},
    // Only the blocks whose average reads above 0: the fixture fills blocks 1 and 3.
    {AreaId::CoCurricular, "3A] CO-CURRICULAR ACTIVITIES", 12, 10,
     {"[Literary and Creative Skills]", "[Information and Communication Technology]"},
     "************** End of Co-Curricular Activities ****************", {1, 1}, 0, 1, 1,
     {{3, 9, "Is a keen observer and is able to make decisions"}, {1, 12, "Average Point:"}, {1, 13, "Grade:"}}},
    {AreaId::Health, "3B] HEALTH AND PHYSICAL EDUCATION", 12, 10, {"[Health and Physical Education]"},
     // Print All: the table's one mark, then four in place of the end line.
     "******** End of Health and Physical Education ********", {1}, 0, 2, 5,
     {{1, 8, "Has undergone training and coaching in the chosen sports"},
      {1, 11, "Takes initiative and interest in Physical Education and Wellness"},
      {1, 12, "Average Point:"}}},
};

// The second address line is left empty on purpose: the header must keep a blank line for it
// between "Main Road" and "Town 123".
documents::SchoolInfo school() {
    documents::SchoolInfo s;
    s.name = QStringLiteral("Green Valley School");
    s.address1 = QStringLiteral("Main Road");
    s.address2 = QStringLiteral("");
    s.address3 = QStringLiteral("Town 123");
    s.session = QStringLiteral("2024-25");
    return s;
}

// Cell n shows "n%6" for a mark, "3.5" for an average, "B" for a grade; a
// stored mark above 5 stands in cell 1 as it is stored.
SheetStudent student(const SheetArea& a, const QString& name, int admNo) {
    // The roll is derived from the admission number, so 101 gives roll 1. Callers have to use
    // numbers above 100.
    SheetStudent s{name, QStringLiteral("7-A"), QString::number(admNo - 100), QString::number(admNo), {}};
    // Cells count from 1 while the list counts from 0, so cell n ends up at index n - 1.
    for (int cell = 1; cell <= a.cellCount(); ++cell) {
        const int row = a.rowOf(cell);
        // The two rows after a block's marks hold its average and its grade. Marks run through 0
        // to 5 by cell number, cell 6 giving "0" and cell 7 "1", so neighbouring cells differ and
        // a shifted row shows up.
        s.cells << (row == a.marksPerBlock + 1 ? QStringLiteral("3.5")
                    : row == a.marksPerBlock + 2 ? QStringLiteral("B")
                                                 : QString::number(cell % 6));
    }
    // Set after the loop, which would otherwise overwrite it; it tests that printing neither
    // limits nor drops an odd stored mark.
    s.cells[0] = QStringLiteral("9");
    s.cells[1] = QString();  // an empty box gives an empty cell
    if (a.id == AreaId::CoCurricular) {
        // Blocks 1 and 3 should print and blocks 2 and 4 should not. The third value has a leading
        // space and a trailing letter and must still read as above 0, while an empty average and
        // "0.0" do not.
        const char* averages[] = {"2.4", "", " 3.1x", "0.0"};
        for (int b = 1; b <= 4; ++b) s.cells[a.averageCell(b) - 1] = QString::fromLatin1(averages[b - 1]);
    }
    return s;
}

// Student i gets admission number 100 + i and thereby roll i. Each indicator text carries its own
// cell number, so a printed text tells which cell it was taken from.
SheetContent content(const SheetArea& a, int students) {
    SheetContent c{school(), QStringLiteral("7-A"), {}, {}};
    for (int n = 1; n <= a.cellCount(); ++n) c.indicatorTexts << QStringLiteral("N1DIText %1").arg(n);
    for (int i = 1; i <= students; ++i) c.students << student(a, QStringLiteral("Student %1").arg(i), 100 + i);
    return c;
}

using qt::pageBreaks;

// Word stores the font size in half points, so a w:sz of 24 is 12 points. A run without a size
// gives 0 and fails the comparison.
double sizeOf(const QDomElement& run) { return qt::attribute(run, QStringLiteral("w:rPr/w:sz")).toDouble() / 2; }

// The body's paragraphs and tables in order: a table as "<table>", a page
// break as "<break>" (with the text of its paragraph before it).
QStringList outline(const QDomElement& body) {
    QStringList out;
    for (QDomElement e = body.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.tagName() == QStringLiteral("w:tbl")) {
            out << QStringLiteral("<table>");
        } else if (e.tagName() == QStringLiteral("w:p")) {
            // A paragraph holding text and a break gives two entries, one holding just the break
            // gives "<break>" alone, and an empty one without a break gives an empty string. This
            // is what lets the tests count blank lines exactly.
            const bool br = !qt::descendants(e, QStringLiteral("w:br")).isEmpty();
            if (!br || !qt::textOf(e).isEmpty()) out << qt::textOf(e);
            if (br) out << QStringLiteral("<break>");
        }
    }
    return out;
}

class SheetPrintoutTest : public ::testing::TestWithParam<PrintCase> {
protected:
    const SheetArea& area() const { return sheetArea(GetParam().id); }
};

// Prints one student and compares the whole body in order, then the fonts, then the tables cell by
// cell. The expected cells come from the same student function that fed the print, so the two
// cannot drift apart.
TEST_P(SheetPrintoutTest, OneStudentsSheetHasItsHeaderBlocksRowsAndEnding) {
    const PrintCase& c = GetParam();
    const SheetArea& a = area();
    documents::WordReportWriter w;
    writeSheetPrintout(w, c.id, SheetRun::OneStudent, content(a, 1));
    const qt::Docx d = qt::finish(w);
    QStringList lines = outline(d.body());
    // Stops here if the document is too short, so that the header comparison below has its nine
    // lines.
    ASSERT_GE(lines.size(), 9);
    EXPECT_EQ(lines.mid(0, 9), QStringList({"Green Valley School", "Main Road", "", "Town 123", "",
                                            "Name: Student 1    Class: 7-A    Roll No: 1    Adm. No: 101    Session: "
                                            "2024-25",
                                            "", QString::fromLatin1(c.title), ""}));
    // Heading, table, its empty lines, (a page break), ... the ending last.
    QStringList expected;
    for (size_t b = 0; b < c.headings.size(); ++b) {
        expected << QString::fromUtf8(c.headings[b]) << QStringLiteral("<table>");
        for (int e = 0; e < c.emptyLinesAfter[b]; ++e) expected << QString();
        // b counts from 0, so the long life-skills sheet breaks after its third and seventh
        // tables, the two inner breaks given in its case.
        if (c.id == AreaId::LifeSkills68 && (b == 2 || b == 6)) expected << QStringLiteral("<break>");
    }
    // For the sheet without an end line this adds an empty string, the bare paragraph that follows
    // the last table's blank lines.
    expected << QString::fromLatin1(c.ending);
    EXPECT_EQ(lines.mid(9), expected);
    EXPECT_EQ(pageBreaks(d.body()), c.innerBreaks);

    // Fonts: the name at its size, everything from the addresses on at the other; bold where a person expects it.
    const QList<QDomElement> runs = qt::textRuns(d.body());
    ASSERT_FALSE(runs.isEmpty());
    EXPECT_EQ(sizeOf(runs.first()), c.nameSize);
    EXPECT_TRUE(qt::isBold(runs.first()));
    // Starts at 1 because the first run is the school's name, which may have another size.
    for (int i = 1; i < runs.size(); ++i) EXPECT_EQ(sizeOf(runs[i]), c.addressSize) << qt::textOf(runs[i]).toStdString();
    QStringList bold, plain;
    // Sorts each run's text by weight. Name and number are looked up without their labels, so they
    // must be runs of their own, bold beside plain labels.
    for (const QDomElement& r : runs) (qt::isBold(r) ? bold : plain) << qt::textOf(r);
    EXPECT_TRUE(bold.contains("Student 1") && bold.contains("101") && bold.contains("Main Road"));
    EXPECT_TRUE(plain.contains("    Session: 2024-25") && plain.contains("Descriptive Indicator"));
    EXPECT_TRUE(bold.contains(QString::fromUtf8(c.headings.front())));
    // An empty end line has no text to look for among the runs.
    if (*c.ending) {
        EXPECT_TRUE(plain.contains(QString::fromLatin1(c.ending)));
    }

    // Every table: the header row, each row's text beside the cell as it stands.
    const QList<QDomElement> tables = qt::children(d.body(), QStringLiteral("w:tbl"));
    ASSERT_EQ(tables.size(), int(c.headings.size()));
    // Rebuilt with the admission number used for the first printed student. The name is left out
    // because just the cells are compared.
    const SheetStudent s = student(a, QString(), 101);
    for (int t = 0; t < tables.size(); ++t) {
        // The co-curricular sheet leaves out blocks without an average, so its two tables stand
        // for blocks 1 and 3; elsewhere table t is block t + 1.
        const int block = c.id == AreaId::CoCurricular ? (t == 0 ? 1 : 3) : t + 1;
        EXPECT_EQ(qt::children(tables[t], QStringLiteral("w:tr")).size(), a.cellsPerBlock() + 1);
        EXPECT_EQ(qt::textOf(qt::cellOf(tables[t], 1, 1)), "Descriptive Indicator");
        EXPECT_EQ(qt::textOf(qt::cellOf(tables[t], 1, 2)), "Marks");
        // Row r of a block stands in table row r + 1, below the header. markCell counts from 1,
        // hence the - 1 for the list.
        for (int r = 1; r <= a.cellsPerBlock(); ++r)
            EXPECT_EQ(qt::textOf(qt::cellOf(tables[t], r + 1, 2)), s.cells[a.markCell(block, r) - 1]) << t << r;
        EXPECT_EQ(qt::attribute(qt::cellOf(tables[t], 3, 1), QStringLiteral("w:p/w:pPr/w:jc")), "left");
        EXPECT_EQ(qt::attribute(qt::cellOf(tables[t], 3, 2), QStringLiteral("w:p/w:pPr/w:jc")), "center");
    }
    // Table row 2 is the first mark, where the fixture put a "9"; row 3 is the second one, which
    // it emptied.
    EXPECT_EQ(qt::textOf(qt::cellOf(tables[0], 2, 2)), "9") << "a stored mark above 5 prints as stored";
    EXPECT_EQ(qt::textOf(qt::cellOf(tables[0], 3, 2)), "");
    for (const auto& [block, row, text] : c.rows) {
        // Turns the block number of the case into a table index. A co-curricular block that is not
        // printed gives -1, which the next line catches before it is used as an index.
        const int t = c.id == AreaId::CoCurricular ? (block == 1 ? 0 : block == 3 ? 1 : -1) : block - 1;
        ASSERT_GE(t, 0);
        EXPECT_EQ(qt::textOf(qt::cellOf(tables[t], row, 1)), QString::fromUtf8(text)) << block << " " << row;
    }
}

// Prints classes of several sizes and checks the breaks, the number of sheets and what follows
// each sheet's last table. Sizes that fill a page exactly matter most, as a break after the last
// sheet would leave an empty page.
TEST_P(SheetPrintoutTest, TheWholeClassBreaksPagesAsTheAreaGroupsItsSheetsAndNeverEndsOnAnEmptyPage) {
    const PrintCase& c = GetParam();
    for (int students : {1, 2, 3, 5}) {
        documents::WordReportWriter w;
        writeSheetPrintout(w, c.id, SheetRun::WholeClass, content(area(), students));
        const qt::Docx d = qt::finish(w);
        // Whole-number division: five students at two to a page give (5 - 1) / 2 = 2 breaks, and
        // two students give 0. At one to a page five students give 4.
        const int between = (students - 1) / c.sheetsPerPage;
        // Breaks inside a sheet come once for each student. The long life-skills sheet for five
        // students has 2 * 5 + 4 = 14.
        EXPECT_EQ(pageBreaks(d.body()), c.innerBreaks * students + between) << students;
        const QStringList lines = outline(d.body());
        EXPECT_NE(lines.last(), QStringLiteral("<break>")) << students;
        int names = 0;
        // The school's name opens each sheet, so counting it counts the sheets.
        for (const QString& l : lines) names += l == QStringLiteral("Green Valley School");
        EXPECT_EQ(names, students);
        // Looks for the last student. arg replaces each %1 at once, so student 5 reads roll 5 and
        // admission number 105; this works for single digits, which the class sizes above keep to.
        EXPECT_TRUE(lines.contains(QStringLiteral("Name: Student %1    Class: 7-A    Roll No: %1    Adm. No: 10%1    "
                                                  "Session: 2024-25")
                                       .arg(students)));
        // Two to a page, the work-education sheets go without their heading and the health sheets without their end line.
        EXPECT_EQ(lines.count(QString::fromUtf8(c.headings.front())), c.id == AreaId::WorkEducation ? 0 : students);
        if (*c.ending) {
            EXPECT_EQ(lines.count(QString::fromLatin1(c.ending)), c.id == AreaId::Health ? 0 : students);
        }
        // From each sheet's last table to the next sheet: its empty lines, the end line it keeps, its page break.
        const QString ending = c.id == AreaId::Health ? QString() : QString::fromLatin1(c.ending);
        // The school's name marks where a sheet begins; the loop cuts the outline from one such
        // line to the next.
        qsizetype start = lines.indexOf(QStringLiteral("Green Valley School"));
        for (int k = 1; k <= students; ++k) {
            // Searching from start + 1 skips the sheet's own first line. The last sheet has no
            // successor and runs to the end of the outline.
            const qsizetype next = k < students ? lines.indexOf(QStringLiteral("Green Valley School"), start + 1)
                                                : lines.size();
            // indexOf gives -1 when a sheet is missing, and the test must stop before cutting a
            // slice with it.
            ASSERT_GT(next, start) << students << " " << k;
            const QStringList sheet = lines.mid(start, next - start);
            QStringList expected(c.classMarks, QString());
            // A sheet without an end line adds nothing here unless it is the last. Work education
            // with three students gives two blank lines, then two blank lines and a break, then
            // three blank lines.
            if (!ending.isEmpty() || k == students) expected << ending;  // the paragraph the cursor stands in
            // The break follows the last sheet of a full page, and the very last sheet is left out
            // so that the document does not end on one.
            if (k < students && k % c.sheetsPerPage == 0) expected << QStringLiteral("<break>");
            // Takes what stands after the sheet's last table; breaks between its earlier tables
            // were covered by the total above.
            EXPECT_EQ(sheet.mid(sheet.lastIndexOf(QStringLiteral("<table>")) + 1), expected) << students << " " << k;
            start = next;
        }
        int breaksOnEndLine = 0;  // no paragraph mark between the end line and its page break
        for (const QDomElement& p : qt::children(d.body(), QStringLiteral("w:p")))
            breaksOnEndLine += !ending.isEmpty() && qt::textOf(p) == ending &&
                               !qt::descendants(p, QStringLiteral("w:br")).isEmpty();
        // Each break between pages must sit in the paragraph of the end line itself, as a
        // paragraph of its own could spill onto an extra page. Sheets without an end line have
        // none to count.
        EXPECT_EQ(breaksOnEndLine, ending.isEmpty() ? 0 : between) << students;
    }
}

// The case is named after the area's form. GoogleTest demands unique names, so an area can stand
// in the table once.
INSTANTIATE_TEST_SUITE_P(Areas, SheetPrintoutTest, ::testing::ValuesIn(kPrintCases),
                         [](const ::testing::TestParamInfo<PrintCase>& i) {
                             return std::string(sheetArea(i.param.id).form.toLatin1().constData());
                         });

struct WindowCase {
    AreaId id;
    const char* cls;
    // Object names of the buttons, which are not the same in all windows: Form29 prints one
    // student with Command5 and the class with Command1, the other windows the other way round.
    const char* print;
    const char* printAll;
    // Returns a new window that the caller owns; SetUp hands it to a unique_ptr at once.
    std::function<CoScholasticSheet*()> make;
};

// Wraps the construction in a function because the table below is built at program start, when no
// QApplication exists yet and a widget cannot be created.
template <class F>
std::function<CoScholasticSheet*()> maker() {
    return [] { return new F; };
}

void PrintTo(const WindowCase& c, std::ostream* os) { *os << sheetArea(c.id).form.toStdString(); }

const WindowCase kWindowCases[] = {
    {AreaId::LifeSkills68, "7-A", "Command5", "Command1", maker<Form29>()},
    {AreaId::LifeSkills910, "9-A", "Command1", "Command5", maker<Form6>()},
    {AreaId::WorkEducation, "7-A", "Command1", "Command5", maker<Form30>()},
    {AreaId::Arts, "9-A", "Command1", "Command5", maker<Form31>()},
    {AreaId::Attitude, "7-A", "Command1", "Command5", maker<Form32>()},
    {AreaId::ValueSystem, "9-A", "Command1", "Command5", maker<Form33>()},
    {AreaId::CoCurricular, "7-A", "Command1", "Command5", maker<Form34>()},
    {AreaId::Health, "9-A", "Command1", "Command5", maker<Form35>()},
};

// MarksTest is already a GoogleTest fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class SheetPrintWindowTest : public marks::testing::MarksTest, public ::testing::WithParamInterface<WindowCase> {
protected:
    // The stored values must be in place before the class is loaded at the end, because the window
    // shows what it read then. Rolls 3, 7 and 8 give the order Asha, Bela, Chand.
    void SetUp() override {
        const QString cls = QString::fromLatin1(GetParam().cls);
        addStudent(QStringLiteral("Asha"), cls, 101, 3);
        addStudent(QStringLiteral("Bela"), cls, 102, 7);
        addStudent(QStringLiteral("Chand"), cls, 103, 8);
        // Every block's average above 0, so that the co-curricular sheet prints its blocks too.
        for (int adm : {101, 102, 103})
            for (int b = 1; b <= area().blocks; ++b) setStored(adm, area().averageCell(b), "2.5");
        // Bela's first mark lies above what the marks go up to. The tests follow it through both
        // prints and expect it neither changed on paper nor emptied in the table.
        setStored(102, 1, "9");  // written outside the window
        form.reset(GetParam().make());
        showActive(form.get());
        typeInto(form.get(), "Combo1", cls);
        click(form.get(), "Command6");
    }
    const SheetArea& area() const { return sheetArea(GetParam().id); }
    QLineEdit* cell(int index) { return form->findChild<QLineEdit*>(QStringLiteral("Text1(%1)").arg(index)); }
    // Hides the fixture's function of the same name, hence the qualified call; it takes the cell's
    // number and finds table and column through the area.
    QString stored(int admNo, int cellIndex) {
        return MarksTest::stored(area().table.toLatin1().constData(), admNo, area().cellColumn(cellIndex)).toString();
    }
    // Table and column names cannot be bound as SQL parameters, so they are put into the text,
    // while the value and the admission number are bound. A failed ASSERT leaves this helper but
    // not the test that called it.
    void setStored(int admNo, int cellIndex, const char* text) {
        ASSERT_TRUE(db.db().exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE AdmNo = ?")
                                     .arg(area().table, area().cellColumn(cellIndex)),
                                 {QString::fromLatin1(text), admNo}));
    }
    void next() { QTest::mouseClick(get<QToolButton>(form.get(), "Next"), Qt::LeftButton); }
    void typeCell(int index, const QString& text) {
        typeKeys(form.get(), QStringLiteral("Text1(%1)").arg(index).toLatin1().constData(), text);
    }
    qt::Docx last() {
        // An empty document is returned when nothing was printed, so the checks that follow fail
        // instead of reading past the vector.
        if (documents->documents.empty()) return {};
        qt::expectValid(documents->documents.back().bytes);
        qt::keepForLooking(documents->documents.back().bytes, documents->documents.back().fileName);
        return qt::readDocx(documents->documents.back().bytes).value_or(qt::Docx{});
    }
    // The name line separates its parts by four spaces, so the first section is, for example,
    // "Name: Bela". The result lists the printed students in order.
    QStringList studentLines(const qt::Docx& d) {
        QStringList out;
        for (const QString& p : qt::paragraphTexts(d.body()))
            if (p.startsWith(QStringLiteral("Name: "))) out << p.section(QStringLiteral("    "), 0, 0);
        return out;
    }

    std::unique_ptr<CoScholasticSheet> form;
};

// Prints Bela alone and then the whole class, each time with a mark typed but not saved. Both
// prints must store that mark first, and apart from it leave the stored cells as they were.
TEST_P(SheetPrintWindowTest, PrintWritesTheShownStudentAndPrintAllTheClassFromTheFirstWritingNothingElse) {
    const WindowCase& c = GetParam();
    const SheetArea& a = area();
    next();
    typeCell(2, QStringLiteral("4"));  // Bela's pending edit
    click(form.get(), c.print);
    EXPECT_TRUE(sink.shown().isEmpty()) << texts().join(u'|').toStdString();
    ASSERT_EQ(documents->documents.size(), 1u);
    EXPECT_TRUE(documents->documents.back().fileName.endsWith(QStringLiteral(" - Bela.docx")));
    qt::Docx d = last();
    EXPECT_EQ(studentLines(d), QStringList({"Name: Bela"}));
    QList<QDomElement> tables = qt::children(d.body(), QStringLiteral("w:tbl"));
    ASSERT_FALSE(tables.isEmpty());
    EXPECT_EQ(qt::textOf(qt::cellOf(tables[0], 2, 2)), "9") << "a stored mark above 5 prints as stored";
    EXPECT_EQ(qt::textOf(qt::cellOf(tables[0], 3, 2)), "4");
    // Within block 1 a cell's table row is its number plus 1 for the header, and the same holds
    // for the average.
    EXPECT_EQ(qt::textOf(qt::cellOf(tables[0], a.averageCell(1) + 1, 2)), "2.5");
    EXPECT_EQ(cell(75)->text(), "Bela") << "Print moves nothing";
    EXPECT_EQ(stored(102, 2), "4") << "the pending edit is written first";

    // Moves on to Chand, so Print All starts from the last student and still has to begin with
    // Asha.
    next();
    typeCell(3, QStringLiteral("2"));  // Chand's pending edit
    click(form.get(), c.printAll);
    EXPECT_TRUE(sink.shown().isEmpty()) << "no mark check while the class is walked";
    ASSERT_EQ(documents->documents.size(), 2u);
    EXPECT_TRUE(documents->documents.back().fileName.endsWith(QStringLiteral(" - %1.docx").arg(c.cls)));
    d = last();
    EXPECT_EQ(studentLines(d), QStringList({"Name: Asha", "Name: Bela", "Name: Chand"}));
    tables = qt::children(d.body(), QStringLiteral("w:tbl"));
    // SetUp gave all blocks an average above 0, so the co-curricular sheet also prints its full
    // number of tables for each of the three students.
    ASSERT_EQ(tables.size(), 3 * a.blocks);
    // Each student takes a.blocks tables, so this index is Bela's first table and twice that is
    // Chand's, where row 4 holds the third mark.
    EXPECT_EQ(qt::textOf(qt::cellOf(tables[a.blocks], 2, 2)), "9");
    EXPECT_EQ(qt::textOf(qt::cellOf(tables[2 * a.blocks], 4, 2)), "2");
    EXPECT_EQ(cell(75)->text(), "Asha") << "the window stands on the first student";
    EXPECT_EQ(stored(102, 1), "9") << "the print empties no stored mark";
    EXPECT_EQ(stored(103, 3), "2");
    // Asha's first mark was never set; walking past her must not have written anything into it.
    EXPECT_EQ(stored(101, 1), "");
}

// A print has to store the pending mark before it makes a document. When that write fails, both
// buttons must stop, say so and stay on Bela with her typed mark.
TEST_P(SheetPrintWindowTest, APendingEditThatCannotBeWrittenIsSaidAndNothingIsPrinted) {
    next();
    // Installed after SetUp, whose own UPDATE statements it would have refused, and after the move
    // to Bela.
    ASSERT_TRUE(db.db().exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON %1 "
                                            "BEGIN SELECT RAISE(ABORT, 'no'); END")
                                 .arg(area().table)));
    typeCell(2, QStringLiteral("4"));  // Bela's pending edit
    // Both buttons are tried in the same window, so the second one meets the same unsaved mark and
    // must fail again and not treat it as already stored.
    for (const char* button : {GetParam().print, GetParam().printAll}) {
        // Drops the first button's message so that the exact comparison counts one message for
        // each click.
        sink.clear();
        click(form.get(), button);
        EXPECT_EQ(texts(), QStringList({texts::kRecordNotSaved})) << button;
        EXPECT_EQ(titles(), QStringList({texts::kAttention})) << button;
        EXPECT_TRUE(documents->documents.empty()) << button;
        EXPECT_EQ(cell(75)->text(), "Bela") << button;
        EXPECT_EQ(cell(2)->text(), "4") << "the typed mark stays on screen";
    }
    EXPECT_EQ(stored(102, 2), "");
}

// Runs both window tests for each area, named after its form like the sheet tests, so a failure
// points at the window concerned.
INSTANTIATE_TEST_SUITE_P(Areas, SheetPrintWindowTest, ::testing::ValuesIn(kWindowCases),
                         [](const ::testing::TestParamInfo<WindowCase>& i) {
                             return std::string(sheetArea(i.param.id).form.toLatin1().constData());
                         });

}  // namespace
}  // namespace quenlo::coscholastic
