#include "analysis/analysis_printout.h"

#include "analysis/analysis_texts.h"
#include "data/data_control.h"
#include "marks/signature_row.h"
#include "data/column_types.h"

#include <QStringList>

namespace quenlo::analysis {
namespace {

using documents::Alignment;

QString fieldText(const data::DataControl& c, const char* column) {
    const QVariant v = c.value(QString::fromLatin1(column));
    return data::isNull(v) ? QString() : v.toString();
}

void writeHeading(documents::WordReportWriter& w, const AnalysisPrintout& c) {
    w.StartDocument();
    w.SetPageLayout(documents::PageLayout::A4Standard);
    w.SetBaseFont();
    w.ResetParagraphSpacing();
    w.SetFontSize(14);
    w.SetBold(true);
    w.SetAlignment(Alignment::Centre);
    documents::SchoolHeaderStyle header;
    header.addressSize = 12;
    documents::SchoolHeader(w, c.school, QString(), header);
    w.TypeText(QStringLiteral("Result Analysis for ") + c.distribution.title + QStringLiteral("\r"));
    w.TypeText(QStringLiteral("Class: ") + c.className + QStringLiteral(" [") + c.school.session.value_or(QString()) +
               QStringLiteral("]\r\r\r"));
}

QVector<QStringList> tableRows(const GradeDistribution& d) {
    QStringList head{QString::fromLatin1(kSubjectsHead)};
    for (const QString& name : d.gradeNames) head << name;
    head << QString::fromLatin1(kScoreHead);
    QVector<QStringList> rows{head};
    for (const SubjectRow& r : d.rows) {
        QStringList cells{r.subject};
        for (int count : r.counts) cells << QString::number(count);
        cells << r.score;
        rows << cells;
    }
    return rows;
}

void writeTable(documents::WordReportWriter& w, const GradeDistribution& d) {
    w.SetAlignment(Alignment::Centre);
    w.SetFontSize(12);
    w.SetBold(false);
    const QVector<QStringList> rows = tableRows(d);
    QList<double> widths{80};
    for (int j = 0; j < kGrades; ++j) widths << 30;
    widths << 100;
    const documents::TableRef table = w.AddTableAtCursor(int(rows.size()), int(widths.size()),
                                                         documents::TableBehaviour::Default,
                                                         documents::AutoFit::Omitted, widths);
    w.StyleTable(table);
    w.AlignTable(table, Alignment::Centre);
    w.SelectColumn(table, 1);
    w.SetAlignment(Alignment::Left);
    w.SelectRow(table, 1);
    w.SetBold(true);
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c) {
            if (rows[r][c].isEmpty()) continue;
            w.GoToCell(table, r + 1, c + 1);
            w.TypeText(rows[r][c]);
        }
    w.LeaveTable(table, documents::LeaveForm::B);
}

marks::SignatureRowForm signatories(const AnalysisPrintout& c) {
    auto cell = [](const QString& name, const char* role) {
        return marks::SignatureCell{125, QStringLiteral("[") + name + QStringLiteral("]\r") + QString::fromLatin1(role)};
    };
    return {4, false,
            {cell(c.classTeacher, "Class Teacher"), {125, QString()}, cell(c.examIncharge, "Exam I/C"),
             cell(c.principal, "Principal")}};
}

}  // namespace

void writeResultAnalysis(documents::WordReportWriter& w, const AnalysisPrintout& c) {
    writeHeading(w, c);
    writeTable(w, c.distribution);
    w.SetFontSize(10);
    marks::addSignatureRow(w, signatories(c));
    w.SetAlignment(Alignment::Centre);
}

AnalysisPrintout analysisPrintout(const AnalysisClass& cls, const GradeDistribution& shown) {
    AnalysisPrintout p;
    p.className = cls.className;
    p.classTeacher = cls.classTeacher;
    p.distribution = shown;
    data::DataControl settings;
    settings.setRecordSource(QStringLiteral("SELECT * FROM Settings"));
    if (!settings.refresh() || !settings.hasCurrentRow()) return p;
    p.school = documents::schoolInfoFrom(settings);
    p.examIncharge = fieldText(settings, "ExamIncharge");
    p.principal = fieldText(settings, "Principal");
    return p;
}

QString resultAnalysisDocumentName(const QString& className) {
    return QStringLiteral("Result Analysis - ") + className;
}

}  // namespace quenlo::analysis
