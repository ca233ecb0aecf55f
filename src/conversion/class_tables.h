#pragma once
// A class's rows of the four tables a conversion run reads and writes, opened
// in ClassRowOrder and paired row by row by admission number.

#include "conversion/grade_making.h"
#include "conversion/mark_conversion.h"
#include "data/data_control.h"

#include <QString>
#include <array>
#include <vector>

namespace quenlo::conversion {

class ClassTables {
public:
    explicit ClassTables(data::Database& db);

    // False with the reason when the rows cannot be read, the class has no
    // student, or the n-th rows of the tables are not all one student's.
    bool open(const QString& className, QString* why);

    int studentCount() const { return original_.recordCount(); }
    QString studentName(int n) const;
    QString roll(int n) const;
    // An empty mark (Null) counts as 0, as the marks entry counts it.
    RawMarks rawMarks(int n) const;

    // Each writes only the columns whose stored value differs; false when the
    // row could not be written.
    bool writeExamGrandTotals(int n, const std::array<qint16, kExams>& totals);
    bool writeConvertedExams(int n, const ConvertedRow& row);
    bool writeTotals(int n, const ConvertedRow& row);
    bool writeGrades(int n, const GradeRow& grades);

private:
    using SlotColumns = std::array<std::array<int, kSlots>, kScopes>;
    struct ResultColumns {
        SlotColumns subject{};
        std::array<int, kScopes> average{};
        int overall = -1;
        int at(Scope scope, int slot) const { return subject[size_t(index(scope))][size_t(slot)]; }
        int averageOf(Scope scope) const { return average[size_t(index(scope))]; }
    };
    struct GradeColumns {
        ResultColumns grades;
        std::array<int, kSlots> points{};
        int cgpa = -1;
    };

    bool resolveColumns();
    bool checkPairing(const QString& className, QString* why) const;
    bool writeGradeRow(data::DataControl& table, const GradeColumns& c, int n, const GradeRow& g);

    data::DataControl original_;
    data::DataControl converted_;
    data::DataControl grades_;
    data::DataControl upscaled_;

    std::array<std::array<int, kSlots>, kExams> rawColumn_{};
    std::array<int, kExams> rawGrandTotal_{};
    int name_ = -1;
    int roll_ = -1;
    ResultColumns convertedColumns_;
    GradeColumns gradeColumns_;
    GradeColumns upscaledColumns_;
};

}  // namespace quenlo::conversion
