/*
 * Prints teachers' records for one student or for the whole class. The public functions differ
 * only in the CardKind they pass, Booklet for the 68 pair and Profile for the 910 pair, and in
 * whether a student is chosen first. All of them end in print(), which builds the records from the
 * loaded class and either shows the reason for a refusal or delivers the document.
 */
#include "reports/screens/teachers_record_buttons.h"

#include "documents/word_report_writer.h"
#include "reports/report_card_texts.h"
#include "reports/reports_texts.h"
#include "reports/screens/report_window.h"
#include "reports/teachers_record_printout.h"
#include "reports/teachers_record_rows.h"
#include "ui/messages.h"

#include <QComboBox>

namespace quenlo::reports {

namespace {

// The student of Combo2; an empty choice gets the same message as the booklet's.
std::optional<qint64> chosenStudent(Form41& form) {
    const auto* list = form.findChild<QComboBox*>(QStringLiteral("Combo2"));
    // Stopped here so that goToStudent is not asked to find an empty name.
    if (!list || list->currentText().isEmpty()) {
        const CardNotice none = noBookletStudentNotice();
        ui::message(&form, none.text, none.title);
        return std::nullopt;
    }
    return form.goToStudent(QStringLiteral("Combo2"));
}

// Nothing is built when the class or a student's rows refuse.
void print(Form41& form, CardKind kind, std::optional<qint64> only) {
    data::Result<TeachersRecords> records = teachersRecordsOf(form.loadedClass(), kind, only);
    if (!records) {
        ui::message(&form, records.reason(), QString::fromLatin1(kAttentionTitle));
        return;
    }
    if (only) {
        // front() needs a student, so an empty result ends without a document.
        if (records->students.isEmpty()) return;
        // Both callbacks borrow records and kind by reference and may run only before print()
        // returns.
        form.deliver(teachersRecordName(records->students.front()), [&](documents::WordReportWriter& w) {
            writeTeachersRecord(w, kind, records->cls, records->students.front());
        });
    } else {
        form.deliver(classTeachersRecordsName(records->cls), [&](documents::WordReportWriter& w) {
            writeClassTeachersRecords(w, kind, records->cls, records->students);
        });
    }
}

void printOne(Form41& form, CardKind kind) {
    // A missing choice must not reach print(), where an empty optional means the whole class.
    if (const std::optional<qint64> adm = chosenStudent(form)) print(form, kind, adm);
}

}  // namespace

void printTeachersRecord68(Form41& form) { printOne(form, CardKind::Booklet); }
void printTeachersRecords68(Form41& form) { print(form, CardKind::Booklet, std::nullopt); }
void printTeachersRecord910(Form41& form) { printOne(form, CardKind::Profile); }
void printTeachersRecords910(Form41& form) { print(form, CardKind::Profile, std::nullopt); }

}  // namespace quenlo::reports
