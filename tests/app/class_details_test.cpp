// The rules of the class details: live totals, defaults and the secondary Save's checks.
#include "data/class_details.h"

#include <gtest/gtest.h>

namespace quenlo::classdetails {
namespace {

// The delivered details of a secondary class, as its boxes show them.
Entry deliveredEntry() {
    // putDefaults leaves the subject count alone, so it is set here by hand to 5, the number of
    // subjects the defaults name; the counts expected further down start from it.
    Entry e;
    e.className = QStringLiteral("6-A");
    putDefaults(e);
    e.totalSubjects = QStringLiteral("5");
    return e;
}

TEST(ClassDetailsTest, ActivityTotalSumsTheNumbersTheBoxesBeginWith) {
    // A box counts for the number it begins with and for nothing when it begins with none:
    // "12abc", "abc", "", " 3" and "0" give 12 + 0 + 0 + 3 + 0 = 15.
    const struct {
        Five maxima;
        const char* total;
    } cases[] = {
        {{"20", "20", "20", "20", "20"}, "100"},
        {{"20", "20", "20", "20", "10"}, "90"},
        {{"12abc", "abc", "", " 3", "0"}, "15"},
        {{"2.5", "10", "", "", ""}, "12.5"},
        {{"", "", "", "", ""}, "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(activityTotal(c.maxima), QString::fromLatin1(c.total)) << c.total;
}

TEST(ClassDetailsTest, DefaultsKeepClassTeacherAndSubjectCount) {
    Entry e;
    e.className = QStringLiteral("7-B");
    e.classTeacher = QStringLiteral("Mrs Rao");
    e.totalSubjects = QStringLiteral("6");
    putDefaults(e);
    EXPECT_EQ(e.className, QStringLiteral("7-B"));
    EXPECT_EQ(e.classTeacher, QStringLiteral("Mrs Rao"));
    EXPECT_EQ(e.totalSubjects, QStringLiteral("6"));
    EXPECT_EQ(e.assessmentMaxima, (std::array<QString, 4>{"40", "100", "40", "100"}));
    EXPECT_EQ(e.activityNames[0], (Five{"Exam", "", "", "", ""}));
    EXPECT_EQ(e.activityNames[3], (Five{"Proj-1", "Proj-2", "Proj-3", "Assg-1", "Assg-2"}));
    EXPECT_EQ(e.activityMaxima[2], (Five{"40", "0", "0", "0", "0"}));
    EXPECT_EQ(e.subjects[4], QStringLiteral("Maths"));
    EXPECT_EQ(e.subjects[6], QStringLiteral("--"));
    EXPECT_EQ(e.miscSubjects[0], QStringLiteral("G. K."));
    EXPECT_EQ(e.sa2Max, QStringLiteral("60"));
}

TEST(ClassDetailsTest, CompletionDropsMaximaOfUnnamedActivitiesAndCountsSlots) {
    Entry e = deliveredEntry();
    // Slot 1 of FA-1 loses its name, so its 15 goes to "0" and the total stays 40.
    e.activityNames[0][1] = QString();
    e.activityMaxima[0][1] = QStringLiteral("15");  // typed without a name
    // The new maximum replaces what slot 4 of FA-2 held: the other four slots give 80, and 80 +
    // 2.5 = 82.5.
    e.activityNames[1][4] = QStringLiteral("Quiz");
    e.activityMaxima[1][4] = QStringLiteral("2.5");
    // An empty subject becomes "--" and is not counted, while a single blank is kept and counted:
    // the five defaults and slot 6 make 6.
    e.subjects[5] = QString();
    e.subjects[6] = QStringLiteral(" ");  // a blank is a subject
    EXPECT_TRUE(completeSecondaryEntry(e).isEmpty());
    EXPECT_EQ(e.activityMaxima[0][1], QStringLiteral("0"));
    EXPECT_EQ(e.assessmentMaxima[0], QStringLiteral("40"));
    EXPECT_EQ(e.assessmentMaxima[1], QStringLiteral("82.5"));
    EXPECT_EQ(e.subjects[5], QStringLiteral("--"));
    EXPECT_EQ(e.totalSubjects, QStringLiteral("6"));
}

TEST(ClassDetailsTest, RefusalsComeInOrderAndTheChangesStay) {
    struct Case {
        const char* name;
        void (*edit)(Entry&);
        // The order matters in the comparison; an empty list means that the entry is accepted.
        QVector<Refusal> refusals;
    };
    const Case cases[] = {
        {"none", [](Entry&) {}, {}},
        {"every check",
         [](Entry& e) {
             // One edit trips all the checks at once: "abc" reads as zero just like "0", and four
             // subjects set to "--" leave one of five.
             e.className.clear();
             for (auto& names : e.activityNames) names.fill(QString());
             e.sa1Max = QStringLiteral("0");
             e.sa2Max = QStringLiteral("abc");
             for (int n = 0; n < 4; ++n) e.subjects[n] = QStringLiteral("--");
         },
         {Refusal::ClassName, Refusal::FA1, Refusal::FA2, Refusal::FA3, Refusal::FA4, Refusal::SA1, Refusal::SA2,
          Refusal::SubjectCount}},
        {"FA-3 unnamed", [](Entry& e) { e.activityNames[2].fill(QString()); }, {Refusal::FA3}},
        {"three subjects", [](Entry& e) { e.subjects[0].clear(); e.subjects[1].clear(); }, {Refusal::SubjectCount}},
        {"four subjects are enough", [](Entry& e) { e.subjects[0].clear(); }, {}},
        {"only exactly zero is refused",
         [](Entry& e) {
             // A half and a negative number both pass, because the check asks for a value other
             // than zero and not for a sensible one.
             e.sa1Max = QStringLiteral("0.5");
             e.sa2Max = QStringLiteral("-60");
         },
         {}},
    };
    for (const Case& c : cases) {
        // Completion writes into the entry it is given, so each case starts from a fresh one.
        Entry e = deliveredEntry();
        c.edit(e);
        EXPECT_EQ(completeSecondaryEntry(e), c.refusals) << c.name;
    }

    // A refusal does not undo the completion: totals and placeholders are already written into the
    // entry when the refusals come back.
    Entry refused = deliveredEntry();
    refused.activityNames[0].fill(QString());
    refused.subjects.fill(QString());
    completeSecondaryEntry(refused);
    EXPECT_EQ(refused.assessmentMaxima[0], QStringLiteral("0"));
    EXPECT_EQ(refused.subjects[0], QStringLiteral("--"));
    EXPECT_EQ(refused.totalSubjects, QStringLiteral("0"));
}

TEST(ClassDetailsTest, NoticesAreTheScreensTexts) {
    EXPECT_EQ(refusalNotice(Refusal::FA2).text, QStringLiteral("Error found in the Maximum Marks Entry for FA-2"));
    EXPECT_EQ(refusalNotice(Refusal::SA1).title, QStringLiteral("SA-1 : Error"));
    EXPECT_EQ(refusalNotice(Refusal::ClassName).title, QStringLiteral("Class Name : Error"));
    EXPECT_EQ(refusalNotice(Refusal::SubjectCount).text, QStringLiteral("Total subjects cannot be less than four."));
}

TEST(ClassDetailsTest, AllRowsQueryNamesTheSixtySixColumns) {
    EXPECT_EQ(columns().size(), 66);
    // removeDuplicates returns how many names it took out, so 0 proves that the 66 are distinct.
    EXPECT_EQ(columns().removeDuplicates(), 0);
    EXPECT_TRUE(allRowsQuery().startsWith(QStringLiteral("SELECT \"ClassName\", \"ClassTeacher\", \"FA1Col1Name\"")));
}

}  // namespace
}  // namespace quenlo::classdetails
