/*
 * Computes the ASL totals of classes 9 and 10 and picks the better of the two assessments with its
 * grade. The entry built from typed text compares numeric values through the same grading path,
 * but returns the mark as text.
 */
#include "marks/asl_marks.h"

#include "data/numbers.h"
#include "data/school_schema.h"

namespace quenlo::marks {

const QStringList& aslMarkColumns() {
    static const QStringList columns = [] {
        QStringList list;
        // The exam loop is the outer one, which keeps the three columns of an exam together.
        for (schema::Exam exam : schema::kSummativeExams)
            for (auto part : {schema::AslPart::Speaking, schema::AslPart::Listening, schema::AslPart::Total})
                list << schema::aslMarkColumn(exam, part);
        return list;
    }();
    return columns;
}

// Two marks of 20 give 100 in either class. In class 9, 18 and 19 give 37 / 2 * 5 = 92.5, which
// rounds to the even 92.
std::optional<qint16> aslTotal(int classNumber, double speaking, double listening) {
    const double sum = speaking + listening;
    double total = 0;
    if (classNumber == 9)
        total = sum / 2 * 5;
    else if (classNumber == 10)
        total = sum / 4 * 10;
    else
        return std::nullopt;
    return numbers::toInt16(numbers::roundHalfEven(total));
}

QString aslFormula(int classNumber) {
    if (classNumber == 9) return QStringLiteral("((Speaking Skill + Listening Skill)/2) x 5");
    if (classNumber == 10) return QStringLiteral("((Speaking Skill + Listening Skill)/4) x 10");
    return {};
}

BestAsl bestAsl(const grades::GradeScale& scale, double sa1Total, double sa2Total) {
    const double best = sa2Total < sa1Total ? sa1Total : sa2Total;
    return {best, grades::makeGrade9(scale, best)};
}

BestAslEntry bestAslEntry(const grades::GradeScale& scale, const QString& sa1Total, const QString& sa2Total) {
    const double sa1 = numbers::numericValue(sa1Total), sa2 = numbers::numericValue(sa2Total);
    // This comparison must match the one in bestAsl, or the mark and grade could come from
    // different assessments.
    return {sa2 < sa1 ? sa1Total : sa2Total, bestAsl(scale, sa1, sa2).grade};
}

}  // namespace quenlo::marks
