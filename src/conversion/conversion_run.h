#pragma once
// The conversion of one class: its marks converted onto the class's scales,
// the totals and averages, and the grades, in four steps walked in order and
// written in one transaction: everything or nothing.

#include "conversion/conversion_texts.h"
#include "data/database.h"
#include "data/result.h"

#include <QString>

namespace quenlo::conversion {

// What a progress window shows while a run goes on: the status line once at
// the start of each step, and the bar (0 to 100) after each student. The
// window repaints in showProgress; the run takes no other input meanwhile.
class ProgressSink {
public:
    virtual ~ProgressSink() = default;
    virtual void showStatus(const QString& text) = 0;
    virtual void showProgress(float value) = 0;
};

// How a run ended: its outcome, whose reason is the message shown when it
// was refused, and the title of that message.
struct ConversionResult {
    data::Outcome outcome;
    QString title;  // successTitle() or refusalTitle()

    bool succeeded() const { return outcome.ok; }
    // successMessage() only when everything was written, otherwise the reason.
    QString message() const { return outcome.ok ? successMessage() : outcome.reason; }
};

// Nothing carries from one run into the next: the class details, the grading
// system and the rows are read afresh every time.
ConversionResult convertClass(const QString& className, ProgressSink* progress = nullptr);
ConversionResult convertClass(const QString& className, data::Database& db, ProgressSink* progress);

}  // namespace quenlo::conversion
