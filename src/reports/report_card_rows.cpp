/*
 * Turns a loaded class into the plain texts that the cards print. reportCardsOf is the way in: it
 * checks the class, builds the shared part once through cardClassOf, then checks and converts each
 * wanted student through studentCardOf. The small readers above them pick columns by names put
 * together from a key, a number and a suffix. Stored values pass through as texts; only the
 * miscellaneous marks are turned into grades here.
 */
#include "reports/report_card_rows.h"

#include "data/column_types.h"
#include "data/numbers.h"
#include "data/school_schema.h"
#include "documents/field_text.h"
#include "reports/report_card_texts.h"
#include "reports/reports_texts.h"
#include "students/student_rows.h"

namespace quenlo::reports {

using documents::fieldText;

namespace {

QString number(int n) { return QString::number(n); }
QString text(const Record& r, const char* column) { return r.text(QLatin1String(column)); }

// Scope k is read from the column of schema::kScopes[k] for subjects and totals alike, so the
// order of kScopes decides which printed column a grade appears in. Unused slots are skipped, so a
// subject's place in the list can differ from its slot number.
GradeTable gradeTableOf(const SecondaryClass& cls, const Record& row) {
    GradeTable t;
    for (int slot : cls.usedSlots()) {
        SubjectGrades s;
        s.name = cls.subject(slot);
        for (int k = 0; k < kScopeColumns; ++k)
            s.scopes[size_t(k)] = row.text(schema::resultColumn(schema::kScopes[size_t(k)], slot));
        s.point = row.text(schema::gradePointColumn(slot));
        t.subjects << s;
    }
    for (int k = 0; k < kScopeColumns; ++k)
        t.totals[size_t(k)] = row.text(schema::grandTotalColumn(schema::kScopes[size_t(k)]));
    t.cgpa = text(row, "CGPA");
    return t;
}

// The key "LS3" reads the columns "LS3DI" for the indicator and "LS3G" for the grade.
AreaChoice areaOf(const Record& row, const QString& key) {
    return {row.text(key + QStringLiteral("DI")), row.text(key + QStringLiteral("G"))};
}

// The key "CSA1" reads "CSA1ADI", "CSA1BDI" and "CSA1G", in the order of ActivityChoice's fields:
// name, sentence, grade.
ActivityChoice activityOf(const Record& row, const QString& key) {
    return {row.text(key + QStringLiteral("ADI")), row.text(key + QStringLiteral("BDI")),
            row.text(key + QStringLiteral("G"))};
}

// Columns are numbered from 1 and the arrays from 0, so lifeSkills[0] comes from LS1 and
// lifeSkills[9] from LS10. All ten are read whatever the class; printing fewer is left to the
// card.
CoScholastic coScholasticOf(const Record& row) {
    CoScholastic c;
    for (int i = 0; i < 10; ++i) c.lifeSkills[size_t(i)] = areaOf(row, QStringLiteral("LS") + number(i + 1));
    c.workEducation = areaOf(row, QStringLiteral("WE1"));
    c.arts = areaOf(row, QStringLiteral("VPA1"));
    for (int i = 0; i < 4; ++i) c.attitudes[size_t(i)] = areaOf(row, QStringLiteral("AV") + number(i + 1));
    for (int i = 0; i < 2; ++i) {
        c.activities[size_t(i)] = activityOf(row, QStringLiteral("CSA") + number(i + 1));
        c.health[size_t(i)] = activityOf(row, QStringLiteral("HPE") + number(i + 1));
    }
    return c;
}

// Only the named slots, in slot order: a slot named "" or never named gets no row.
QVector<MiscSubjectRow> miscRowsOf(const SecondaryClass& cls, const Record& row) {
    // Names come from the class details, marks from the student's row. The slot number stays tied
    // to its columns: if slot 2 has no name, slot 3 becomes the second row but still reads the
    // marks of slot 3.
    QVector<MiscSubjectRow> rows;
    for (int n = 1; n <= schema::kMiscSubjectCount; ++n) {
        const QString name = cls.classDetails.text(schema::miscSubjectNameColumn(n));
        if (name.isEmpty()) continue;
        rows << MiscSubjectRow{name,
                               {miscGrade(row.value(schema::miscTermMarkColumn(n, 1)), cls.scale),
                                miscGrade(row.value(schema::miscTermMarkColumn(n, 2)), cls.scale),
                                miscGrade(row.value(schema::miscTotalColumn(n)), cls.scale)}};
    }
    return rows;
}

// Term 1 reads "Term1TotalAttendance", "Term1TotalMeeting" and "Term1Percent".
TermAttendance termOf(const Record& row, int term) {
    const QString t = QStringLiteral("Term") + number(term);
    return {row.text(t + QStringLiteral("TotalAttendance")), row.text(t + QStringLiteral("TotalMeeting")),
            row.text(t + QStringLiteral("Percent"))};
}

}  // namespace

// The two ranges don't overlap, so a class gets one kind of card at most; 5 and 11 get neither.
bool printsForClass(CardKind kind, int classNumber) {
    return kind == CardKind::Booklet ? classNumber >= 6 && classNumber <= 8 : classNumber >= 9 && classNumber <= 10;
}

// Scale rows count from 1 in the settings and from 0 in the arrays. The arrays hold nine and five
// entries, so kGradeRows and kFivePointRows must not exceed those sizes. The point of a five-point
// row is filled with the null text.
CardClass cardClassOf(const SecondaryClass& cls) {
    CardClass c;
    c.school = cls.school;
    c.className = cls.className;
    c.classTeacher = cls.classTeacher();
    const Record& s = cls.settings1;
    for (int r = 1; r <= schema::kGradeRows; ++r)
        c.ninePoint[size_t(r - 1)] = {s.text(schema::gradeScaleColumn(r, "Grade")), s.text(schema::gradeScaleColumn(r, "Min")),
                                      s.text(schema::gradeScaleColumn(r, "Max")), s.text(schema::gradeScaleColumn(r, "GP"))};
    for (int r = 1; r <= schema::kFivePointRows; ++r)
        c.fivePoint[size_t(r - 1)] = {s.text(schema::fivePointScaleColumn(r, "Grade")),
                                      s.text(schema::fivePointScaleColumn(r, "Min")),
                                      s.text(schema::fivePointScaleColumn(r, "Max")), QString()};
    return c;
}

// A null mark is turned away before the conversion, so a mark that was never entered can't be
// graded as a number. A mark that toInt16 can't deliver also gives the null text, and the cell
// stays blank.
QString miscGrade(const QVariant& mark, const grades::GradeScale& scale) {
    if (data::isNull(mark)) return QString();
    const std::optional<qint16> whole = numbers::toInt16(numbers::numericValue(fieldText(mark)));
    return whole ? grades::grade(scale, *whole) : QString();
}

// Gathers one card from three rows: student values, attendance and ASL grade from the profile, the
// grade table from `grades`, and the rest from `finalGrade`. It doesn't check that the last two
// exist; reportCardsOf does that first.
StudentCard studentCardOf(const SecondaryClass& cls, const SecondaryStudent& student) {
    StudentCard card;
    const Record& profile = student.profile;
    card.student = students::studentValuesFrom([&profile](const QString& c) { return profile.value(c); },
                                               profile.exists());
    card.terms = {termOf(profile, 1), termOf(profile, 2)};
    card.bestAslGrade = profile.text(schema::bestAslGradeColumn());
    card.grades = gradeTableOf(cls, student.grades);
    const Record& final = student.finalGrade;
    card.misc = miscRowsOf(cls, final);
    card.coScholastic = coScholasticOf(final);
    card.self = {text(final, "Goal"), text(final, "Strength"), text(final, "Interest"), text(final, "Responsibility")};
    card.totalPoints = text(final, "TotalGrade");
    card.upscale = {text(final, "Upscale"), text(final, "UpSub1Name"), text(final, "UpSub2Name")};
    return card;
}

// All or nothing: the first student with a missing row ends the run with a failure, and the cards
// already built are discarded. Cards keep the order of cls.students. An `only` that matches nobody
// is no failure but gives an empty list, which the caller has to handle.
data::Result<ReportCards> reportCardsOf(const SecondaryClass& cls, CardKind kind, std::optional<qint64> only) {
    using R = data::Result<ReportCards>;
    if (!printsForClass(kind, cls.classNumber))
        return R::failure(kind == CardKind::Booklet ? bookletClassNotice().text : profileClassNotice().text);
    ReportCards out{cardClassOf(cls), {}};
    for (const SecondaryStudent& s : cls.students) {
        // Skipped before the row checks, so another student's missing row doesn't stop a single
        // card from being printed.
        if (only && s.admNo != *only) continue;
        if (!s.grades.exists()) return R::failure(missingRowText(s.name(), cls.gradeTable()));
        if (!s.finalGrade.exists()) return R::failure(missingRowText(s.name(), QStringLiteral("FinalGrade")));
        out.cards << studentCardOf(cls, s);
    }
    return out;
}

}  // namespace quenlo::reports
