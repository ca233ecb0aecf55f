/*
 * Inserts three 6-A students straight into the database and only then runs the data control's
 * query, so a test starts with those rows loaded in Roll order. The helpers go around the control
 * and query the table itself, which lets a test tell what was written from what the control holds.
 */
#pragma once
// A class of three students in a fresh database, opened on a data control.

#include "data/data_control.h"
#include "support/test_database.h"

#include <QVariant>
#include <gtest/gtest.h>
#include <memory>

namespace quenlo::ui::testing {

class ClassRowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& d = db.db();
        const char* insert =
            "INSERT INTO StudentProfile (StudentName, ClassSec, AdmNo, Roll, DOB, MotherName, Address) "
            "VALUES (?, '6-A', ?, ?, ?, ?, ?)";
        // The birth dates cover day-first text, no value and year-first text.
        ASSERT_TRUE(d.exec(QString::fromLatin1(insert), {"Asha", 101, 1, "05-03-2010", "Mala", "Line 1"}));
        ASSERT_TRUE(d.exec(QString::fromLatin1(insert), {"Bela", 102, 2, QVariant(), QVariant(), QVariant()}));
        ASSERT_TRUE(d.exec(QString::fromLatin1(insert), {"Chand", 103, 3, "2011-12-01", "Tara", QVariant()}));
        rows = std::make_unique<data::DataControl>();
        rows->setRecordSource(QStringLiteral("SELECT * FROM StudentProfile WHERE ClassSec = ? ORDER BY Roll, AdmNo"),
                              {QStringLiteral("6-A")});
        ASSERT_TRUE(rows->refresh());
        ASSERT_EQ(rows->recordCount(), 3);
    }

    // What the file holds, read past every snapshot.
    QVariant stored(int admNo, const char* column) {
        // A column name cannot be bound as a parameter, so it goes into the SQL text; only admNo
        // is bound.
        const auto r = db.db().select(QStringLiteral("SELECT \"%1\" FROM StudentProfile WHERE AdmNo = ?")
                                          .arg(QString::fromLatin1(column)),
                                      {admNo});
        return r && !r->isEmpty() ? r->first().value(0) : QVariant();
    }

    int storedCount() {
        const auto r = db.db().select(QStringLiteral("SELECT COUNT(*) FROM StudentProfile"));
        // A failed query gives -1, since 0 is a real count for an empty table.
        return r && !r->isEmpty() ? r->first().value(0).toInt() : -1;
    }

    // Declared before rows, so it is destroyed after the control.
    quenlo::testing::TestDatabase db;
    std::unique_ptr<data::DataControl> rows;
};

}  // namespace quenlo::ui::testing
