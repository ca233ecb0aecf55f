/*
 * Turns a click on a report card button into a delivered document. Each print function settles
 * which students are wanted, gets their cards for the form's loaded class through cardsOf, and
 * gives Form41::deliver a document name and a callback that writes the pages. The two
 * single-student functions ask chosenStudent first; the two class functions pass no student. When
 * the cards are refused, the reason is shown and deliver is not called.
 */
#include "reports/screens/report_card_buttons.h"

#include "documents/word_report_writer.h"
#include "reports/booklet_printout.h"
#include "reports/profile_printout.h"
#include "reports/report_card_rows.h"
#include "reports/report_card_texts.h"
#include "reports/reports_texts.h"
#include "reports/screens/report_window.h"
#include "ui/messages.h"

#include <QComboBox>

namespace quenlo::reports {

namespace {

// The student of Combo1, after the button's own guard on an empty choice.
std::optional<qint64> chosenStudent(Form41& form, const CardNotice& none) {
    const auto* list = form.findChild<QComboBox*>(QStringLiteral("Combo1"));
    // An empty box is answered here with the button's own notice; otherwise goToStudent would look
    // up an empty name.
    if (!list || list->currentText().isEmpty()) {
        ui::message(&form, none.text, none.title);
        return std::nullopt;
    }
    return form.goToStudent(QStringLiteral("Combo1"));
}

// Nothing is built when the class or a student's rows refuse.
std::optional<ReportCards> cardsOf(Form41& form, CardKind kind, std::optional<qint64> only) {
    data::Result<ReportCards> cards = reportCardsOf(form.loadedClass(), kind, only);
    if (!cards) {
        ui::message(&form, cards.reason(), QString::fromLatin1(kAttentionTitle));
        return std::nullopt;
    }
    return std::move(*cards);
}

}  // namespace

void printReportCard(Form41& form) {
    const std::optional<qint64> adm = chosenStudent(form, noBookletStudentNotice());
    if (!adm) return;
    const std::optional<ReportCards> cards = cardsOf(form, CardKind::Booklet, adm);
    // front() below needs a first card, so an empty list also ends the click.
    if (!cards || cards->cards.isEmpty()) return;
    // The callback borrows the local cards by reference, so it may run only before this function
    // returns.
    form.deliver(bookletName(cards->cards.front()),
                 [&](documents::WordReportWriter& w) { writeBooklet(w, cards->cls, cards->cards.front()); });
}

void printReportCards(Form41& form) {
    const std::optional<ReportCards> cards = cardsOf(form, CardKind::Booklet, std::nullopt);
    if (!cards) return;
    form.deliver(classBookletsName(cards->cls),
                 [&](documents::WordReportWriter& w) { writeClassBooklets(w, cards->cls, cards->cards); });
}

void printProfile(Form41& form) {
    const std::optional<qint64> adm = chosenStudent(form, noProfileStudentNotice());
    if (!adm) return;
    const std::optional<ReportCards> cards = cardsOf(form, CardKind::Profile, adm);
    if (!cards || cards->cards.isEmpty()) return;
    form.deliver(profileName(cards->cards.front()),
                 [&](documents::WordReportWriter& w) { writeProfile(w, cards->cls, cards->cards.front()); });
}

void printProfiles(Form41& form) {
    const std::optional<ReportCards> cards = cardsOf(form, CardKind::Profile, std::nullopt);
    if (!cards) return;
    form.deliver(classProfilesName(cards->cls),
                 [&](documents::WordReportWriter& w) { writeClassProfiles(w, cards->cls, cards->cards); });
}

}  // namespace quenlo::reports
