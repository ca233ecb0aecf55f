// The schema's rules and names against the delivered database itself.
#include "data/school_schema.h"
#include "support/test_database.h"

#include <QSet>
#include <gtest/gtest.h>

namespace quenlo::schema {
namespace {

TEST(SchoolSchemaTest, AUsedSlotIsANameThatTrimmedIsNeitherEmptyNorDashes) {
    // Only exactly two dashes mark an unused slot, so a single "-" counts as a subject name.
    // Trimming comes before both checks, which is why " -- " and a lone blank are unused too.
    const struct {
        QVariant name;
        bool used;
    } cases[] = {
        {QVariant(QStringLiteral("Hindi")), true},   {QVariant(QStringLiteral(" Maths ")), true},
        {QVariant(QStringLiteral("--")), false},     {QVariant(QStringLiteral(" -- ")), false},
        {QVariant(QStringLiteral(" ")), false},      {QVariant(QString()), false},
        {QVariant(QMetaType::fromType<QString>()), false},  // a stored Null
        {QVariant(QStringLiteral("-")), true},
    };
    for (const auto& c : cases) EXPECT_EQ(isUsedSubject(c.name), c.used) << c.name.toString().toStdString();
}

// Exam keys are matched with their case and without trimming, so "fa1" and "FA1 " name no exam.
// For a slot, the digit must end the key: "Sub31" is refused rather than read as slot 3, and
// "Sub8" has a digit outside the slots.
TEST(SchoolSchemaTest, ExamKeysAreExactAndSlotsAreNamedByTheirKey) {
    EXPECT_EQ(examOfKey(QStringLiteral("SA1")), Exam::SA1);
    for (const char* text : {"fa1", "FA5", "FA1 ", ""}) EXPECT_EQ(examOfKey(QLatin1String(text)), std::nullopt) << text;
    EXPECT_EQ(slotOfSubjectText(QStringLiteral("Sub3 : Science")), 3);
    EXPECT_EQ(slotOfSubjectText(QStringLiteral("Sub3")), 3);
    EXPECT_EQ(slotOfSubjectText(QStringLiteral("Sub31")), std::nullopt);
    EXPECT_EQ(slotOfSubjectText(QStringLiteral("Sub8")), std::nullopt);
}

class SchemaColumnsTest : public ::testing::Test {
protected:
    // SQLite returns one row per column here, with the name at index 1. A table it does not know
    // yields no rows rather than an error, so an unknown table and a failed query both end as an
    // empty set. The set compares names with their case, which is stricter than SQLite itself.
    QSet<QString> columns(const char* table) {
        QSet<QString> names;
        const auto rows = db.db().select(QStringLiteral("PRAGMA table_info(\"%1\")").arg(QLatin1String(table)));
        if (rows)
            for (const auto& row : *rows) names.insert(row.value(1).toString());
        return names;
    }
    // The check for an empty set reports a wrong table name once instead of once per column. Its
    // ASSERT leaves only this helper, so the caller still checks the remaining tables.
    void expectIn(const char* table, const QStringList& built) {
        const QSet<QString> have = columns(table);
        ASSERT_FALSE(have.isEmpty()) << table;
        for (const QString& c : built) EXPECT_TRUE(have.contains(c)) << table << "." << c.toStdString();
    }
    testing::TestDatabase db;
};

// Builds the column names with the schema's own functions and looks each one up in the real table.
// The check runs one way: a column that no builder produces goes unnoticed.
TEST_F(SchemaColumnsTest, EveryBuiltColumnIsInItsTable) {
    // One list for each set of columns, filled by the loops and compared at the end. Slots,
    // activities, rows and terms all count from 1.
    QStringList classDetails, original, results, grades, finalGrade, scales;
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        classDetails << subjectColumn(slot);
        grades << gradePointColumn(slot);
        for (Scope scope : kScopes) results << resultColumn(scope, slot);
        for (Exam exam : kExams) {
            original << rawMarkColumn(exam, slot);
            // Activity columns are asked for only with formative exams, here and in the loop over
            // the exams below.
            if (isFormative(exam))
                for (int a = 1; a <= kActivityCount; ++a) original << activityMarkColumn(exam, slot, a);
        }
    }
    // These columns exist once per exam rather than once per slot, hence a loop of their own
    // outside the slots.
    for (Exam exam : kExams) {
        classDetails << examMaximumColumn(exam) << conversionScaleColumn(exam);
        original << rawGrandTotalColumn(exam);
        if (isFormative(exam))
            for (int a = 1; a <= kActivityCount; ++a)
                classDetails << activityNameColumn(exam, a) << activityMaximumColumn(exam, a);
    }
    for (Scope scope : kScopes) results << grandTotalColumn(scope);
    for (int n = 1; n <= kMiscSubjectCount; ++n) {
        classDetails << miscSubjectNameColumn(n);
        finalGrade << miscTermMarkColumn(n, 1) << miscTermMarkColumn(n, 2) << miscTotalColumn(n);
    }
    for (int r = 1; r <= kGradeRows; ++r)
        for (const char* f : {"Min", "Max", "Grade", "GP"}) scales << gradeScaleColumn(r, f);
    // The five-point rows have no "GP" field, unlike the rows above.
    for (int r = 1; r <= kFivePointRows; ++r)
        for (const char* f : {"Min", "Max", "Grade"}) scales << fivePointScaleColumn(r, f);
    for (int r = 1; r <= kPrimaryGradeRows; ++r) scales << primaryGradeColumn(r, "Grade") << primaryGradeColumn(r, "GName");

    expectIn(table::kClassDetails, classDetails);
    expectIn(table::kOriginalMarks, original);
    expectIn(table::kConvertedMarks, results);
    expectIn(table::kGrades, grades);
    // The same list as for the line before: both grade tables have to carry the same slot columns.
    expectIn(table::kUpscaledGrades, grades);
    expectIn(table::kFinalGrade, finalGrade);
    expectIn(table::kGradeScales, scales);
    expectIn(table::kStudentProfile,
             {aslMarkColumn(Exam::SA1, AslPart::Speaking), aslMarkColumn(Exam::SA1, AslPart::Listening),
              aslMarkColumn(Exam::SA1, AslPart::Total), aslMarkColumn(Exam::SA2, AslPart::Speaking),
              aslMarkColumn(Exam::SA2, AslPart::Listening), aslMarkColumn(Exam::SA2, AslPart::Total),
              bestAslMarkColumn(), bestAslGradeColumn()});
    // Being in the table is not enough to show that a builder returns the right column: one that
    // mixed up Speaking and Listening would still pass the lookup. These two compare the exact
    // spelling.
    EXPECT_EQ(aslMarkColumn(Exam::SA2, AslPart::Listening), "SA2ASLListening");
    EXPECT_EQ(bestAslGradeColumn(), "BestASLGrade");
    // Indicator columns are spread over several sheets, so the number decides which table has to
    // hold the column; 1 and 100 are looked for in the first sheet, 262 in the third.
    expectIn(table::kSheet1, {indicatorColumn(1), indicatorColumn(100)});
    expectIn(table::kSheet3, {indicatorColumn(262)});
}

}  // namespace
}  // namespace quenlo::schema
