/*
 * Stores one student's sheet and carries the resulting summaries into the FinalGrade table.
 * saveSheet checks the marks, reads the class's sheet rows, writes the current student's changed
 * cells and puts them into the rows held in memory, so that the summaries are worked out from the
 * new values. classRows and writeChanges serve both tables, which share the AdmNo and StudentName
 * columns. Each failure returns before the commit, which is how Failed comes to mean that nothing
 * was written.
 */
#include "coscholastic/sheet_save.h"

#include "coscholastic/coscholastic_texts.h"
#include "coscholastic/sheet_summary.h"
#include "coscholastic/sheet_texts.h"
#include "data/database.h"
#include "data/numbers.h"
#include "data/school_schema.h"
#include "data/student_table_set.h"

#include <QHash>
#include <optional>

namespace quenlo::coscholastic {
namespace {

using Outcome = SaveResult::Outcome;

struct StudentRow {
    qint64 admNo = 0;
    QString name;
    QStringList texts;  // the selected columns after the keys
};

// Doubles go through numbers::textForm, as the computed averages do, so that an unchanged number
// compares equal in writeChanges and causes no needless update.
QString storedText(const QVariant& v) {
    if (v.isNull()) return {};
    if (v.typeId() == QMetaType::Double) return numbers::textForm(v.toDouble());
    return v.toString();
}

// Fixes the positions that classRows reads by: AdmNo at 0, StudentName at 1, the requested columns
// from 2 on.
QString columnList(const QStringList& columns) {
    return data::quotedList(QStringList{QStringLiteral("AdmNo"), QStringLiteral("StudentName")} << columns);
}

// No value means that the query failed; a class without rows gives an empty vector instead.
std::optional<QVector<StudentRow>> classRows(data::Database& db, const QString& table, const QString& className,
                                             const QStringList& columns) {
    const auto rows = db.select(data::classRowsQuery(table, columnList(columns)), {className});
    if (!rows) return std::nullopt;
    QVector<StudentRow> out;
    out.reserve(rows->size());
    for (const data::Row& r : *rows) {
        StudentRow s{r.value(0).toLongLong(), r.value(1).toString(), {}};
        for (int i = 2; i < r.size(); ++i) s.texts << storedText(r[i]);
        out << s;
    }
    return out;
}

int indexOfStudent(const QVector<StudentRow>& rows, qint64 admNo) {
    for (int i = 0; i < rows.size(); ++i)
        if (rows[i].admNo == admNo) return i;
    return -1;
}

// Writes the columns whose text differs from the row as read; true when
// nothing needed writing or the one row took every change.
bool writeChanges(data::Database& db, const QString& table, const StudentRow& row, const QStringList& columns,
                  const QStringList& texts, int* written) {
    QStringList sets;
    QVariantList params;
    for (int i = 0; i < columns.size(); ++i) {
        // Texts are compared by position, and a missing one counts as empty. A row read as 3, 4
        // and now to hold 3, 5 puts only its second column into the SET list.
        if (texts.value(i) == row.texts.value(i)) continue;
        sets << data::quoteIdentifier(columns[i]) + QStringLiteral(" = ?");
        params << texts.value(i);
    }
    if (sets.isEmpty()) return true;
    // Bound last, because the AdmNo placeholder stands behind those of the SET list.
    params << row.admNo;
    const QString sql = QStringLiteral("UPDATE ") + data::quoteIdentifier(table) + QStringLiteral(" SET ") +
                        sets.join(QStringLiteral(", ")) + QStringLiteral(" WHERE \"AdmNo\" = ?");
    // A count of 0 means that the row is gone, more than 1 that several rows share the AdmNo; both
    // fail the save.
    if (!db.exec(sql, params) || db.changes() != 1) return false;
    ++*written;
    return true;
}

SaveResult failed(const QString& reason) { return {Outcome::Failed, reason, {}, 0}; }

// Drops the column names, so from here on the values match the summary columns by position alone:
// summaryOf has to give its fields in the order of summaryColumns().
QStringList valuesOf(const FieldValues& fields) {
    QStringList out;
    for (const auto& f : fields) out << f.second;
    return out;
}

}  // namespace

SaveResult saveSheet(data::Database& db, const SheetSave& request) {
    // Dereferenced at once, so the caller must have set the area.
    const SheetArea& area = *request.area;
    // A mark no typing could give (imported, or from an older file) is never counted.
    if (const int cell = firstMarkOutOfRange(area, request.cells)) {
        const bool above = numbers::numericValue(request.cells[cell - 1]) > 5;
        const QStringList lifeSkills =
            area.id == AreaId::LifeSkills68 ? loadLifeSkillsTexts(db, area.cellCount()) : QStringList();
        return failed(texts::kMarkOutOfRange.arg(above ? texts::kMarkAboveFive : texts::kMarkNotANumber,
                                                 cellIndicator(area, cell, lifeSkills)));
    }
    data::Transaction tx(db);
    if (!tx.isActive()) return failed(texts::kSheetNotSaved);

    const QStringList cellColumns = area.cellColumns();
    auto sheet = classRows(db, area.table, request.className, cellColumns);
    if (!sheet) return failed(texts::kSheetNotSaved);
    const int current = indexOfStudent(*sheet, request.admissionNumber);
    if (current < 0) return failed(texts::kStudentGone);

    SaveResult result;
    // The averages and grades passed in are overwritten from the marks, and surplus cells are cut
    // off so that the list lines up with cellColumns.
    result.cells = computedCells(area, request.cells.mid(0, area.cellCount()), request.scale);
    if (!writeChanges(db, area.table, (*sheet)[current], cellColumns, result.cells, &result.rowsWritten))
        return failed(texts::kSheetNotSaved);
    (*sheet)[current].texts = result.cells;

    const QStringList summaryColumns = area.summaryColumns();
    const auto finalGrades = classRows(db, QString::fromLatin1(schema::table::kFinalGrade), request.className,
                                       summaryColumns);
    if (!finalGrades) return failed(texts::kSheetNotSaved);
    const bool currentOnly = area.rule == SummaryRule::FirstTwoFilled;
    result.outcome = Outcome::Saved;
    for (int i = 0; i < sheet->size(); ++i) {
        if (currentOnly && i != current) continue;
        const StudentRow& student = (*sheet)[i];
        const Summary summary = summaryOf(area, student.texts, request.scale);
        // Only the FirstTwoFilled rule refuses, and it handles the current student alone, so a
        // refusal means no FinalGrade write at all. The loop still ends normally and the commit
        // keeps the cells.
        if (summary.refused) {
            result.outcome = Outcome::SummaryRefused;
            result.reason = texts::kTooManyBlocks;
            continue;
        }
        const int target = indexOfStudent(*finalGrades, student.admNo);
        // One student without a FinalGrade row fails the whole save, the cells written above
        // included.
        if (target < 0) return failed(texts::kNoFinalGradeRow.arg(student.name).arg(student.admNo));
        if (!writeChanges(db, QString::fromLatin1(schema::table::kFinalGrade), (*finalGrades)[target], summaryColumns,
                          valuesOf(summary.fields), &result.rowsWritten))
            return failed(texts::kSheetNotSaved);
    }
    if (!tx.commit()) return failed(texts::kSheetNotSaved);
    return result;
}

}  // namespace quenlo::coscholastic
