/*
 * Tells the user of a failed write and returns the result unchanged.
 */
#include "ui/failed_writes.h"

#include "ui/messages.h"

namespace quenlo::ui {

bool rowWritten(QWidget* form, bool written, const QString& notSaved) {
    if (!written) message(form, notSaved, QStringLiteral("Attention"));
    return written;
}

}  // namespace quenlo::ui
