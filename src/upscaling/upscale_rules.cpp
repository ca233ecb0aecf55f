/*
 * Decides, on plain values and without a database, how many and which subjects of a student are
 * raised and what follows from it. The co-scholastic sum gives the count, the sorted work rows
 * give the order, and the first eligible rows give the slots. Planner in upscaling_run.cpp calls
 * these functions in that sequence.
 */
#include "upscaling/upscale_rules.h"

#include "data/numbers.h"

#include <algorithm>

namespace quenlo::upscaling {

const std::array<QString, kPoints>& pointColumns() {
    static const std::array<QString, kPoints> columns{
        QStringLiteral("LS1P"),  QStringLiteral("LS2P"),  QStringLiteral("LS3P"), QStringLiteral("WE1P"),
        QStringLiteral("VPA1P"), QStringLiteral("AV1P"),  QStringLiteral("AV2P"), QStringLiteral("AV3P"),
        QStringLiteral("AV4P"),  QStringLiteral("CSA1P"), QStringLiteral("CSA2P"), QStringLiteral("HPE1P"),
        QStringLiteral("HPE2P")};
    return columns;
}

qint16 totalGrade(const std::array<QVariant, kPoints>& points) {
    double sum = 0;
    for (const QVariant& p : points) sum += numbers::numericValue(p);
    // A sum too large for 16 bits gives 0, and so no raise.
    return numbers::toInt16(numbers::roundHalfEven(sum)).value_or(0);
}

QString subjectsToRaise(int totalGrade) {
    if (totalGrade >= 53) return QStringLiteral("2");
    if (totalGrade >= 40) return QStringLiteral("1");
    return QStringLiteral("0");
}

// Marks of 24 and 25 average 24.5, which rounds to 24 and falls short; 25 and 26 average 25.5,
// which rounds to 26 and does not.
bool summativeShortfall(double sa1, double sa2) { return numbers::roundHalfEven((sa1 + sa2) / 2) < 25; }

QString oneStepUp(const QString& grade) {
    // A1 and E2 map to themselves, so they count as raisable but do not move. The comparison is
    // exact, case included.
    static const std::array<std::pair<const char16_t*, const char16_t*>, 9> steps{{{u"E1", u"D"},
                                                                                   {u"D", u"C2"},
                                                                                   {u"C2", u"C1"},
                                                                                   {u"C1", u"B2"},
                                                                                   {u"B2", u"B1"},
                                                                                   {u"B1", u"A2"},
                                                                                   {u"A2", u"A1"},
                                                                                   {u"A1", u"A1"},
                                                                                   {u"E2", u"E2"}}};
    for (const auto& [from, to] : steps)
        if (grade == QStringView(from)) return QString::fromUtf16(to);
    return {};
}

void sortInChoiceOrder(std::vector<WorkRow>& rows) {
    auto n = [](const QVariant& v) { return numbers::numericValue(v); };
    // Example: with grade points 6, 5 and 5 and overall marks 70, 48 and 52, the order is the 52,
    // the 48, then the 70.
    std::stable_sort(rows.begin(), rows.end(), [&n](const WorkRow& a, const WorkRow& b) {
        if (n(a.gradePoint) != n(b.gradePoint)) return n(a.gradePoint) < n(b.gradePoint);
        if (n(a.overall) != n(b.overall)) return n(a.overall) > n(b.overall);
        if (n(a.summativeTotal) != n(b.summativeTotal)) return n(a.summativeTotal) > n(b.summativeTotal);
        if (n(a.formativeTotal) != n(b.formativeTotal)) return n(a.formativeTotal) > n(b.formativeTotal);
        return a.slot < b.slot;
    });
}

std::vector<int> chosenSlots(const std::vector<WorkRow>& ordered, int count) {
    std::vector<int> chosen;
    for (const WorkRow& row : ordered) {
        // Rows that are passed over do not use up the count. With count 1 and grade points 2 and
        // 4, the 4 is chosen; fewer slots than asked come back when too few qualify.
        if (int(chosen.size()) >= count) break;
        const double gp = numbers::numericValue(row.gradePoint);
        if (schema::isUsedSubject(row.subject) && gp >= 3 && gp <= 9) chosen.push_back(row.slot);
    }
    return chosen;
}

double cgpaOf(int pointSum, int usedSubjects) {
    if (usedSubjects <= 0) return 0;
    // Example: 29 points over 4 subjects are 7.25, which gives 7.2.
    return numbers::roundHalfEven(double(pointSum) / usedSubjects, 1);
}

}  // namespace quenlo::upscaling
