// The slips of the secondary report window, printed through the window and
// read back from the document.
#include "reports/screens/report_window.h"

#include "data/app_paths.h"
#include "documents/docx_probe.h"
#include "marks/marks_fixture.h"

#include <QImage>
#include <QRadioButton>

namespace quenlo::reports {
namespace {

namespace qt = quenlo::testing;

class SlipsTest : public marks::testing::MarksTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(db.db().exec(QStringLiteral(
            "UPDATE Settings SET SchoolName = 'Green Valley School', SchoolAddress1 = 'Main Road', "
            "SchoolAddress2 = 'Hill Town', SchoolAddress3 = 'PIN 123456', SessionY = '2024-25', "
            "Principal = 'R. Sen', ExamIncharge = 'K. Pal'")));
        setClassDetail(QStringLiteral("6-A"), QStringLiteral("ClassTeacher"), QStringLiteral("M. Roy"));
        addStudent(QStringLiteral("Asha"), QStringLiteral("6-A"), 601, 1);
        addStudent(QStringLiteral("Bina"), QStringLiteral("6-A"), 602, 2);
        addStudent(QStringLiteral("Chandra"), QStringLiteral("6-A"), 603, 3);
        addStudent(QStringLiteral("Dev"), QStringLiteral("9-B"), 901, 1);
        form = std::make_unique<Form41>();
    }
    void go(const char* cls) {
        typeInto(form.get(), "Combo3", QString::fromLatin1(cls));
        click(form.get(), "Command13");
        ASSERT_TRUE(form->hasLoadedClass()) << cls;
    }
    void set(const char* table, int admNo, const QString& column, const QVariant& value) {
        ASSERT_TRUE(db.db().exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE AdmNo = ?")
                                     .arg(QString::fromLatin1(table), data::quoteIdentifier(column)),
                                 {value, admNo}));
    }
    // Prints with the button and reads the one document it made.
    qt::Docx print(const char* button, const QString& fileName) {
        const size_t before = documents->documents.size();
        click(form.get(), button);
        EXPECT_EQ(documents->documents.size(), before + 1) << button;
        if (documents->documents.size() != before + 1) return {};
        const auto& doc = documents->documents.back();
        EXPECT_EQ(doc.fileName, fileName);
        // Validated, and left under QUENLO_DOCX_OUT to be looked at.
        return qt::finish(*doc.model);
    }
    static QList<QDomElement> tables(const qt::Docx& d) { return qt::children(d.body(), QStringLiteral("w:tbl")); }
    // The number of top-level tables before each page break.
    static QList<int> tablesBeforeBreaks(const qt::Docx& d) {
        QList<int> out;
        int tablesSeen = 0;
        for (QDomElement e = d.body().firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
            if (e.tagName() == QLatin1String("w:tbl")) ++tablesSeen;
            if (e.tagName() == QLatin1String("w:p") && !qt::descendants(e, QStringLiteral("w:br")).isEmpty())
                out << tablesSeen;
        }
        return out;
    }
    static QStringList rowTexts(const QDomElement& table, int row, int columns) {
        QStringList out;
        for (int c = 1; c <= columns; ++c) out << qt::textOf(qt::cellOf(table, row, c));
        return out;
    }
    static QString bodyText(const qt::Docx& d) { return qt::paragraphTexts(d.body()).join(u'|'); }

    std::unique_ptr<Form41> form;
};

TEST_F(SlipsTest, TermSlipsStandTwoToALegalPageWithTheGradesOfTheUsedSubjects) {
    // Slot 3 is not used: its row is left out and the next subject takes its number.
    setClassDetail(QStringLiteral("6-A"), QStringLiteral("Subject3"), QStringLiteral("--"));
    const char* columns[] = {"FA1Sub4", "FA2Sub4Total", "SA1Sub4", "Sub4Term1"};
    const char* grades[] = {"A1", "B2", "C1", "B1"};
    for (int i = 0; i < 4; ++i) set("Grades", 602, QString::fromLatin1(columns[i]), QString::fromLatin1(grades[i]));
    set("Grades", 601, QStringLiteral("FA1Sub4"), QStringLiteral("E2"));
    go("6-A");
    const qt::Docx d = print("Command6", QStringLiteral("Grade Slip Term 1 - 6-A.docx"));

    const QDomElement size = qt::child(d.body(), QStringLiteral("w:sectPr/w:pgSz"));
    EXPECT_EQ(size.attribute(QStringLiteral("w:w")), "12240") << "Legal";
    EXPECT_EQ(size.attribute(QStringLiteral("w:h")), "20160");
    const QList<QDomElement> t = tables(d);
    ASSERT_EQ(t.size(), 9) << "header, grades and signatures for each of three slips";
    EXPECT_EQ(tablesBeforeBreaks(d), QList<int>({6})) << "a break after the second slip, none after the last";

    const QStringList header = qt::paragraphTexts(qt::cellOf(t[3], 1, 2));
    EXPECT_EQ(header, QStringList({"GREEN VALLEY SCHOOL", "Main Road", "Hill Town", "PIN 123456", "", "GRADE SLIP",
                                   "TERM - 1  [2024-25]"}));
    const QDomElement table = t[4];
    EXPECT_EQ(qt::children(table, QStringLiteral("w:tr")).size(), 5) << "heading and the four used subjects";
    EXPECT_EQ(rowTexts(table, 1, 6), QStringList({"S. No.", "Subjects", "FA-1", "FA-2", "SA-1", "Term-1"}));
    EXPECT_EQ(qt::attribute(qt::cellOf(table, 1, 1), QStringLiteral("w:tcPr/w:shd"), QStringLiteral("w:fill")), "00CCFF");
    for (const QDomElement& run : qt::textRuns(qt::cellOf(table, 1, 3))) EXPECT_TRUE(qt::isBold(run));
    EXPECT_EQ(rowTexts(table, 2, 2), QStringList({"1", "Hindi"}));
    EXPECT_EQ(rowTexts(table, 4, 6), QStringList({"3", "Soc. Sci.", "A1", "B2", "C1", "B1"})) << "Bina's own grades";
    EXPECT_EQ(qt::attribute(qt::cellOf(table, 4, 2), QStringLiteral("w:p/w:pPr/w:jc")), "left");
    EXPECT_EQ(qt::attribute(qt::cellOf(table, 4, 3), QStringLiteral("w:p/w:pPr/w:jc")), "center");
    EXPECT_EQ(qt::textOf(qt::cellOf(t[1], 4, 3)), "E2") << "Asha's";

    const QString text = bodyText(d);
    EXPECT_TRUE(text.contains(QStringLiteral("Student Name: Bina     Roll No: 2     Class: 6-A")));
    EXPECT_EQ(qt::paragraphTexts(qt::cellOf(t[5], 1, 1)), QStringList({"[M. Roy]", "Class Teacher"}));
    EXPECT_EQ(qt::paragraphTexts(qt::cellOf(t[5], 1, 2)), QStringList({"[K. Pal]", "Exam In-Charge"}));
    EXPECT_EQ(qt::paragraphTexts(qt::cellOf(t[5], 1, 3)), QStringList({"[R. Sen]", "Principal"}));
    EXPECT_TRUE(text.contains(QStringLiteral("[Grade Range: 91-100=A1, 81-90=A2, 71-80=B1, 61-70=B2, 51-60=C1, "
                                             "41-50=C2, 33-40=D, 20-32=E1, 0-20=E2]")));
}

TEST_F(SlipsTest, PageBreaksFollowEverySecondSlipButTheLast) {
    for (int students : {1, 2, 4, 5}) {
        SCOPED_TRACE(students);
        ASSERT_TRUE(db.db().exec(QStringLiteral("DELETE FROM StudentProfile WHERE ClassSec = '7-A'")));
        for (int i = 1; i <= students; ++i)
            ASSERT_TRUE(db.db().exec(QStringLiteral("INSERT INTO StudentProfile (StudentName, ClassSec, AdmNo, Roll) "
                                                    "VALUES (?, '7-A', ?, ?)"),
                                     {QStringLiteral("S%1").arg(i), 700 + i, i}));
        ASSERT_TRUE(db.db().exec(QStringLiteral("INSERT INTO Grades (StudentName, ClassSec, AdmNo, Roll) "
                                                "SELECT StudentName, ClassSec, AdmNo, Roll FROM StudentProfile "
                                                "WHERE ClassSec = '7-A' AND AdmNo NOT IN (SELECT AdmNo FROM Grades)")));
        go("7-A");
        const qt::Docx d = print("Command7", QStringLiteral("Mark Grade Slip FA-1 - 7-A.docx"));
        QList<int> expected;
        for (int slip = 2; slip < students; slip += 2) expected << 3 * slip;
        EXPECT_EQ(tablesBeforeBreaks(d), expected);
        EXPECT_EQ(tables(d).size(), 3 * students);
    }
}

TEST_F(SlipsTest, EachAssessmentPrintsItsOwnMarksAndGradesInBothForms) {
    const struct {
        const char* button;
        const char* key;
        const char* subtitle;
        const char* original;  // slot 2
        const char* result;
        const char* maximum;
        const char* conversion;
        int footerHalfPoints;
    } cases[] = {
        {"Command7", "FA-1", "[Formative Assessment  - 1] [2024-25]", "FA1Sub2Total", "FA1Sub2", "FA1MM", "FA1Conv", 17},
        {"Command8", "FA-2", "[Formative Assessment  - 2] [2024-25]", "FA2Sub2Total", "FA2Sub2Total", "FA2MM", "FA2Conv", 17},
        {"Command9", "FA-3", "[Formative Assessment  - 3] [2024-25]", "FA3Sub2Total", "FA3Sub2", "FA3MM", "FA3Conv", 17},
        {"Command10", "FA-4", "[Formative Assessment  - 4] [2024-25]", "FA4Sub2Total", "FA4Sub2Total", "FA4MM", "FA4Conv", 20},
        {"Command11", "SA-1", "[Summative Assessment - 1]  [2024-25]", "SA1Sub2", "SA1Sub2", "SA1MM", "SA1Conv", 17},
        {"Command12", "SA-2", "[Summative Assessment - 2] [2024-25]", "SA2Sub2", "SA2Sub2", "SA2MM", "SA2Conv", 17},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        setClassDetail(QStringLiteral("6-A"), QString::fromLatin1(c.maximum), 20);
        setClassDetail(QStringLiteral("6-A"), QString::fromLatin1(c.conversion), 100);
        set("OriginalMarks", 602, QString::fromLatin1(c.original), 17.5);
        set("ConvertedMarks", 602, QString::fromLatin1(c.result), 88);
        set("Grades", 602, QString::fromLatin1(c.result), QStringLiteral("A2"));
        go("6-A");
        const QString name = QStringLiteral("Mark Grade Slip %1 - 6-A.docx").arg(QString::fromLatin1(c.key));
        const qt::Docx grades = print(c.button, name);
        QList<QDomElement> t = tables(grades);
        ASSERT_EQ(t.size(), 9);
        EXPECT_EQ(qt::paragraphTexts(qt::cellOf(t[3], 1, 2)).mid(5),
                  QStringList({"MARK / GRADE SLIP", QString::fromLatin1(c.subtitle)}));
        EXPECT_EQ(rowTexts(t[4], 1, 3), QStringList({"S. No.", "Subjects", "Grades"}));
        EXPECT_EQ(rowTexts(t[4], 3, 3), QStringList({"2", "English", "A2"}));
        EXPECT_EQ(rowTexts(t[1], 3, 3), QStringList({"2", "English", ""})) << "Asha has no grade";

        get<QRadioButton>(form.get(), "Option4")->click();
        const qt::Docx marks = print(c.button, name);
        t = tables(marks);
        ASSERT_EQ(t.size(), 9);
        EXPECT_EQ(qt::paragraphTexts(qt::cellOf(t[4], 1, 3)), QStringList({"Original Marks", "[MM = 20]"}));
        EXPECT_EQ(qt::paragraphTexts(qt::cellOf(t[4], 1, 4)), QStringList({"Converted Marks", "[MM = 100]"}));
        for (const QDomElement& run : qt::textRuns(qt::cellOf(t[4], 1, 4))) EXPECT_TRUE(qt::isBold(run));
        EXPECT_EQ(rowTexts(t[4], 3, 5), QStringList({"2", "English", "17.5", "88", "A2"}));
        for (const QDomElement& run : qt::textRuns(qt::cellOf(t[4], 3, 3))) EXPECT_FALSE(qt::isBold(run));
        EXPECT_EQ(qt::children(t[4], QStringLiteral("w:tr")).size(), 6) << "the class's five subjects";

        // The footer line's size: the grade range is the last text before the next slip's header.
        QDomElement footer;
        for (QDomElement e = t[5].nextSiblingElement(); !e.isNull() && e.tagName() == QLatin1String("w:p");
             e = e.nextSiblingElement())
            if (qt::textOf(e).startsWith(QStringLiteral("[Grade Range"))) footer = e;
        ASSERT_FALSE(footer.isNull());
        EXPECT_EQ(qt::attribute(qt::textRuns(footer).first(), QStringLiteral("w:rPr/w:sz")),
                  QString::number(c.footerHalfPoints));
    }
}

TEST_F(SlipsTest, AMissingPhotoLeavesItsCellEmptyAndTheSlipIsMade) {
    QImage photo(60, 80, QImage::Format_RGB32);
    photo.fill(Qt::darkGreen);
    ASSERT_TRUE(photo.save(paths::studentPhotoFile(602), "JPG"));
    go("6-A");
    const qt::Docx d = print("Command6", QStringLiteral("Grade Slip Term 1 - 6-A.docx"));
    const QList<QDomElement> t = tables(d);
    ASSERT_EQ(t.size(), 9);
    EXPECT_TRUE(qt::descendants(qt::cellOf(t[0], 1, 3), QStringLiteral("w:drawing")).isEmpty());
    EXPECT_EQ(qt::textOf(qt::cellOf(t[0], 1, 3)), "") << "no placeholder text";
    EXPECT_EQ(qt::descendants(qt::cellOf(t[3], 1, 3), QStringLiteral("w:drawing")).size(), 1);
}

TEST_F(SlipsTest, ClassesNineAndTenPrintTheirUpscaledGrades) {
    set("Grades", 901, QStringLiteral("SA1Sub1"), QStringLiteral("B1"));
    set("UpscaledGrades", 901, QStringLiteral("SA1Sub1"), QStringLiteral("A2*"));
    go("9-B");
    const qt::Docx d = print("Command11", QStringLiteral("Mark Grade Slip SA-1 - 9-B.docx"));
    EXPECT_EQ(rowTexts(tables(d)[1], 2, 3), QStringList({"1", "Hindi", "A2*"}));
}

TEST_F(SlipsTest, TheBlankMarkSlipListsTheClassWithAnEmptyMarksColumn) {
    go("6-A");
    const qt::Docx d = print("Command5", QStringLiteral("Blank Mark Slip - 6-A.docx"));
    const QDomElement size = qt::child(d.body(), QStringLiteral("w:sectPr/w:pgSz"));
    EXPECT_EQ(size.attribute(QStringLiteral("w:h")), "16838") << "A4";
    const QStringList text = qt::paragraphTexts(d.body());
    EXPECT_EQ(text.mid(0, 6), QStringList({"Green Valley School", "Main Road", "Hill Town", "PIN 123456", "",
                                           "Name of Exam:...........................        Subject: "
                                           "....................      Max. Marks:........"}));
    EXPECT_EQ(text.last(), "Name of Sub. Teacher: .................................           "
                           "Signature:......................");
    const QList<QDomElement> t = tables(d);
    ASSERT_EQ(t.size(), 1);
    EXPECT_EQ(qt::children(t[0], QStringLiteral("w:tr")).size(), 4);
    EXPECT_EQ(rowTexts(t[0], 1, 4), QStringList({"Roll", "Adm. No.", "Student Name", "Marks"}));
    EXPECT_EQ(rowTexts(t[0], 2, 4), QStringList({"1", "601", "Asha", ""}));
    EXPECT_EQ(rowTexts(t[0], 4, 4), QStringList({"3", "603", "Chandra", ""}));
    EXPECT_EQ(qt::attribute(qt::cellOf(t[0], 1, 3), QStringLiteral("w:p/w:pPr/w:jc")), "left");
    EXPECT_EQ(qt::attribute(qt::cellOf(t[0], 2, 1), QStringLiteral("w:p/w:pPr/w:jc")), "center");
}

TEST_F(SlipsTest, ASlipThatCannotBeMadeOrWrittenSaysSo) {
    go("6-A");
    documents->refuse = true;
    click(form.get(), "Command6");
    EXPECT_EQ(texts(), QStringList({"The document could not be written."}));
    EXPECT_EQ(titles(), QStringList({"Attention"}));
    documents->refuse = false;
    sink.clear();
    ASSERT_TRUE(db.db().exec(QStringLiteral("DELETE FROM ConvertedMarks WHERE AdmNo = 602")));
    go("6-A");
    click(form.get(), "Command8");
    EXPECT_TRUE(sink.shown().isEmpty()) << "grades only need no converted marks";
    get<QRadioButton>(form.get(), "Option4")->click();
    const size_t before = documents->documents.size();
    click(form.get(), "Command8");
    EXPECT_EQ(documents->documents.size(), before) << "nothing is built";
    EXPECT_EQ(texts(), QStringList({"The student Bina has no row in ConvertedMarks. Nothing was printed."}));
}

}  // namespace
}  // namespace quenlo::reports
