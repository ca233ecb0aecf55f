/*
 * Reads a class's ClassDetails row into a plain structure, so that later steps need no further
 * access to the table. classDetailsRow finds the row by name, readClassDetails copies its fields,
 * and detailsOfClass joins the two. The control must be opened before any of the lookups.
 */
#include "marks/class_marks_details.h"

#include "data/column_types.h"
#include "data/data_control.h"
#include "data/numbers.h"

#include <QStringList>

namespace quenlo::marks {
namespace {

QVariant field(const data::DataControl& c, int row, const QString& name) {
    return c.valueAt(row, c.columnIndex(name));
}

QString textField(const data::DataControl& c, int row, const QString& name) {
    const QVariant v = field(c, row, name);
    return data::isNull(v) ? QString() : v.toString();
}

// Null gives 0, and so does a value that toInt16 cannot turn into a 16-bit number.
qint16 wholeField(const data::DataControl& c, int row, const QString& name) {
    const QVariant v = field(c, row, name);
    if (data::isNull(v)) return 0;
    return numbers::toInt16(v).value_or(0);
}

}  // namespace

bool ClassMarksDetails::usesSlot(int slot) const {
    // The range is tested first because subject() indexes with slot - 1 unchecked; slot 0 would
    // reach far outside the array.
    return slot >= 1 && slot <= schema::kSlotCount && schema::isUsedSubject(subject(slot));
}

ClassMarksDetails readClassDetails(const data::DataControl& c, int row) {
    ClassMarksDetails d;
    d.className = textField(c, row, QStringLiteral("ClassName"));
    d.classTeacher = textField(c, row, QStringLiteral("ClassTeacher"));
    for (int slot = 1; slot <= schema::kSlotCount; ++slot)
        d.subjects[size_t(slot - 1)] = textField(c, row, schema::subjectColumn(slot));
    for (Exam exam : schema::kExams) {
        const size_t e = size_t(schema::indexOf(exam));
        d.examMaxima[e] = wholeField(c, row, schema::examMaximumColumn(exam));
        // Only formative exams have activities, so the summative entries keep their empty names
        // and zero maxima.
        if (!schema::isFormative(exam)) continue;
        for (int j = 1; j <= schema::kActivityCount; ++j) {
            d.activityNames[e][size_t(j - 1)] = textField(c, row, schema::activityNameColumn(exam, j));
            d.activityMaxima[e][size_t(j - 1)] = wholeField(c, row, schema::activityMaximumColumn(exam, j));
        }
    }
    for (int n = 1; n <= schema::kMiscSubjectCount; ++n)
        d.miscSubjects[size_t(n - 1)] = textField(c, row, schema::miscSubjectNameColumn(n));
    return d;
}

// The comparison is case-sensitive and trims nothing, so "9a" does not find "9A". Null names are
// skipped, and with duplicates the first row wins.
int classDetailsRow(const data::DataControl& c, const QString& className) {
    const int column = c.columnIndex(QStringLiteral("ClassName"));
    for (int row = 0; row < c.recordCount(); ++row) {
        const QVariant v = c.valueAt(row, column);
        if (!data::isNull(v) && v.toString() == className) return row;
    }
    return -1;
}

void openClassDetails(data::DataControl& classDetails) {
    classDetails.setRecordSource(QStringLiteral("SELECT * FROM ClassDetails"));
    classDetails.refresh();
}

ClassMarksDetails detailsOfClass(const data::DataControl& classDetails, const QString& typedClass) {
    const int row = classDetailsRow(classDetails, typedClass);
    if (row >= 0) return readClassDetails(classDetails, row);
    // Without a row, only the name is filled in; subjects stay empty and maxima 0.
    ClassMarksDetails details;
    details.className = typedClass;
    return details;
}

QStringList subjectEntries(const ClassMarksDetails& details) {
    QStringList out;
    // Entries keep their own slot number across gaps: with slots 1 and 3 used, the second entry is
    // for slot 3.
    for (int slot = 1; slot <= schema::kSlotCount; ++slot)
        if (details.usesSlot(slot)) out << schema::slotKey(slot) + QStringLiteral(" : ") + details.subject(slot);
    return out;
}

}  // namespace quenlo::marks
