#pragma once
// A class's rows of the four tables a conversion run reads and writes, read
// at once in ClassRowOrder and paired row by row by admission number. Writes
// go through one prepared statement per table and step, reused row after row.

#include "conversion/grade_making.h"
#include "conversion/mark_conversion.h"
#include "data/column_types.h"
#include "data/database.h"

#include <QString>
#include <QVariant>
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quenlo::conversion {

// A stored cell as a run compares it with what it would write: numbers by
// value, texts as text, anything else (Null too) equal to nothing.
struct StoredCell {
    static constexpr quint32 kNoText = 0xffffffffu;
    double number = 0;  // NaN when the cell holds no number
    quint32 textAt = 0;
    quint32 textSize = kNoText;  // into the table's text store
};

// One table's rows of a class, with the declared kind of each column compared.
struct TableRows {
    QString table;
    QStringList names;  // of the columns compared
    std::vector<data::ColumnKind> kinds;
    std::vector<qint64> rowids;
    std::vector<QVariant> admissionNumbers;
    int width = 0;                  // cells a row
    std::vector<StoredCell> cells;  // row after row
    std::string texts;              // UTF-8

    int rowCount() const { return int(rowids.size()); }
    const StoredCell& cell(int row, int column) const { return cells[size_t(row) * size_t(width) + size_t(column)]; }
    std::string_view text(const StoredCell& c) const { return std::string_view(texts).substr(c.textAt, c.textSize); }
};

class StepWriter;

class ClassTables {
public:
    explicit ClassTables(data::Database& db);
    ~ClassTables();
    ClassTables(const ClassTables&) = delete;
    ClassTables& operator=(const ClassTables&) = delete;

    // False with the reason when the rows cannot be read, the class has no
    // student, or the n-th rows of the tables are not all one student's.
    bool open(const QString& className, QString* why);

    int studentCount() const { return original_.rowCount(); }
    QString studentName(int n) const { return names_[size_t(n)].toString(); }
    QString roll(int n) const { return rolls_[size_t(n)].toString(); }
    // An empty mark (Null) counts as 0, as the marks entry counts it.
    RawMarks rawMarks(int n) const { return marks_[size_t(n)]; }

    // Each writes only the columns whose stored value differs, and nothing
    // when none does; false when the row could not be written.
    bool writeExamGrandTotals(int n, const std::array<qint16, kExams>& totals);
    bool writeConvertedExams(int n, const ConvertedRow& row);
    bool writeTotals(int n, const ConvertedRow& row);
    bool writeGrades(int n, const GradeRow& grades);

private:
    bool read(TableRows& rows, const QStringList& columns, int marks, const QString& className);
    bool checkPairing(const QString& className, QString* why) const;
    bool writeGradeRow(StepWriter& w, int n, const GradeRow& g);

    data::Database& db_;
    TableRows original_;
    TableRows converted_;
    TableRows grades_;
    TableRows upscaled_;
    std::vector<RawMarks> marks_;
    std::vector<QVariant> names_;
    std::vector<QVariant> rolls_;
    // Each column is written by one step only, so what was read stays what a
    // step compares with.
    std::unique_ptr<StepWriter> grandTotals_;
    std::unique_ptr<StepWriter> exams_;
    std::unique_ptr<StepWriter> totals_;
    std::unique_ptr<StepWriter> gradeRows_;
    std::unique_ptr<StepWriter> upscaledRows_;
};

}  // namespace quenlo::conversion
