// The run compares what it would write with what is stored and writes a row
// only when something differs. Cells in forms the program never writes must
// still be read and replaced as the screens would store them.
#include "conversion/conversion_run.h"

#include "data/student_table_set.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

namespace conv = quenlo::conversion;
using quenlo::data::AddOutcome;

namespace {

class ConversionStoredFormsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(set_.openSchool());
        ASSERT_EQ(set_.add("Student 901", "8-A", "901", "1"), AddOutcome::Added);
    }
    void exec(const QString& sql) { ASSERT_TRUE(t_.db().exec(sql)) << sql.toStdString(); }
    // The value and the engine's storage class: "75 integer".
    QString stored(const char* table, const char* column) {
        const auto rows = t_.db().select(QStringLiteral("SELECT \"%2\", typeof(\"%2\") FROM \"%1\" WHERE AdmNo = 901")
                                             .arg(QString::fromLatin1(table), QString::fromLatin1(column)));
        if (!rows || rows->size() != 1) return QStringLiteral("<no row>");
        return rows->first()[0].toString() + u' ' + rows->first()[1].toString();
    }

    quenlo::testing::TestDatabase t_;
    quenlo::data::StudentTableSet set_;
};

TEST_F(ConversionStoredFormsTest, OddCellsAreReplacedAndUnchangedRowsAreNotWritten) {
    // A grade name outside ASCII, full marks in subject 1, and FA-1 of subject 2 typed as "30 marks".
    exec(QStringLiteral("UPDATE Settings1 SET \"9P1Grade\" = 'Ä1'"));
    exec("UPDATE OriginalMarks SET FA1Sub1Total = 40, FA2Sub1Total = 100, SA1Sub1 = 60, FA3Sub1Total = 40, "
         "FA4Sub1Total = 100, SA2Sub1 = 60, FA1Sub2Total = '30 marks' WHERE AdmNo = 901");
    // Left by hand in forms no screen writes: a word in a number column, a number and bytes in grade columns.
    exec("UPDATE ConvertedMarks SET FA2Sub1Total = 'eighty' WHERE AdmNo = 901");
    exec("UPDATE Grades SET Sub1Overall = 5, FA1Sub1 = x'4132' WHERE AdmNo = 901");

    const conv::ConversionResult r = conv::convertClass("8-A");
    ASSERT_TRUE(r.succeeded()) << r.message().toStdString();
    EXPECT_EQ(stored("OriginalMarks", "FA1GTotal"), "70 real");      // 40 + 30
    EXPECT_EQ(stored("ConvertedMarks", "FA1Sub2"), "75 integer");    // 30 of 40
    EXPECT_EQ(stored("ConvertedMarks", "FA2Sub1Total"), "100 integer");
    EXPECT_EQ(stored("Grades", "Sub1Overall"), QStringLiteral("Ä1 text"));
    EXPECT_EQ(stored("Grades", "FA1Sub1"), QStringLiteral("Ä1 text"));
    EXPECT_EQ(stored("UpscaledGrades", "Sub1Overall"), QStringLiteral("Ä1 text"));
    EXPECT_EQ(stored("Grades", "CGPA"), "2.4 real");  // A1 10 and E2 2 points over five subjects

    // Over the same marks nothing differs, so no row may be written at all
    // (the raw marks stay open to this test).
    for (const char* table : {"OriginalMarks", "ConvertedMarks", "Grades", "UpscaledGrades"})
        exec(QStringLiteral("CREATE TRIGGER \"no%1\" BEFORE UPDATE OF %2 ON \"%1\" "
                            "BEGIN SELECT RAISE(ABORT, 'written'); END")
                 .arg(QString::fromLatin1(table),
                      QString::fromLatin1(table[0] == 'O' ? "FA1GTotal, SA2GTotal" : "FA1GTotal, Sub1GP, CGPA, Overall")));
    EXPECT_TRUE(conv::convertClass("8-A").succeeded());
    // The triggers do refuse a run that has something to write.
    exec("UPDATE OriginalMarks SET SA2Sub1 = 59 WHERE AdmNo = 901");
    EXPECT_FALSE(conv::convertClass("8-A").succeeded());
}

}  // namespace
