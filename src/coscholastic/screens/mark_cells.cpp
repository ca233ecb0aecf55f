#include "coscholastic/screens/mark_cells.h"

#include "coscholastic/coscholastic_texts.h"
#include "coscholastic/sheet_summary.h"
#include "data/numbers.h"
#include "ui/messages.h"

#include <QLineEdit>
#include <QPalette>

namespace quenlo::coscholastic {
namespace {

const char kAccepted[] = "acceptedMark";
const char kFlagged[] = "flaggedMark";

// What typing may leave in a cell: nothing, a number from 0 to 5, or the
// start of one ("4." on the way to "4.5").
bool isAcceptable(const QString& text) {
    if (text.isEmpty() || text == u'.') return true;
    return numbers::isNumber(text) && !text.contains(u'e', Qt::CaseInsensitive);
}

void showFlag(QLineEdit* cell, bool flagged) {
    cell->setProperty(kFlagged, flagged);
    QPalette p = cell->palette();
    p.setColor(QPalette::Text, flagged ? QColor(Qt::red) : QColor(Qt::black));
    cell->setPalette(p);
    cell->setToolTip(flagged ? texts::kMarkAboveFive : QString());
}

void refuse(QLineEdit* cell, const QString& message) {
    cell->setText(cell->property(kAccepted).toString());
    ui::message(cell->window(), message, texts::kAttention);
    if (cell->isVisible()) cell->setFocus();
}

}  // namespace

void makeMarkCell(QLineEdit* cell) {
    // A text put there by the row (not typed) is the one a refusal goes back to.
    // The box's own text is taken, not the signal's: a change made inside
    // textEdited is followed by a late textChanged of the refused text.
    QObject::connect(cell, &QLineEdit::textChanged, cell, [cell] {
        if (cell->isModified()) return;
        const QString text = cell->text();
        cell->setProperty(kAccepted, text);
        showFlag(cell, isMarkOutOfRange(text));
    });
    QObject::connect(cell, &QLineEdit::textEdited, cell, [cell](const QString& text) {
        const QString trimmed = text.trimmed();
        if (!isAcceptable(trimmed)) return refuse(cell, texts::kMarkNotANumber);
        const double v = numbers::numericValue(trimmed);
        if (v > 5) return refuse(cell, texts::kMarkAboveFive);
        if (v < 0) return refuse(cell, texts::kMarkNotANumber);
        cell->setProperty(kAccepted, text);
        showFlag(cell, false);
    });
}

bool isFlagged(const QLineEdit* cell) { return cell->property(kFlagged).toBool(); }

}  // namespace quenlo::coscholastic
