/*
 * Gives the column names and labels that belong to an exam or a scope, with slots counted from 0.
 * Most names are joined from an exam key, "Sub" with the slot number and an ending, but the
 * endings are not regular, so they are spelt out case by case. The fixed lists are looked up by
 * index(), so their order has to follow the positions it returns.
 */
#include "conversion/assessments.h"

namespace quenlo::conversion {
namespace {

// "FA1", "SA2": the key inside column names.
QString examKey(Exam exam) {
    // An entry out of order would give one exam the columns of another without any error.
    static const std::array<const char*, kExams> keys{"FA1", "FA2", "SA1", "FA3", "FA4", "SA2"};
    return QString::fromLatin1(keys[size_t(index(exam))]);
}

bool isFormative(Exam exam) { return exam != Exam::SA1 && exam != Exam::SA2; }

// Slot 0 gives "Sub1".
QString slotKey(int slot) { return QStringLiteral("Sub") + QString::number(slot + 1); }

}  // namespace

Scope scopeOf(Exam exam) {
    // Positions differ between the two enums: FA3 is at 3 among the exams but at 4 among the
    // scopes, where Term1 comes before it.
    static const std::array<Scope, kExams> scopes{Scope::FA1, Scope::FA2, Scope::SA1,
                                                  Scope::FA3, Scope::FA4, Scope::SA2};
    return scopes[size_t(index(exam))];
}

QString examName(Exam exam) {
    static const std::array<const char*, kExams> names{"FA-1", "FA-2", "SA-1", "FA-3", "FA-4", "SA-2"};
    return QString::fromLatin1(names[size_t(index(exam))]);
}

QString subjectColumn(int slot) { return QStringLiteral("Subject") + QString::number(slot + 1); }

QString maximumColumn(Exam exam) { return examKey(exam) + QStringLiteral("MM"); }

QString scaleColumn(Exam exam) { return examKey(exam) + QStringLiteral("Conv"); }

QString rawMarkColumn(Exam exam, int slot) {
    // For slot 0, FA1 gives "FA1Sub1Total" and SA1 gives "SA1Sub1".
    return examKey(exam) + slotKey(slot) + (isFormative(exam) ? QStringLiteral("Total") : QString());
}

QString rawGrandTotalColumn(Exam exam) { return examKey(exam) + QStringLiteral("GTotal"); }

QString resultColumn(Scope scope, int slot) {
    // Among the exams only FA2 and FA4 end in "Total": slot 1 gives "FA2Sub2Total" but "FA1Sub2".
    // Terms and totals put the slot first, as in "Sub2Term1".
    switch (scope) {
    case Scope::FA1: return QStringLiteral("FA1") + slotKey(slot);
    case Scope::FA2: return QStringLiteral("FA2") + slotKey(slot) + QStringLiteral("Total");
    case Scope::SA1: return QStringLiteral("SA1") + slotKey(slot);
    case Scope::FA3: return QStringLiteral("FA3") + slotKey(slot);
    case Scope::FA4: return QStringLiteral("FA4") + slotKey(slot) + QStringLiteral("Total");
    case Scope::SA2: return QStringLiteral("SA2") + slotKey(slot);
    case Scope::Term1: return slotKey(slot) + QStringLiteral("Term1");
    case Scope::Term2: return slotKey(slot) + QStringLiteral("Term2");
    case Scope::FATotal: return slotKey(slot) + QStringLiteral("FATotal");
    case Scope::SATotal: return slotKey(slot) + QStringLiteral("SATotal");
    case Scope::Overall: return slotKey(slot) + QStringLiteral("Overall");
    }
    return QString();
}

QString grandTotalColumn(Scope scope) {
    // Listed in scope order, each term after its own three exams. The totals read "FAGTotal" and
    // "SAGTotal", so they cannot be joined from the names used in resultColumn.
    static const std::array<const char*, kScopes> names{
        "FA1GTotal", "FA2GTotal", "SA1GTotal", "Term1GTotal", "FA3GTotal",    "FA4GTotal",
        "SA2GTotal", "Term2GTotal", "FAGTotal", "SAGTotal",   "OverallGTotal"};
    return QString::fromLatin1(names[size_t(index(scope))]);
}

QString gradePointColumn(int slot) { return slotKey(slot) + QStringLiteral("GP"); }

}  // namespace quenlo::conversion
