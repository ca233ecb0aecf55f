#include "ui/printout_delivery.h"

#include "documents/document_sink.h"
#include "documents/word_report_writer.h"
#include "ui/busy_cursor.h"
#include "ui/input_shield.h"
#include "ui/messages.h"

#include <QDir>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QProgressBar>
#include <QScreen>
#include <QWindow>
#include <algorithm>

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

// A bar whose size is the one it is given: a menu bar lays out its corner by the size hint.
class FixedBar : public QProgressBar {
public:
    QSize sizeHint() const override {
        return minimumSize() == maximumSize() ? minimumSize() : QProgressBar::sizeHint();
    }
};

// How far a document of a whole class has come, where it hides nothing of the
// window it was asked from: beside a main window's menus, else in a small
// window of its own below that window (above it where the screen ends),
// which takes no focus. Set at most every kFollowInterval, so that it costs
// nothing; the event loop paints it.
class PrintProgress {
public:
    explicit PrintProgress(QWidget* owner) : owner_(owner) {}
    ~PrintProgress() { take(); }
    PrintProgress(const PrintProgress&) = delete;
    PrintProgress& operator=(const PrintProgress&) = delete;

    // The last student is shown whenever it comes.
    bool due(int student, int students) const {
        return !told_.isValid() || told_.elapsed() >= documents::kFollowInterval.count() ||
               (student == students && shownStudent_ != student);
    }

    void show(const documents::WorkDone& work, bool building) {
        told_.start();
        shownStudent_ = work.student;
        if (work.students < 2 || !owner_ || !owner_->isVisible()) return;
        if (!bar_) make();
        const bool photos = !building && work.picturesMade < work.pictures;
        bar_->setFormat(photos ? QString::fromLatin1(kPrintPhotosFormat).arg(work.picturesMade + 1).arg(work.pictures)
                               : QString::fromLatin1(kPrintProgressFormat).arg(work.student).arg(work.students));
        bar_->setValue(int(std::clamp<qint64>(work.done * kSteps / std::max<qint64>(work.total, 1), 0, kSteps)));
        bar_->setAccessibleDescription(bar_->text());
        bar_->show();
    }

    // Gone once the document is made.
    void take() {
        if (menus_) menus_->setCornerWidget(nullptr, Qt::TopRightCorner);
        delete bar_;
    }

private:
    static constexpr int kSteps = 1000;

    void make() {
        QWidget* window = owner_->window();
        auto* bar = new FixedBar;
        bar->setObjectName(QString::fromLatin1(kPrintProgressName));
        bar->setAccessibleName(QString::fromLatin1(kPrintProgressAccessibleName));
        bar->setRange(0, kSteps);
        bar->setAlignment(Qt::AlignCenter);
        bar->setFocusPolicy(Qt::NoFocus);
        auto* main = qobject_cast<QMainWindow*>(window);
        if (auto* menus = main ? qobject_cast<QMenuBar*>(main->menuWidget()) : nullptr; menus && menus->isVisible()) {
            // Beside the menus, within their height: the windows below keep every pixel.
            bar->setFixedSize(std::min(240, menus->width() / 4), std::max(8, menus->height() - 4));
            menus_ = menus;
            menus->setCornerWidget(bar, Qt::TopRightCorner);
        } else {
            bar->setParent(window, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
            bar->setAttribute(Qt::WA_ShowWithoutActivating);
            const QRect frame = window->frameGeometry();
            const int height = bar->sizeHint().height();
            QRect at(frame.left(), frame.bottom() + 1, frame.width(), height);
            if (const QScreen* screen = window->screen(); screen && !screen->availableGeometry().contains(at))
                at.moveBottom(frame.top() - 1);
            bar->setGeometry(at);
        }
        bar_ = bar;
    }

    QPointer<QWidget> owner_;
    QPointer<QProgressBar> bar_;
    QPointer<QMenuBar> menus_;
    QElapsedTimer told_;
    int shownStudent_ = 0;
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
        // While the document is built the event loop runs as the writer tells
        // how far it has come: the window paints and answers the desktop.
        PrintProgress progress(owner);
        writer.followStudents([&progress, &writer](int number, int count) {
            if (!progress.due(number, count)) return;
            progress.show(writer.workDone(), true);
            QCoreApplication::processEvents();
        });
        build(writer);
        writer.followStudents({});
        // An opener that fails once the window stopped waiting for it is told
        // as one that failed at once, over the window where that is still open.
        const auto unopenedLater = [window = QPointer<QWidget>(owner), documentName](const documents::DeliveryResult& late) {
            tellUndelivered(window, documentName, late, true);
        };
        // The bar goes once the package is made: then the document is handed on.
        const auto follow = [&progress](const documents::WorkDone& work) {
            if (work.done < work.total) {
                progress.show(work, false);
            } else {
                progress.take();
            }
        };
        delivered = documents::deliverDocument(writer, documentName, unopenedLater, follow);
    }
    if (!delivered.ok) tellUndelivered(owner, documentName, delivered);
    return delivered.ok;
}

}  // namespace quenlo::ui
