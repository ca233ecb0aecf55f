/*
 * Types a Word document of slips through the writer it is given. writeSlips sets the page and base
 * format once, then runs four steps for each student at the cursor: header, student line, subject
 * table, signatures with footer. The steps pass nothing to each other but the writer, whose
 * cursor, font and alignment carry over, so their order matters. subjectTable, for instance, sets
 * no size itself and starts with the 12 points that studentLine chose.
 */
#include "reports/slip_frame.h"

#include "data/app_paths.h"
#include "documents/class_sheet.h"
#include "documents/signature_row.h"

namespace quenlo::reports {
namespace {

using documents::Alignment;
using documents::AutoFit;
using documents::LeaveForm;
using documents::TableBehaviour;
using documents::TableRef;

const QString kCr = QStringLiteral("\r");

void slipHeader(documents::WordReportWriter& w, const SlipDocument& d, const SlipStudent& s) {
    // Size, bold and centring are set anew for every slip, because the slip before leaves the
    // writer at the footer's size.
    w.setFontSize(13);
    w.setBold(true);
    w.setAlignment(Alignment::Centre);
    const TableRef header = w.addTableAtCursor(1, 3, TableBehaviour::Default, AutoFit::Omitted, {100, 300, 100});
    w.goToCell(header, 1, 1);
    w.insertPicture(paths::schoolLogoFile(), documents::logoBoxHeight(100));
    w.goToCell(header, 1, 2);
    documents::SchoolHeaderStyle style;
    style.titleSize = std::nullopt;
    documents::schoolHeader(w, d.school, QString(), style);
    w.typeText(d.title + kCr);
    w.typeText(d.subtitle);
    // A missing photo leaves its cell empty; the slip is made all the same.
    w.goToCell(header, 1, 3);
    w.insertPicture(paths::studentPhotoFile(s.admNo), documents::photoBoxHeight(100));
    w.leaveTable(header, LeaveForm::NextLineFromLastCell);
}

void studentLine(documents::WordReportWriter& w, const SlipStudent& s) {
    w.setFontSize(12);
    w.typeText(kCr);
    // The header leaves bold on, so it goes off here; in this line the name alone is bold.
    w.setBold(false);
    w.typeText(QStringLiteral("Student Name: "));
    w.setBold(true);
    w.typeText(s.name);
    w.setBold(false);
    w.typeText(QStringLiteral("     Roll No: ") + s.roll);
    w.typeText(QStringLiteral("     Class: ") + s.classSec);
    w.typeText(kCr + kCr);
}

void subjectTable(documents::WordReportWriter& w, const SlipTableForm& form, const SlipStudent& s) {
    // The headers decide the number of columns, so form.widths and each row of s.rows have to
    // match them. One row is added for the heading: five subjects make a table of six rows, and a
    // student without subjects gets the heading alone.
    const int columns = int(form.headers.size());
    const TableRef table =
        w.addTableAtCursor(int(s.rows.size()) + 1, columns, TableBehaviour::Default, AutoFit::Omitted, form.widths);
    documents::styleMarksTable(w, table, true);
    if (form.shadedHeader) {
        w.shadeRow(table, documents::ShadeForm::ShadingAndBold);
    } else {
        w.selectRow(table, 1);
        w.setBold(true);
    }
    documents::typeHeaderRow(w, table, form.headers);
    documents::typeBodyRows(w, table, s.rows, columns);
    w.leaveTable(table, LeaveForm::NextLineFromLastCell);
}

void signaturesAndFooter(documents::WordReportWriter& w, const SlipDocument& d, bool slipBelow) {
    w.setAlignment(Alignment::Centre);
    w.typeText(kCr + kCr + kCr);
    w.setFontSize(10);
    documents::addSignatureRow(w, documents::slipSignatureRow(d.classTeacher, d.school.examIncharge, d.school.principal));
    // Centred again, so that the footer does not depend on the alignment addSignatureRow ends
    // with.
    w.setAlignment(Alignment::Centre);
    w.typeText(kCr);
    if (d.footerSize) w.setFontSize(*d.footerSize);
    if (d.gradeRange) w.typeText(*d.gradeRange);
    // The gap belongs between the two slips of a page: at a page's end the
    // lines would spill onto a sheet of their own.
    if (slipBelow) w.typeText(QString(7, u'\r'));
}

}  // namespace

void writeSlips(documents::WordReportWriter& w, const SlipDocument& d) {
    w.startDocument();
    w.setDocumentAuthor(d.school.name.value_or(QString()));
    w.setPageLayout(documents::PageLayout::LegalSlip);
    w.setBaseFont();
    w.setAlignment(Alignment::Centre);
    w.resetParagraphSpacing();
    for (int i = 0; i < d.students.size(); ++i) {
        w.beginStudent(i + 1, int(d.students.size()));
        const SlipStudent& s = d.students[i];
        slipHeader(w, d, s);
        studentLine(w, s);
        subjectTable(w, d.table, s);
        // With three students, slip 0 gets the gap below it, slip 1 gets the page break, and slip
        // 2, being the last, gets neither.
        const bool last = i + 1 == d.students.size();
        signaturesAndFooter(w, d, i % 2 == 0 && !last);
        // Two slips a page; the document never ends on an empty one.
        if (i % 2 == 1 && !last) w.pageBreak();
    }
}

}  // namespace quenlo::reports
