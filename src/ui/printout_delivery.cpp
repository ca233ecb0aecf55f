#include "ui/printout_delivery.h"

#include "documents/document_sink.h"
#include "documents/word_report_writer.h"
#include "ui/busy_cursor.h"
#include "ui/input_shield.h"
#include "ui/messages.h"

#include <QDir>
#include <QElapsedTimer>
#include <QPointer>
#include <QProgressBar>

namespace quenlo::ui {

QString unopenedMessage(const documents::DeliveryResult& delivered) {
    using documents::SaveFault;
    const QString path = QDir::toNativeSeparators(delivered.filePath);
    const char* why = nullptr;
    switch (delivered.fault) {
    case SaveFault::None:
        return QString::fromLatin1(kDocumentUnopenedText).arg(path);
    case SaveFault::Unwritable:
        why = kDocumentsUnwritableText;
        break;
    case SaveFault::NotAFolder:
        why = kDocumentsNotAFolderText;
        break;
    case SaveFault::DiskFull:
        why = kDocumentsFullText;
        break;
    case SaveFault::NamesTaken:
        why = kDocumentsNamesTakenText;
        break;
    case SaveFault::Failed:
        why = kDocumentsFailedText;
        break;
    }
    return QString::fromLatin1(kDocumentUnopenedTemporaryText).arg(path, QString::fromLatin1(why));
}

namespace {

// How far a document of a whole class has come, at the foot of the window it
// was asked from. It is painted at once, as no event loop runs while the
// document is built; at most every kPaintInterval, so that it costs nothing.
class StudentProgress {
public:
    explicit StudentProgress(QWidget* owner) : owner_(owner) {}
    ~StudentProgress() { delete bar_; }
    StudentProgress(const StudentProgress&) = delete;
    StudentProgress& operator=(const StudentProgress&) = delete;

    void reached(int number, int count) {
        if (!owner_ || !owner_->isVisible() || count < 2) return;
        if (!bar_) {
            bar_ = new QProgressBar(owner_);
            bar_->setObjectName(QString::fromLatin1(kPrintProgressName));
            bar_->setFormat(QString::fromLatin1(kPrintProgressFormat));
            bar_->setAlignment(Qt::AlignCenter);
            const int height = bar_->sizeHint().height(), margin = 8;
            bar_->setGeometry(margin, owner_->height() - height - margin, owner_->width() - 2 * margin, height);
            bar_->show();
            bar_->raise();
        }
        bar_->setRange(0, count);
        bar_->setValue(number);
        if (painted_.isValid() && painted_.elapsed() < kPaintInterval && number < count) return;
        bar_->repaint();
        painted_.start();
    }

private:
    static constexpr qint64 kPaintInterval = 40;  // ms

    QPointer<QWidget> owner_;
    QPointer<QProgressBar> bar_;
    QElapsedTimer painted_;
};

// The one place a printout not handed on is told: logged, and the box; one
// told later comes unasked, while the clerk works on.
void tellUndelivered(QWidget* owner, const QString& documentName, const documents::DeliveryResult& delivered,
                     bool later = false) {
    qWarning("The document \"%s\" was not handed on: %s", qUtf8Printable(documentName),
             qUtf8Printable(delivered.reason));
    const QString title = QString::fromLatin1(kDocumentFailedTitle);
    if (later) {
        messageToCopyUnasked(owner, delivered.savedUnopened ? unopenedMessage(delivered)
                                                            : QString::fromLatin1(kDocumentFailedText), title);
    } else if (delivered.savedUnopened) {
        messageToCopy(owner, unopenedMessage(delivered), title);
    } else {
        message(owner, QString::fromLatin1(kDocumentFailedText), title);
    }
}

}  // namespace

bool deliverPrintout(QWidget* owner, const QString& documentName,
                     const std::function<void(documents::WordReportWriter&)>& build) {
    // One at a time: a printout asked for while another is made is none of the clerk's.
    if (InputShield::holding()) {
        qWarning("The document \"%s\" was asked for while another was made", qUtf8Printable(documentName));
        return false;
    }
    documents::DeliveryResult delivered;
    {
        const BusyCursor busy;
        const InputShield shield;
        documents::WordReportWriter writer;
        // Shown until the document is handed on: its pictures are decoded after the build.
        StudentProgress progress(owner);
        writer.followStudents([&progress](int number, int count) { progress.reached(number, count); });
        build(writer);
        writer.followStudents({});
        // An opener that fails once the window stopped waiting for it is told
        // as one that failed at once, over the window where that is still open.
        const auto unopenedLater = [window = QPointer<QWidget>(owner), documentName](const documents::DeliveryResult& late) {
            tellUndelivered(window, documentName, late, true);
        };
        delivered = documents::deliverDocument(writer, documentName, unopenedLater);
    }
    if (!delivered.ok) tellUndelivered(owner, documentName, delivered);
    return delivered.ok;
}

}  // namespace quenlo::ui
