#include "marks/screens/failed_writes.h"

#include "marks/marks_texts.h"
#include "ui/messages.h"

namespace quenlo::marks {

bool rowWritten(QWidget* form, bool written, const QString& notSaved) {
    if (!written) ui::message(form, notSaved, texts::attention());
    return written;
}

}  // namespace quenlo::marks
