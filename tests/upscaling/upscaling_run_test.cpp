// The upscaling run of a class on a real database: every figure it stores,
// that a second run stores the same, and that a refused run changes nothing.
#include "upscaling/upscaling_run.h"

#include "upscaling_fixture.h"

namespace quenlo::upscaling {
namespace {

using testing::Subject;
using testing::UpscalingTest;

const QString k9A = QStringLiteral("9-A");

// Splits the two outcomes: run demands success with its closing message, refusal demands a failure
// and hands back its text. upscaleClass is called directly, without the window.
class UpscalingRunTest : public UpscalingTest {
protected:
    void run(const QString& cls = k9A) {
        const UpscaleResult r = upscaleClass(cls);
        ASSERT_TRUE(r.succeeded()) << r.message().toStdString();
        EXPECT_EQ(r.message(), "Upscaling completed sucessfully.");
        EXPECT_EQ(r.title, "Congratulation");
    }
    QString refusal(const QString& cls = k9A) {
        const UpscaleResult r = upscaleClass(cls);
        // EXPECT, because ASSERT can only be used in a function returning void.
        EXPECT_FALSE(r.succeeded());
        EXPECT_EQ(r.title, "Attention");
        return r.message();
    }
};

// The SA marks are fixed at 40 and 40, which keeps these subjects off the 25 % rule. The default
// marks make subjects equal unless a case sets them apart, as the tie cases need.
Subject s(const char* grade, int gp, int overall = 60, int sa = 80, int fa = 30) {
    return Subject{grade, gp, 40, 40, overall, sa, fa};
}

// Twelve points of `p` and a thirteenth of `last`.
QVariantList points(const char* p, const char* last) {
    // The last one lands in HPE2P, so points("4", "5") sums to 12 x 4 + 5 = 53.
    QVariantList out;
    for (int i = 0; i < 12; ++i) out << QString::fromLatin1(p);
    out << QString::fromLatin1(last);
    return out;
}

TEST_F(UpscalingRunTest, TotalGradeRoundsHalvesToEvenAndGivesTheNumberOfSubjectsByItsBand) {
    struct Case {
        QVariantList points;
        int total;
        const char* upscale;
    };
    QVariantList nullInGroup = points("4", "4");
    nullInGroup[1] = QVariant();  // LS2P never written: the other two life-skill points still count
    QVariantList emptyText = points("4", "4");
    emptyText[12] = QString();
    // Rounding comes before the choice of the band. 52.5 goes to the even 52 and grants one
    // subject, where 53 would grant two; 39.5 goes up to 40 and grants one, where 39 grants none.
    // The sum 39.49999999999999 is first taken as 39.5, so it ends at 40 too.
    const std::vector<Case> cases{
        {points("5", "5"), 65, "2"},
        {points("4", "5"), 53, "2"},
        {points("4", "4.5"), 52, "1"},  // 52.5
        {[] {
             // 11 x 4 + 4.5 + 5 = 53.5 goes up to 54, while 52.5 goes down: rounding halves one
             // way throughout could not give both.
             QVariantList p = points("4", "5");
             p[11] = QStringLiteral("4.5");
             return p;
         }(),
         54, "2"},  // 53.5
        {points("4", "4"), 52, "1"},
        {points("3", "4.5"), 40, "1"},   // 40.5
        {points("3", "4"), 40, "1"},
        {points("3", "3.5"), 40, "1"},   // 39.5
        {points("3", "3.49999999999999"), 40, "1"},  // 39.5 to 15 digits
        {points("3", "3"), 39, "0"},
        {points("3", "2.5"), 38, "0"},   // 38.5
        {nullInGroup, 48, "1"},
        {emptyText, 48, "1"},
        {QVariantList(), 0, "0"},  // no point written at all
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        addStudent(int(100 + i), int(i + 1));
        setPoints(int(100 + i), cases[i].points);
    }
    run();
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(stored("FinalGrade", int(100 + i), QStringLiteral("TotalGrade")).toInt(), cases[i].total) << i;
        EXPECT_EQ(stored("FinalGrade", int(100 + i), QStringLiteral("Upscale")).toString(),
                  QString::fromLatin1(cases[i].upscale))
            << i;
    }
}

// Candidates are subjects with a point from 3 to 9, lowest point first. Ties go to the higher
// overall mark, then the higher summative total, then the higher formative total, then the lower
// slot. The total of the co-scholastic points limits how many are taken.
TEST_F(UpscalingRunTest, ChoosesTheWeakestRaisableSubjectsInChoiceOrder) {
    struct Case {
        // Slots 1 to 5 in order: Hindi, English, Science, Soc. Sci., Maths.
        std::array<Subject, 5> subjects;
        const char* pointsEach;  // 5: two subjects, 4: one, 0: none
        const char* first;
        const char* second;
        // Slot 6, unused in the class details: a grade left from when it was used.
        Subject leftover = testing::kUnused;
    };
    // In the first case Science and Soc. Sci. both have 6, and 58 beats 55, so the one raise goes
    // to Soc. Sci.; Maths with 2 is weaker but too low to qualify. Where there are fewer
    // candidates than raises, the second name stays empty.
    const std::vector<Case> cases{
        // Of two sixes the higher overall marks first; tens and twos never.
        {{s("A1", 10), s("B1", 8), s("C1", 6, 55), s("C1", 6, 58), s("E2", 2)}, "4", "Soc. Sci.", ""},
        {{s("C1", 6, 58), s("C1", 6, 55), s("B2", 7), s("A1", 10), s("A1", 10)}, "5", "Hindi", "English"},
        // Equal overall marks: the higher summative total, then the higher formative total.
        {{s("C1", 6, 55, 70), s("C1", 6, 55, 75), s("B1", 8), s("A1", 10), s("A1", 10)}, "5", "English", "Hindi"},
        {{s("C1", 6, 55, 70, 20), s("C1", 6, 55, 70, 25), s("A1", 10), s("A1", 10), s("A1", 10)}, "5", "English",
         "Hindi"},
        // All equal: slot order.
        {{s("A1", 10), s("C1", 6), s("C1", 6), s("A1", 10), s("A1", 10)}, "5", "English", "Science"},
        // 3 and 9 are the edges that qualify.
        {{s("A1", 10), s("A2", 9), s("E1", 3), s("E2", 2), s("A1", 10)}, "5", "Science", "English"},
        {{s("A1", 10), s("A2", 9), s("A1", 10), s("A1", 10), s("A1", 10)}, "5", "English", ""},
        {{s("A1", 10), s("A1", 10), s("E2", 2), s("A1", 10), s("A1", 10)}, "5", "", ""},
        {{s("C1", 6), s("C2", 5), s("D", 4), s("E1", 3), s("B2", 7)}, "0", "", ""},
        // An unused slot is never chosen, even when its grade point would come first.
        {{s("A1", 10), s("C1", 6), s("B1", 8), s("A1", 10), s("A1", 10)}, "5", "English", "Science", s("E1", 3)},
        {{s("A1", 10), s("A2", 9, 60), s("A1", 10), s("A1", 10), s("A1", 10)}, "5", "English", "", s("A2", 9, 90)},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const int adm = int(200 + i);
        addStudent(adm, int(i + 1));
        for (int slot = 1; slot <= 5; ++slot) setSubject(adm, slot, cases[i].subjects[size_t(slot - 1)]);
        // The class details keep slot 6 unused. Its E1 with 3 would come before C1 with 6, and its
        // A2 with 90 marks before the one with 60, if the grade point alone made a candidate.
        setSubject(adm, 6, cases[i].leftover);
        setAllPoints(adm, QString::fromLatin1(cases[i].pointsEach));
        // A leftover name gives the cases without a choice their point: the run has to overwrite
        // it with an empty text, not just skip the column.
        update("FinalGrade", adm, {{QStringLiteral("UpSub1Name"), QStringLiteral("old")}});
    }
    run();
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(stored("FinalGrade", int(200 + i), QStringLiteral("UpSub1Name")).toString(),
                  QString::fromLatin1(cases[i].first))
            << i;
        EXPECT_EQ(stored("FinalGrade", int(200 + i), QStringLiteral("UpSub2Name")).toString(),
                  QString::fromLatin1(cases[i].second))
            << i;
        EXPECT_EQ(overallOf("UpscaledGrades", int(200 + i), 6), QString::fromLatin1(cases[i].leftover.grade)) << i;
        EXPECT_EQ(pointOf("UpscaledGrades", int(200 + i), 6).toInt(), cases[i].leftover.point) << i;
    }
}

TEST_F(UpscalingRunTest, RaisesByOneStepWithTheRaisedGradesPointAndKeepsTheOthers) {
    struct Case {
        const char* grade;
        int point;
        const char* raised;
        int raisedPoint;
    };
    // The raised point is the one the grading system gives the new grade, here one more than
    // before. The star marks a raised grade in UpscaledGrades.
    const std::vector<Case> cases{{"E1", 3, "D*", 4}, {"D", 4, "C2*", 5},  {"C2", 5, "C1*", 6}, {"C1", 6, "B2*", 7},
                                  {"B2", 7, "B1*", 8}, {"B1", 8, "A2*", 9}, {"A2", 9, "A1*", 10}};
    for (size_t i = 0; i < cases.size(); ++i) {
        const int adm = int(300 + i);
        addStudent(adm, int(i + 1));
        setSubject(adm, 1, {"A1", 10, 40, 40, 95});
        setSubject(adm, 2, {cases[i].grade, cases[i].point});
        // The weakest subject, but 2 is below the 3 needed for a raise. 30 + 30 = 60 keeps it off
        // the 25 % rule, which would turn it into E2@ with point 0.
        setSubject(adm, 3, {"E2", 2, 30, 30, 18});
        setSubject(adm, 4, {"A1", 10, 40, 40, 95});
        setSubject(adm, 5, {"A1", 10, 40, 40, 95});
        setAllPoints(adm, QStringLiteral("4"));  // one subject
    }
    run();
    for (size_t i = 0; i < cases.size(); ++i) {
        const int adm = int(300 + i);
        EXPECT_EQ(overallOf("UpscaledGrades", adm, 2), QString::fromLatin1(cases[i].raised)) << i;
        EXPECT_EQ(pointOf("UpscaledGrades", adm, 2).toInt(), cases[i].raisedPoint) << i;
        EXPECT_EQ(overallOf("Grades", adm, 2), QString::fromLatin1(cases[i].grade)) << "Grades keeps the grade";
        EXPECT_EQ(overallOf("UpscaledGrades", adm, 1), "A1");
        EXPECT_EQ(overallOf("UpscaledGrades", adm, 3), "E2");
        EXPECT_EQ(pointOf("UpscaledGrades", adm, 3).toInt(), 2);
    }
}

// No co-scholastic points are set, so nothing is raised and the CGPA is the plain mean of the
// points stored here.
TEST_F(UpscalingRunTest, CgpaHasOneDecimalHalvesToEvenOverTheUsedSubjects) {
    struct Case {
        std::array<int, 5> points;  // -1: the slot is not used
        double cgpa;
        const char* overall;
    };
    // 8.25 and 8.75 are exact in binary, so both are true halves: one goes down to 8.2, the other
    // up to 8.8. Had the unused slot counted, 33 / 5 would give 6.6.
    const std::vector<Case> cases{
        {{8, 8, 8, 9, -1}, 8.2, "A2"},   // 33 / 4 = 8.25
        {{9, 9, 9, 8, -1}, 8.8, "A2"},   // 35 / 4 = 8.75
        {{8, 7, 9, 9, 9}, 8.4, "A2"},    // 42 / 5
        {{7, 7, 7, 7, 8}, 7.2, "B1"},    // 36 / 5
        {{10, 10, 10, 10, 10}, 10, "A1"},
        {{0, 0, 0, 0, 0}, 0, "--"},
    };
    // The four-subject cases need a class of their own, since the number of used subjects belongs
    // to the class and not to the student.
    exec(QStringLiteral("UPDATE ClassDetails SET Subject5 = '--' WHERE ClassName = '9-B'"));
    for (size_t i = 0; i < cases.size(); ++i) {
        const int adm = int(400 + i);
        const bool four = cases[i].points[4] < 0;
        addStudent(adm, int(i + 1), four ? QStringLiteral("9-B") : k9A);
        for (int slot = 1; slot <= 5; ++slot) {
            const int p = cases[i].points[size_t(slot - 1)];
            // The grade is B1 whatever the point, which shows that the CGPA is made from the
            // points and not from the letters.
            if (p >= 0) setSubject(adm, slot, {"B1", p, 40, 40, 75});
            else setSubject(adm, slot, testing::kUnused);
        }
    }
    run(k9A);
    run(QStringLiteral("9-B"));
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_DOUBLE_EQ(stored("UpscaledGrades", int(400 + i), QStringLiteral("CGPA")).toDouble(), cases[i].cgpa) << i;
        EXPECT_EQ(stored("UpscaledGrades", int(400 + i), QStringLiteral("OverallGTotal")).toString(),
                  QString::fromLatin1(cases[i].overall))
            << i;
    }
}

TEST_F(UpscalingRunTest, SummativeRuleMarksUsedSubjectsBelowAQuarterAndTheCgpaAgreesWithTheMarkedPoints) {
    struct Case {
        int sa1, sa2;
        bool caught;
    };
    // The two marks count as a sum, with 50 as the first one that passes: 24 + 25 = 49 is caught,
    // 25 + 25 is not, and 0 + 50 passes although one mark is 0.
    const std::vector<Case> cases{{24, 25, true}, {25, 25, false}, {25, 26, false}, {0, 49, true}, {0, 50, false},
                                  {24, 24, true}};
    for (size_t i = 0; i < cases.size(); ++i) {
        const int adm = int(500 + i);
        addStudent(adm, int(i + 1));
        setSubject(adm, 3, {"B1", 8, cases[i].sa1, cases[i].sa2, 72});
        setTopGrades(adm, {1, 2, 4, 5});
    }
    run();
    for (size_t i = 0; i < cases.size(); ++i) {
        const int adm = int(500 + i);
        EXPECT_EQ(overallOf("Grades", adm, 3), cases[i].caught ? "E2" : "B1") << i;
        EXPECT_EQ(pointOf("Grades", adm, 3).toInt(), cases[i].caught ? 0 : 8) << i;
        EXPECT_EQ(overallOf("UpscaledGrades", adm, 3), cases[i].caught ? "E2@" : "B1") << i;
        EXPECT_EQ(pointOf("UpscaledGrades", adm, 3).toInt(), cases[i].caught ? 0 : 8) << i;
        // The mean is taken after the catch: (4 x 10 + 0) / 5 = 8, against (4 x 10 + 8) / 5 = 9.6
        // when slot 3 keeps its point.
        EXPECT_DOUBLE_EQ(stored("UpscaledGrades", adm, QStringLiteral("CGPA")).toDouble(), cases[i].caught ? 8 : 9.6) << i;
        // The unused slots keep the grade making's "--".
        EXPECT_EQ(overallOf("Grades", adm, 6), "--");
        // Their marks are 0 + 0, below 50, so the sum alone would catch them; the rule has to
        // leave out slots that the class details do not use.
        EXPECT_EQ(overallOf("UpscaledGrades", adm, 7), "--");
    }
}

// The 25 % rule has to come before the choice. Hindi starts with 6 and would be taken first, but
// 20 + 20 = 40 puts it out, and the one raise passes to English with 7.
TEST_F(UpscalingRunTest, ACaughtSubjectIsNeverChosen) {
    addStudent(601, 1);
    setSubject(601, 1, {"C1", 6, 20, 20, 55});  // the weakest, but caught
    setSubject(601, 2, {"B2", 7, 40, 40, 65});
    setTopGrades(601, {3, 4, 5});
    setAllPoints(601, QStringLiteral("4"));
    run();
    EXPECT_EQ(stored("FinalGrade", 601, QStringLiteral("UpSub1Name")).toString(), "English");
    EXPECT_EQ(overallOf("UpscaledGrades", 601, 1), "E2@");
    EXPECT_EQ(overallOf("UpscaledGrades", 601, 2), "B1*");
}

TEST_F(UpscalingRunTest, TwoSlotsOfOneNameAreRaisedByTheSlotChosen) {
    // Slots 3 and 4 now share the name Science. Finding the raised subject by its name could hit
    // slot 3 and turn A2 into A1*; slot 4 with 6 is the one chosen.
    exec(QStringLiteral("UPDATE ClassDetails SET Subject4 = 'Science' WHERE ClassName = '9-A'"));
    addStudent(602, 1);
    setSubject(602, 3, {"A2", 9, 40, 40, 85});
    setSubject(602, 4, {"C1", 6, 40, 40, 55});
    setTopGrades(602, {1, 2, 5});
    setAllPoints(602, QStringLiteral("4"));
    run();
    EXPECT_EQ(overallOf("UpscaledGrades", 602, 4), "B2*");
    EXPECT_EQ(overallOf("UpscaledGrades", 602, 3), "A2");
}

TEST_F(UpscalingRunTest, ASecondRunStoresExactlyTheFirstsValuesAndALaterRunDropsAnOldRaise) {
    for (int i = 0; i < 4; ++i) {
        addStudent(700 + i, i + 1);
        setAllPoints(700 + i, QString::number(2 + i));
        // The sums run from 20 + 30 = 50 to 26 + 30 = 56: the lowest sits right on the edge of the
        // 25 % rule and is not caught.
        setSubject(700 + i, 2, {"B2", 7, 20 + 2 * i, 30, 66});
    }
    run();
    const QString first = snapshot();
    run();
    EXPECT_EQ(snapshot(), first);

    // Four subjects tie at 6 and Hindi leads by slot order. B2* after two runs is one step above
    // C1; raising the earlier result again would have given B1*.
    ASSERT_EQ(overallOf("UpscaledGrades", 703, 1), "B2*");
    // 13 x 1 = 13 grants nothing. The run has to bring back C1 with 6 and clear the name, not
    // merely refrain from raising.
    setAllPoints(703, QStringLiteral("1"));
    run();
    EXPECT_EQ(overallOf("UpscaledGrades", 703, 1), "C1");
    EXPECT_EQ(pointOf("UpscaledGrades", 703, 1).toInt(), 6);
    EXPECT_EQ(stored("FinalGrade", 703, QStringLiteral("UpSub1Name")).toString(), "");
}

TEST_F(UpscalingRunTest, EachStudentsRowsArePairedByAdmissionNumberWhateverTheirOrderInEachTable) {
    // Rolls that disagree between the tables put the rows in another order in each:
    // pairing by position would give one student the other's marks and grades.
    addStudent(1001, 1);
    addStudent(1002, 2);
    setSubject(1001, 2, {"C1", 6, 40, 40, 55});
    setSubject(1001, 3, {"B1", 8, 20, 20, 60});  // caught by the 25 % rule
    setTopGrades(1001, {1, 4, 5});
    setSubject(1002, 4, {"B2", 7, 40, 40, 66});
    setTopGrades(1002, {1, 2, 3, 5});
    setAllPoints(1001, QStringLiteral("4"));  // 52: one subject
    setAllPoints(1002, QStringLiteral("5"));  // 65: two subjects
    for (const char* table : {"ConvertedMarks", "Grades"}) {
        update(table, 1001, {{QStringLiteral("Roll"), 2}});
        update(table, 1002, {{QStringLiteral("Roll"), 1}});
    }
    // By roll, 1001 now comes second in all three of these tables, while FinalGrade is left as it
    // was.
    update("UpscaledGrades", 1001, {{QStringLiteral("Roll"), 3}});
    run();

    struct Expect {
        int adm;
        int total;
        const char* first;
        int raisedSlot;
        const char* raised;
        const char* slot3Grades;
        const char* slot3Upscaled;
        double cgpa;
    };
    const Expect cases[] = {{1001, 52, "English", 2, "B2*", "E2", "E2@", 7.4},   // (10 + 7 + 0 + 10 + 10) / 5
                            {1002, 65, "Soc. Sci.", 4, "B1*", "A1", "A1", 9.6}};  // (10 + 10 + 10 + 8 + 10) / 5
    for (const Expect& e : cases) {
        SCOPED_TRACE(e.adm);
        EXPECT_EQ(stored("FinalGrade", e.adm, QStringLiteral("TotalGrade")).toInt(), e.total);
        EXPECT_EQ(stored("FinalGrade", e.adm, QStringLiteral("UpSub1Name")).toString(), QString::fromLatin1(e.first));
        // Empty for 1002 as well: its 65 allows two raises, but Soc. Sci. is its one subject under
        // 10.
        EXPECT_EQ(stored("FinalGrade", e.adm, QStringLiteral("UpSub2Name")).toString(), "");
        EXPECT_EQ(overallOf("UpscaledGrades", e.adm, e.raisedSlot), QString::fromLatin1(e.raised));
        EXPECT_EQ(overallOf("Grades", e.adm, 3), QString::fromLatin1(e.slot3Grades));
        EXPECT_EQ(overallOf("UpscaledGrades", e.adm, 3), QString::fromLatin1(e.slot3Upscaled));
        EXPECT_DOUBLE_EQ(stored("UpscaledGrades", e.adm, QStringLiteral("CGPA")).toDouble(), e.cgpa);
    }
}

TEST_F(UpscalingRunTest, TheWorkTableHoldsTheFirstStudentsSubjectsInSlotOrder) {
    // Added in the reverse of the roll order, so the first student by roll is not the first by
    // insertion.
    addStudent(801, 2);
    addStudent(800, 1);
    // 81 and 31 differ from the defaults 80 and 30, so a row taken from student 801 or a swapped
    // column shows.
    setSubject(800, 2, {"B2", 7, 40, 40, 66, 81, 31});
    // The names are carried over as the class details hold them: a Null stays Null.
    exec(QStringLiteral("UPDATE ClassDetails SET Subject7 = NULL WHERE ClassName = '9-A'"));
    run();
    const auto rows = db().select(QStringLiteral(
        "SELECT SNo, SubjectName, OriginalGP, NewGP, OverallMarks, OverallSAMarks, OverallFAMarks FROM Upscale ORDER BY SNo"));
    ASSERT_TRUE(rows && rows->size() == 7);
    EXPECT_EQ((*rows)[1][1].toString(), "English");
    EXPECT_EQ((*rows)[1][2].toInt(), 7);
    EXPECT_TRUE((*rows)[1][3].isNull());
    EXPECT_EQ((*rows)[1][4].toInt(), 66);
    EXPECT_EQ((*rows)[1][5].toInt(), 81);
    EXPECT_EQ((*rows)[1][6].toInt(), 31);
    EXPECT_EQ((*rows)[5][1].toString(), "--");
    EXPECT_TRUE((*rows)[6][1].isNull());
}

// Each case sets up one obstacle in a fresh database and expects a refusal that starts with the
// given text, ends with the promise that nothing changed, and leaves the tables as they were.
TEST_F(UpscalingRunTest, ARunThatCannotUseEveryRowWritesNothingAndSaysWhy) {
    struct Case {
        const char* what;
        std::function<void(UpscalingRunTest&)> spoil;
        const char* says;
        QString cls = k9A;
        const char* unreadable = nullptr;  // a table renamed away for the run only
    };
    // Puts the slot into a column name: sub(3, "SA2Sub%1") gives SA2Sub3.
    auto sub = [](int slot, const char* col) { return QString::fromLatin1(col).arg(slot); };
    const std::vector<Case> cases{
        {"class 8", [](auto&) {}, "Only a class 9 or 10 is upscaled; \"8-A\" is not one.", QStringLiteral("8-A")},
        {"no class details", [](auto&) {}, "Class \"9-Z\" has no class details.", QStringLiteral("9-Z")},
        {"TotalSubjects", [](auto& t) { t.exec(QStringLiteral("UPDATE ClassDetails SET TotalSubjects = NULL WHERE ClassName = '9-A'")); },
         "The number of subjects in the class details of class 9-A is not a number."},
        {"no grade scale",
         [](auto& t) {
             QStringList sets;
             for (int i = 1; i <= 9; ++i) sets << QStringLiteral("\"9P%1Grade\" = ''").arg(i);
             t.exec(QStringLiteral("UPDATE Settings1 SET ") + sets.join(QStringLiteral(", ")));
         },
         "The grading system holds no grades"},
        {"scale point", [](auto& t) { t.exec(QStringLiteral("UPDATE Settings1 SET \"9P4GP\" = 'x'")); },
         "The grade point of \"B2\" in the grading system is not a whole number."},
        {"SA mark", [sub](auto& t) { t.update("ConvertedMarks", 902, {{sub(3, "SA2Sub%1"), QVariant()}}); },
         "The converted SA-2 mark of Science of Student 902 (roll 3) is not a number."},
        {"overall", [sub](auto& t) { t.update("ConvertedMarks", 902, {{sub(1, "Sub%1Overall"), QVariant()}}); },
         "The converted overall mark of Hindi of Student 902 (roll 3) is not a number."},
        {"SA total", [sub](auto& t) { t.update("ConvertedMarks", 902, {{sub(4, "Sub%1SATotal"), QStringLiteral("x")}}); },
         "The converted SA total of Soc. Sci. of Student 902 (roll 3) is not a number."},
        {"FA total", [sub](auto& t) { t.update("ConvertedMarks", 902, {{sub(5, "Sub%1FATotal"), QVariant()}}); },
         "The converted FA total of Maths of Student 902 (roll 3)"},
        {"grade point", [sub](auto& t) { t.update("Grades", 902, {{sub(2, "Sub%1GP"), QStringLiteral("6.5")}}); },
         "The grade point of English of Student 902 (roll 3) is not a whole number."},
        // Every subject is C1: the raise to B2 finds no B2 in the scale.
        {"raised grade not on the scale", [](auto& t) { t.exec(QStringLiteral("UPDATE Settings1 SET \"9P4Grade\" = ''")); },
         "The grading system has no grade \"B2\"."},
        {"grade outside the table", [sub](auto& t) { t.update("Grades", 902, {{sub(1, "Sub%1Overall"), QStringLiteral("c1")}}); },
         "The grade \"c1\" of Hindi of Student 902 (roll 3) cannot be raised by one step."},
        {"missing row", [](auto& t) { t.exec(QStringLiteral("DELETE FROM UpscaledGrades WHERE AdmNo = 902")); },
         "The row of Student 902 (roll 3) is missing in UpscaledGrades."},
        {"stray row", [](auto& t) { t.exec(QStringLiteral("DELETE FROM FinalGrade WHERE AdmNo = 902")); },
         "The students of class 9-A in ConvertedMarks are not the students of its co-scholastic grades."},
        {"class details not read", [](auto&) {}, "The class's tables could not be read.", k9A, "ClassDetails"},
        {"grade scale not read", [](auto&) {}, "The class's tables could not be read.", k9A, "Settings1"},
        {"marks not read", [](auto&) {}, "The class's tables could not be read.", k9A, "ConvertedMarks"},
        {"work table not read", [](auto&) {}, "The class's tables could not be read.", k9A, "Upscale"},
        {"work table", [](auto& t) { t.exec(QStringLiteral("DELETE FROM Upscale WHERE SNo = 7")); },
         "The upscaling work table does not hold its seven rows."},
        {"a row that cannot be written",
         [](auto& t) {
             // ABORT undoes the one statement and leaves the transaction open, so the run itself
             // has to roll back whatever it wrote before reaching 902.
             t.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON UpscaledGrades WHEN OLD.AdmNo = 902 "
                                   "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
         },
         "The upscaled grades could not be saved."},
        {"a write that ends the transaction",
         [](auto& t) {
             // ROLLBACK ends the whole transaction inside SQLite, so none is open when the run
             // comes to undo its work, and it still has to give the same refusal.
             t.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON UpscaledGrades WHEN OLD.AdmNo = 902 "
                                   "BEGIN SELECT RAISE(ROLLBACK, 'refused'); END"));
         },
         "The upscaled grades could not be saved."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freshSchool();
        // The cases that spoil a single student take 902, the last by roll, so a run that saved as
        // it went would leave 900 and 901 changed.
        for (int i = 0; i < 3; ++i) {
            addStudent(900 + i, i + 1);
            setAllPoints(900 + i, QStringLiteral("5"));
        }
        // Gives 8-A a student, so that the class number is what its refusal is about.
        addStudent(950, 1, QStringLiteral("8-A"));
        c.spoil(*this);
        // Taken after the spoiling, so that only the run's own changes count, and before the
        // renaming, because snapshot reads some of the renamed tables itself.
        const QString before = snapshot();
        const QString table = QString::fromLatin1(c.unreadable);
        if (c.unreadable) exec(QStringLiteral("ALTER TABLE \"%1\" RENAME TO \"%1Gone\"").arg(table));
        const QString says = refusal(c.cls);
        if (c.unreadable) exec(QStringLiteral("ALTER TABLE \"%1Gone\" RENAME TO \"%1\"").arg(table));
        EXPECT_TRUE(says.startsWith(QString::fromLatin1(c.says))) << says.toStdString();
        EXPECT_TRUE(says.endsWith(QStringLiteral("Nothing was upscaled and nothing was changed.")));
        EXPECT_EQ(snapshot(), before);
    }
}

TEST_F(UpscalingRunTest, AClassWithoutStudentsOrWithoutSubjectsIsRefusedAndNothingChanges) {
    struct Case {
        const char* what;
        const char* sql;
        QString cls;
        const char* says;
    };
    // Student 960 is in 9-A, which leaves 9-B without one. The second case keeps the student and
    // takes all subjects from the class.
    const std::vector<Case> cases{
        {"no students", "", QStringLiteral("9-B"), "No student record found for the Class : 9-B"},
        {"no subjects",
         "UPDATE ClassDetails SET Subject1 = '--', Subject2 = '--', Subject3 = '--', Subject4 = '--', "
         "Subject5 = '--', Subject6 = '--', Subject7 = '--' WHERE ClassName = '9-A'",
         k9A, "Class 9-A has no subjects in its class details."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freshSchool();
        addStudent(960, 1);
        setAllPoints(960, QStringLiteral("5"));
        if (*c.sql) exec(QString::fromLatin1(c.sql));
        const QString before = snapshot();
        EXPECT_TRUE(refusal(c.cls).startsWith(QString::fromLatin1(c.says)));
        EXPECT_EQ(snapshot(), before);
    }
}

// A1 and E2 come back as they are. A text that is not exactly a grade, be it by letter case or a
// trailing space, gives an empty result; in a run such a grade leads to a refusal.
TEST(UpscaleRulesTest, OneStepTableIsExact) {
    EXPECT_EQ(oneStepUp(QStringLiteral("E1")), "D");
    EXPECT_EQ(oneStepUp(QStringLiteral("A2")), "A1");
    EXPECT_EQ(oneStepUp(QStringLiteral("A1")), "A1");
    EXPECT_EQ(oneStepUp(QStringLiteral("E2")), "E2");
    EXPECT_EQ(oneStepUp(QStringLiteral("b2")), "");
    EXPECT_EQ(oneStepUp(QStringLiteral("B2 ")), "");
}

}  // namespace
}  // namespace quenlo::upscaling
