/*
 * Loads a class straight from the test database, without the window, and checks the rows, grades
 * and lookups of the result. A load either gives a class or a reason, and the reason's text
 * decides the title of the message shown for it. The tests change table rows first and load
 * afterwards, because a loaded class keeps what was read; a later change needs a new load to be
 * seen.
 */
#include "reports/secondary_class.h"

#include "marks/marks_fixture.h"
#include "reports/reports_texts.h"

namespace quenlo::reports {
namespace {

class SecondaryClassTest : public marks::testing::MarksTest {
protected:
    void SetUp() override {
        // Roll and admission number run against each other for the first two students, so the
        // order 602, 601, 603 can only come from the roll.
        addStudent(QStringLiteral("Asha"), QStringLiteral("6-A"), 602, 1);
        addStudent(QStringLiteral("Bina"), QStringLiteral("6-A"), 601, 2);
        addStudent(QStringLiteral("Chandra"), QStringLiteral("6-A"), 603, 3);
        addStudent(QStringLiteral("Dev"), QStringLiteral("9-B"), 901, 1);
    }
    // The table and column names are put into the statement text, the column quoted, because SQL
    // can bind only values. An UPDATE that matches no row is no error in SQL, so the admission
    // number must be one added in SetUp.
    void set(const char* table, int admNo, const char* column, const QVariant& value) {
        ASSERT_TRUE(db.db().exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE AdmNo = ?")
                                     .arg(QString::fromLatin1(table), data::quoteIdentifier(QString::fromLatin1(column))),
                                 {value, admNo}));
    }
    data::Result<SecondaryClass> load(const QString& cls) { return loadSecondaryClass(db.db(), cls); }
};

TEST_F(SecondaryClassTest, EachStudentGetsHisOwnRowOfEveryTableInClassRowOrder) {
    set("OriginalMarks", 601, "FA1Sub1Total", 17);
    set("ConvertedMarks", 603, "FA1Sub1", 85);
    set("FinalGrade", 602, "MiscSub1T1", 40);
    set("Grades", 601, "FA1Sub1", QStringLiteral("A2"));
    // A missing row must not shift the others onto the wrong students.
    ASSERT_TRUE(db.db().exec(QStringLiteral("DELETE FROM Grades WHERE AdmNo = 602")));

    // Typed in lower case on purpose: the class is found all the same and reports its name as
    // "6-A".
    const auto cls = load(QStringLiteral("6-a"));
    ASSERT_TRUE(cls) << cls.reason().toStdString();
    EXPECT_EQ(cls->className, "6-A");
    EXPECT_EQ(cls->classNumber, 6);
    EXPECT_EQ(cls->gradeTable(), "Grades");
    ASSERT_EQ(cls->students.size(), 3);
    QList<qint64> order;
    for (const SecondaryStudent& s : cls->students) order << s.admNo;
    EXPECT_EQ(order, QList<qint64>({602, 601, 603})) << "roll, then admission number";

    const SecondaryStudent& asha = cls->students[0];
    const SecondaryStudent& bina = cls->students[1];
    const SecondaryStudent& chandra = cls->students[2];
    EXPECT_EQ(asha.name(), "Asha");
    EXPECT_EQ(bina.roll(), "2");
    EXPECT_EQ(chandra.classSec(), "6-A");
    // The column is asked for in lower case although it was written as FA1Sub1Total; the lookup
    // ignores case.
    EXPECT_EQ(bina.originalMarks.text(QStringLiteral("fa1sub1total")), "17");
    EXPECT_EQ(chandra.convertedMarks.text(QStringLiteral("FA1Sub1")), "85");
    EXPECT_EQ(asha.finalGrade.text(QStringLiteral("MiscSub1T1")), "40");
    EXPECT_EQ(bina.grades.text(QStringLiteral("FA1Sub1")), "A2");
    EXPECT_FALSE(asha.grades.exists());
    EXPECT_TRUE(chandra.grades.exists());
    // Compares addresses: the result points into cls->students, so it is valid only as long as cls
    // is.
    EXPECT_EQ(cls->firstWithoutRow(StudentTable::Grades), &asha);
    EXPECT_EQ(cls->firstWithoutRow(StudentTable::FinalGrade), nullptr);
    EXPECT_EQ(cls->student(603), &chandra);
    // 901 exists in the database but belongs to 9-B, and the lookup covers the loaded class only.
    EXPECT_EQ(cls->student(901), nullptr);
}

TEST_F(SecondaryClassTest, ClassesNineAndTenPrintTheUpscaledGrades) {
    set("Grades", 901, "Sub1Overall", QStringLiteral("B1"));
    set("UpscaledGrades", 901, "Sub1Overall", QStringLiteral("A2*"));
    const auto cls = load(QStringLiteral("9-B"));
    ASSERT_TRUE(cls);
    EXPECT_TRUE(cls->upscaled());
    EXPECT_EQ(cls->gradeTable(), "UpscaledGrades");
    EXPECT_EQ(cls->students[0].grades.text(QStringLiteral("Sub1Overall")), "A2*");
}

TEST_F(SecondaryClassTest, ClassesItDoesNotPrintForAreRefusedWithTheWindowsMessage) {
    addStudent(QStringLiteral("Eka"), QStringLiteral("5-A"), 501, 1);
    addStudent(QStringLiteral("Fara"), QStringLiteral("8-A"), 801, 1);
    // 8-A keeps its student but loses its grades, which is refused just like a class with nobody
    // in it.
    ASSERT_TRUE(db.db().exec(QStringLiteral("DELETE FROM Grades WHERE ClassSec = '8-A'")));
    // The refusals have different grounds: 5-A has a student but is not served, "6" lacks a
    // section, and 7-A and 11-A have no students here.
    for (const char* typed : {"5-A", "7-A", "", "6", "8-A", "11-A"}) {
        const auto cls = load(QString::fromLatin1(typed));
        EXPECT_FALSE(cls) << typed;
        EXPECT_EQ(cls.reason(), noStudentsText(QString::fromLatin1(typed))) << typed;
        EXPECT_EQ(refusalTitle(cls.reason()), "Information");
    }
    EXPECT_EQ(refusalTitle(QString::fromLatin1(kClassReadFailedText)), "Attention");
}

TEST_F(SecondaryClassTest, StudentsAreFoundByNameOnlyWhenTheNameIsTheirsAlone) {
    // Differs from "Asha" only in case, so under a lookup that ignores case the name now belongs
    // to two students.
    addStudent(QStringLiteral("asha"), QStringLiteral("6-A"), 604, 4);
    const auto cls = load(QStringLiteral("6-A"));
    ASSERT_TRUE(cls);
    EXPECT_EQ(cls->studentNamed(QStringLiteral("bina")), 601);
    EXPECT_EQ(cls->studentNamed(QStringLiteral("ASHA")), std::nullopt) << "two carry it";
    EXPECT_EQ(cls->studentNamed(QStringLiteral("Bina ")), std::nullopt) << "nothing is trimmed";
    EXPECT_EQ(cls->studentNamed(QString()), std::nullopt);
}

TEST_F(SecondaryClassTest, GradeGradePointAndGradeRangeComeFromTheLoadedScale) {
    // Makes two ranges touch at 20 and stores one grade in lower case, to fix what happens at a
    // shared limit and with an unusual scale.
    ASSERT_TRUE(db.db().exec(QStringLiteral("UPDATE Settings1 SET \"9P9Min\" = 0, \"9P9Max\" = 20, "
                                            "\"9P8Min\" = 20, \"9P8Max\" = 32, \"9P3Grade\" = 'b1'")));
    const auto cls = load(QStringLiteral("6-A"));
    ASSERT_TRUE(cls);
    const struct {
        qint16 marks;
        // 20 lies in both 0-20 and 20-32 and gives E2, while marks outside the scale, 101 and -1,
        // give an empty grade.
        const char* grade;
    } grades[] = {{95, "A1"}, {0, "E2"}, {20, "E2"}, {101, ""}, {-1, ""}};
    for (const auto& g : grades) EXPECT_EQ(cls->grade(g.marks), QString::fromLatin1(g.grade)) << g.marks;
    const struct {
        // "a1" gives 10, so the case of the argument does not matter. The scale's own 'b1' is
        // matched by neither "B1" nor "b1", and both give 0, as do unknown and empty grades.
        const char* grade;
        qint16 point;
    } points[] = {{"a1", 10}, {"A2", 9}, {"--", 0}, {"B1", 0}, {"b1", 0}, {"Z", 0}, {"", 0}};
    for (const auto& p : points) EXPECT_EQ(cls->makeGP(QString::fromLatin1(p.grade)), p.point) << p.grade;
    EXPECT_EQ(cls->gradeRangeText(),
              QStringLiteral("[Grade Range: 91-100=A1, 81-90=A2, 71-80=b1, 61-70=B2, 51-60=C1, 41-50=C2, 33-40=D, "
                             "20-32=E1, 0-20=E2]"));
    // NULL limits and grades come out as empty text, so the first range reads "-100=". The class
    // is loaded again because cls still holds the scale read before this change.
    ASSERT_TRUE(db.db().exec(QStringLiteral("UPDATE Settings1 SET \"9P1Min\" = NULL, \"9P1Grade\" = NULL")));
    EXPECT_TRUE(load(QStringLiteral("6-A"))->gradeRangeText()->startsWith(QStringLiteral("[Grade Range: -100=, 81")));
}

}  // namespace
}  // namespace quenlo::reports
