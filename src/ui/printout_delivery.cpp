#include "ui/printout_delivery.h"

#include "documents/document_sink.h"
#include "documents/word_report_writer.h"
#include "ui/busy_cursor.h"
#include "ui/messages.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPointer>
#include <QProgressBar>
#include <QWindow>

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

// While a printout is built and handed on, nothing the clerk presses, types or
// closes reaches a window, then or later: the display and Qt keep what comes
// while no event loop runs and deliver it once one does. So input is swallowed
// until the work ends, what is queued by then with it. A box shown in the
// middle of the work takes its answer.
class InputShield : public QObject {
public:
    InputShield() : modalAtStart_(QApplication::activeModalWidget()) { qApp->installEventFilter(this); }
    ~InputShield() override {
        QCoreApplication::processEvents();
        qApp->removeEventFilter(this);
    }
    InputShield(const InputShield&) = delete;
    InputShield& operator=(const InputShield&) = delete;

    bool eventFilter(QObject* target, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Close:
            if (!event->spontaneous()) return false;
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonRelease:
        case QEvent::NonClientAreaMouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::InputMethod:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::Drop:
            break;
        default:
            return false;
        }
        if (inBoxOfTheWork(target)) return false;
        event->accept();  // a close swallowed is no close refused: nothing asks again
        return true;
    }

private:
    bool inBoxOfTheWork(QObject* target) const {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == modalAtStart_) return false;
        if (auto* window = qobject_cast<QWindow*>(target)) return window == modal->windowHandle();
        auto* widget = qobject_cast<QWidget*>(target);
        return widget && (widget == modal || modal->isAncestorOf(widget));
    }

    QPointer<QWidget> modalAtStart_;
};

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

// The one place a printout not handed on is told: logged, and the box.
void tellUndelivered(QWidget* owner, const QString& documentName, const documents::DeliveryResult& delivered) {
    qWarning("The document \"%s\" was not handed on: %s", qUtf8Printable(documentName),
             qUtf8Printable(delivered.reason));
    const QString title = QString::fromLatin1(kDocumentFailedTitle);
    if (delivered.savedUnopened) {
        messageToCopy(owner, unopenedMessage(delivered), title);
    } else {
        message(owner, QString::fromLatin1(kDocumentFailedText), title);
    }
}

}  // namespace

bool deliverPrintout(QWidget* owner, const QString& documentName,
                     const std::function<void(documents::WordReportWriter&)>& build) {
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
            tellUndelivered(window, documentName, late);
        };
        delivered = documents::deliverDocument(writer, documentName, unopenedLater);
    }
    if (!delivered.ok) tellUndelivered(owner, documentName, delivered);
    return delivered.ok;
}

}  // namespace quenlo::ui
