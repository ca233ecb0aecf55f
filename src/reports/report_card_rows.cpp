#include "reports/report_card_rows.h"

#include "data/class_numbers.h"
#include "data/column_types.h"
#include "data/data_control.h"
#include "data/numbers.h"
#include "data/school_schema.h"
#include "data/student_table_set.h"
#include "documents/field_text.h"
#include "reports/report_card_texts.h"
#include "students/student_rows.h"

#include <QHash>

namespace quenlo::reports {

using documents::fieldText;

namespace {

// One row of an open control, read by column name.
class RowView {
public:
    RowView(const data::DataControl* control, int row) : control_(control), row_(row) {}
    QVariant value(const QString& column) const {
        if (!control_ || row_ < 0) return {};
        const int c = control_->columnIndex(column);
        return c < 0 ? QVariant() : control_->valueAt(row_, c);
    }
    QString text(const QString& column) const { return fieldText(value(column)); }
    QString text(const char* column) const { return text(QLatin1String(column)); }

private:
    const data::DataControl* control_;
    int row_;
};

QString number(int n) { return QString::number(n); }

GradeTable gradeTableFrom(const RowView& row, const ClassSubjects& subjects) {
    GradeTable t;
    for (int i = 0; i < subjects.usedSlots.size(); ++i) {
        const int slot = subjects.usedSlots[i];
        SubjectGrades s;
        s.name = subjects.names[i];
        for (int k = 0; k < kScopeColumns; ++k) s.scopes[size_t(k)] = row.text(schema::resultColumn(schema::kScopes[size_t(k)], slot));
        s.point = row.text(schema::gradePointColumn(slot));
        t.subjects << s;
    }
    for (int k = 0; k < kScopeColumns; ++k) t.totals[size_t(k)] = row.text(schema::grandTotalColumn(schema::kScopes[size_t(k)]));
    t.cgpa = row.text("CGPA");
    return t;
}

AreaChoice areaFrom(const RowView& row, const QString& key) {
    return {row.text(key + QStringLiteral("DI")), row.text(key + QStringLiteral("G"))};
}

ActivityChoice activityFrom(const RowView& row, const QString& key) {
    return {row.text(key + QStringLiteral("ADI")), row.text(key + QStringLiteral("BDI")),
            row.text(key + QStringLiteral("G"))};
}

CoScholastic coScholasticFrom(const RowView& row) {
    CoScholastic c;
    for (int i = 0; i < 10; ++i) c.lifeSkills[size_t(i)] = areaFrom(row, QStringLiteral("LS") + number(i + 1));
    c.workEducation = areaFrom(row, QStringLiteral("WE1"));
    c.arts = areaFrom(row, QStringLiteral("VPA1"));
    for (int i = 0; i < 4; ++i) c.attitudes[size_t(i)] = areaFrom(row, QStringLiteral("AV") + number(i + 1));
    for (int i = 0; i < 2; ++i) {
        c.activities[size_t(i)] = activityFrom(row, QStringLiteral("CSA") + number(i + 1));
        c.health[size_t(i)] = activityFrom(row, QStringLiteral("HPE") + number(i + 1));
    }
    return c;
}

QVector<MiscSubjectRow> miscRowsFrom(const RowView& row, const ClassSubjects& subjects,
                                     const grades::GradeScale& scale) {
    QVector<MiscSubjectRow> rows;
    for (int n = 1; n <= schema::kMiscSubjectCount; ++n) {
        const QString& name = subjects.misc[size_t(n - 1)];
        if (name.isEmpty()) continue;
        rows << MiscSubjectRow{name,
                               {miscGrade(row.value(schema::miscTermMarkColumn(n, 1)), scale),
                                miscGrade(row.value(schema::miscTermMarkColumn(n, 2)), scale),
                                miscGrade(row.value(schema::miscTotalColumn(n)), scale)}};
    }
    return rows;
}

TermAttendance termFrom(const RowView& row, int term) {
    const QString t = QStringLiteral("Term") + number(term);
    return {row.text(t + QStringLiteral("TotalAttendance")), row.text(t + QStringLiteral("TotalMeeting")),
            row.text(t + QStringLiteral("Percent"))};
}

// AdmNo of each row to its index; the first row of a number wins.
QHash<qint64, int> rowsByAdmission(const data::DataControl& control) {
    QHash<qint64, int> index;
    const int c = control.columnIndex(QStringLiteral("AdmNo"));
    for (int r = 0; c >= 0 && r < control.recordCount(); ++r) {
        bool ok = false;
        const qint64 n = control.valueAt(r, c).toLongLong(&ok);
        if (ok && !index.contains(n)) index.insert(n, r);
    }
    return index;
}

bool inRange(CardKind kind, int classNumber) {
    return kind == CardKind::Booklet ? classNumber >= 6 && classNumber <= 8 : classNumber >= 9 && classNumber <= 10;
}

}  // namespace

ClassSubjects classSubjectsFrom(const data::DataControl& classDetails) {
    ClassSubjects s;
    for (int slot = 1; slot <= schema::kSlotCount; ++slot) {
        const QVariant name = classDetails.value(schema::subjectColumn(slot));
        if (!schema::isUsedSubject(name)) continue;
        s.usedSlots << slot;
        s.names << fieldText(name);
    }
    for (int n = 1; n <= schema::kMiscSubjectCount; ++n)
        s.misc[size_t(n - 1)] = fieldText(classDetails.value(schema::miscSubjectNameColumn(n)));
    return s;
}

CardClass cardClassFrom(const documents::SchoolInfo& school, const data::DataControl& settings1,
                        const data::DataControl& classDetails) {
    CardClass c;
    c.school = school;
    c.className = fieldText(classDetails.value(QStringLiteral("ClassName")));
    c.classTeacher = fieldText(classDetails.value(QStringLiteral("ClassTeacher")));
    const auto scaleText = [&settings1](const QString& column) { return fieldText(settings1.value(column)); };
    for (int r = 1; r <= schema::kGradeRows; ++r)
        c.ninePoint[size_t(r - 1)] = {scaleText(schema::gradeScaleColumn(r, "Grade")),
                                      scaleText(schema::gradeScaleColumn(r, "Min")),
                                      scaleText(schema::gradeScaleColumn(r, "Max")),
                                      scaleText(schema::gradeScaleColumn(r, "GP"))};
    for (int r = 1; r <= schema::kFivePointRows; ++r)
        c.fivePoint[size_t(r - 1)] = {scaleText(schema::fivePointScaleColumn(r, "Grade")),
                                      scaleText(schema::fivePointScaleColumn(r, "Min")),
                                      scaleText(schema::fivePointScaleColumn(r, "Max")), QString()};
    return c;
}

QString miscGrade(const QVariant& mark, const grades::GradeScale& scale) {
    if (data::isNull(mark)) return QString();
    const double value = numbers::numericValue(fieldText(mark));
    const std::optional<qint16> whole = numbers::toInt16(value);
    return whole ? grades::grade(scale, *whole) : QString();
}

StudentCard studentCardFrom(const StudentRows& rows, const ClassSubjects& subjects, const grades::GradeScale& scale) {
    StudentCard card;
    if (rows.profile && rows.profileRow >= 0) {
        rows.profile->moveTo(rows.profileRow);
        card.student = students::studentValuesFrom(*rows.profile);
    }
    const RowView profile(rows.profile, rows.profileRow);
    card.terms = {termFrom(profile, 1), termFrom(profile, 2)};
    card.bestAslGrade = profile.text(schema::bestAslGradeColumn());
    card.grades = gradeTableFrom(RowView(rows.grades, rows.gradesRow), subjects);
    const RowView final(rows.finalGrade, rows.finalGradeRow);
    card.misc = miscRowsFrom(final, subjects, scale);
    card.coScholastic = coScholasticFrom(final);
    card.self = {final.text("Goal"), final.text("Strength"), final.text("Interest"), final.text("Responsibility")};
    card.totalPoints = final.text("TotalGrade");
    card.upscale = {final.text("Upscale"), final.text("UpSub1Name"), final.text("UpSub2Name")};
    return card;
}

data::Result<ReportCards> loadReportCards(data::Database& db, const QString& className, CardKind kind) {
    using R = data::Result<ReportCards>;
    if (!inRange(kind, classes::classNumber(className)))
        return R::failure(kind == CardKind::Booklet ? bookletClassNotice().text : profileClassNotice().text);
    data::DataControl details(nullptr, &db);
    details.setRecordSource(QStringLiteral("SELECT * FROM \"ClassDetails\" WHERE \"ClassName\" = ?"), {className});
    data::DataControl settings1(nullptr, &db);
    settings1.setRecordSource(QStringLiteral("SELECT * FROM \"Settings1\""));
    const QString gradeTable =
        QLatin1String(kind == CardKind::Booklet ? schema::table::kGrades : schema::table::kUpscaledGrades);
    data::DataControl profile(nullptr, &db), grades(nullptr, &db), final(nullptr, &db);
    const bool read = details.refresh() && settings1.refresh() &&
                      data::openClassRows(profile, QLatin1String(schema::table::kStudentProfile), className) &&
                      data::openClassRows(grades, gradeTable, className) &&
                      data::openClassRows(final, QLatin1String(schema::table::kFinalGrade), className);
    if (!read || !details.hasCurrentRow()) return R::failure(classNotReadText());
    if (grades.recordCount() == 0)
        return R::failure(kind == CardKind::Booklet ? noGradeRowsText(className) : noUpscaledRowsText(className));

    ReportCards out{cardClassFrom(documents::loadSchoolInfo(db), settings1, details), {}};
    const ClassSubjects subjects = classSubjectsFrom(details);
    const grades::GradeScale scale = grades::loadGradeScale(settings1);
    const QHash<qint64, int> gradeRows = rowsByAdmission(grades);
    const QHash<qint64, int> finalRows = rowsByAdmission(final);
    const int admColumn = profile.columnIndex(QStringLiteral("AdmNo"));
    for (int r = 0; r < profile.recordCount(); ++r) {
        const qint64 adm = profile.valueAt(r, admColumn).toLongLong();
        const auto missing = [&](const QString& table) {
            const QString name = fieldText(profile.valueAt(r, profile.columnIndex(QStringLiteral("StudentName"))));
            return R::failure(missingRowText(name, QString::number(adm), table));
        };
        if (!gradeRows.contains(adm)) return missing(gradeTable);
        if (!finalRows.contains(adm)) return missing(QLatin1String(schema::table::kFinalGrade));
        out.cards << studentCardFrom({&profile, r, &grades, gradeRows.value(adm), &final, finalRows.value(adm)},
                                     subjects, scale);
    }
    return out;
}

}  // namespace quenlo::reports
