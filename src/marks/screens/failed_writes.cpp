/*
 * Tells the user when a row could not be written and hands the result back, so callers can stop.
 */
#include "marks/screens/failed_writes.h"

#include "ui/messages.h"

namespace quenlo::marks {
namespace {

const QString kAttention = QStringLiteral("Attention");

}  // namespace

bool rowWritten(QWidget* form, bool written, const QString& notSaved) {
    if (!written) ui::message(form, notSaved, kAttention);
    return written;
}

}  // namespace quenlo::marks
