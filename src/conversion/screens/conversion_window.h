#pragma once
// Form5 "Update Database": converts a class's marks and makes its grades,
// showing the progress of each step.

#include "conversion/conversion_run.h"

#include <QElapsedTimer>
#include <QWidget>

class QLabel;
class QMdiArea;
class QProgressBar;

namespace quenlo::conversion {

class Form5 : public QWidget, public ProgressSink {
    Q_OBJECT
public:
    explicit Form5(QWidget* parent = nullptr);

    // Converts the class at once, closes the window and says how it went.
    ConversionResult run(const QString& className);

    void showStatus(const QString& text) override;
    void showProgress(float value) override;

private:
    void repaintNow();
    qint64 frameMilliseconds() const;

    QElapsedTimer sinceRepaint_;
    QLabel* status_ = nullptr;       // Label2
    QProgressBar* bar_ = nullptr;    // ProgressBar1
};

// The marks-entry screen's "Update Database": opens the window in the main
// window's area (or on its own without one) and runs the class.
ConversionResult startConversion(QMdiArea* area, const QString& className);

}  // namespace quenlo::conversion
