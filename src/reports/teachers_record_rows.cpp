/*
 * Joins the report cards of a loaded class with the marks those grades were made from.
 * teachersRecordsOf first refuses what cannot be printed, then takes the cards from reportCardsOf
 * and pairs each with the marks that marksOf reads from the same student's rows. For Booklet it
 * then replaces the grade points through gradePointsNow. The result holds finished texts, so the
 * printout needs no access to the tables.
 */
#include "reports/teachers_record_rows.h"

#include "data/school_schema.h"
#include "reports/report_card_texts.h"
#include "reports/reports_texts.h"

namespace quenlo::reports {

namespace {

// The values follow the order of schema::kScopes, which has to agree with the headings of the
// printed grid. A mark that is Null or has no column gives the null text of Record::text, so the
// row keeps its length.
MarksRow convertedRow(const QString& subject, const Record& row, int slot) {
    MarksRow r{subject, {}};
    for (schema::Scope s : schema::kScopes) r.values << row.text(schema::resultColumn(s, slot));
    return r;
}

MarksRow originalRow(const QString& subject, const Record& row, int slot) {
    MarksRow r{subject, {}};
    for (schema::Exam e : schema::kExams) r.values << row.text(schema::rawMarkColumn(e, slot));
    return r;
}

MarksBehindGrades marksOf(const SecondaryClass& cls, const SecondaryStudent& s) {
    MarksBehindGrades m;
    // The slot number picks the columns, not the position in the list: with slots 1, 2 and 4 in
    // use, the third row reads the columns of slot 4.
    for (int slot : cls.usedSlots()) {
        m.converted << convertedRow(cls.subject(slot), s.convertedMarks, slot);
        m.original << originalRow(cls.subject(slot), s.originalMarks, slot);
    }
    // Totals are read from the stored grand total columns, not added up from the rows above.
    for (schema::Scope sc : schema::kScopes) m.convertedTotals << s.convertedMarks.text(schema::grandTotalColumn(sc));
    for (schema::Exam e : schema::kExams) m.originalTotals << s.originalMarks.text(schema::rawGrandTotalColumn(e));
    return m;
}

// The grade point of each overall grade on the scale of the moment; an
// overall grade never made leaves its point empty.
void gradePointsNow(const SecondaryClass& cls, GradeTable& grades) {
    for (SubjectGrades& s : grades.subjects) {
        // The last scope is Overall. A stored "--" is a text and not null, so its point becomes 0
        // and not empty.
        const QString& overall = s.scopes[kScopeColumns - 1];
        s.point = overall.isNull() ? QString() : QString::number(cls.makeGP(overall));
    }
}

}  // namespace

data::Result<TeachersRecords> teachersRecordsOf(const SecondaryClass& cls, CardKind kind, std::optional<qint64> only) {
    using R = data::Result<TeachersRecords>;
    if (!printsForClass(kind, cls.classNumber))
        return R::failure(kind == CardKind::Booklet ? juniorRecordClassNotice().text : seniorRecordClassNotice().text);
    data::Result<ReportCards> cards = reportCardsOf(cls, kind, only);
    if (!cards) return R::failure(cards.reason());
    // Checked before anything is built, because an absent row would otherwise print as null texts
    // without a word. The first gap stops the whole run; with a single student asked for, gaps of
    // the others do not count.
    for (const SecondaryStudent& s : cls.students) {
        if (only && s.admNo != *only) continue;
        if (!s.originalMarks.exists()) return R::failure(missingRowText(s.name(), QStringLiteral("OriginalMarks")));
        if (!s.convertedMarks.exists()) return R::failure(missingRowText(s.name(), QStringLiteral("ConvertedMarks")));
    }
    TeachersRecords out;
    out.cls.card = cards->cls;
    for (int e = 0; e < kExamColumns; ++e)
        out.cls.maxima[size_t(e)] = cls.classDetails.text(schema::examMaximumColumn(schema::kExams[size_t(e)]));
    // i counts the students that pass the filter, so reportCardsOf must give its cards for the
    // same students in the same order. For a single student, wherever he stands in the class, it
    // is card 0.
    int i = 0;
    for (const SecondaryStudent& s : cls.students) {
        if (only && s.admNo != *only) continue;
        StudentRecord r{cards->cards[i++], marksOf(cls, s)};
        // Changes the copy of the card held in r; the Profile record keeps the points that came
        // with the card.
        if (kind == CardKind::Booklet) gradePointsNow(cls, r.card.grades);
        out.students << r;
    }
    return out;
}

}  // namespace quenlo::reports
