/*
 * Builds and shows the message boxes, or hands them to the installed sink. The calls that show a
 * box check g_sink first: with a sink they record the title and text and return, otherwise they
 * build a box through makeMessageBox. The modal ones lift the override pointer and wait in exec(),
 * while the unasked box is shown without waiting. For that box an application-wide event filter
 * passes early keys to the window that was active before it.
 */
#include "ui/messages.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSpacerItem>

namespace quenlo::ui {
namespace {

// Not owned; set and cleared by the MessageSink itself, and null while boxes are really shown.
MessageSink* g_sink = nullptr;

// A box waits for its answer: the busy pointer of the work that shows it is
// lifted while it is open, and put back after.
class OrdinaryPointer {
public:
    OrdinaryPointer() {
        while (const QCursor* cursor = QGuiApplication::overrideCursor()) {
            // The stack is emptied from the top, so prepending leaves the bottom cursor first:
            // with A set before B, the list ends as A, B and the destructor sets them again in
            // that order.
            lifted_.prepend(*cursor);
            QGuiApplication::restoreOverrideCursor();
        }
    }
    ~OrdinaryPointer() {
        for (const QCursor& cursor : lifted_) QGuiApplication::setOverrideCursor(cursor);
    }
    OrdinaryPointer(const OrdinaryPointer&) = delete;
    OrdinaryPointer& operator=(const OrdinaryPointer&) = delete;

private:
    QList<QCursor> lifted_;  // the first set first
};

// For its first second a box that comes unasked takes no key: where the
// desktop gave it the keyboard all the same, what the clerk typed goes on to
// the window the clerk typed in, and so does the keyboard.
class KeysToTheForm : public QObject {
public:
    // The box is the parent, so the filter is deleted with it.
    KeysToTheForm(QWidget* box, QWidget* form) : QObject(box), box_(box), form_(form) {
        shown_.start();
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* target, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride) return false;
        auto* widget = qobject_cast<QWidget*>(target);
        if (!widget || widget->window() != box_) return false;
        // A key at 999 ms still goes to the form; the first at 1000 ms or later removes the filter
        // and reaches the box.
        if (shown_.elapsed() >= kFirstSecond) {
            qApp->removeEventFilter(this);
            return false;
        }
        if (type == QEvent::ShortcutOverride) {
            event->accept();  // no shortcut of the box's either
            return true;
        }
        if (form_) {
            if (!form_->isActiveWindow()) form_->activateWindow();
            QWidget* to = form_->focusWidget() ? form_->focusWidget() : form_.data();
            // A copy is sent, as the original is still being delivered to the box. It passes this
            // filter again, but its target is in another window, so it is let through.
            const std::unique_ptr<QEvent> key(event->clone());
            QCoreApplication::sendEvent(to, key.get());
        }
        return true;
    }

private:
    static constexpr qint64 kFirstSecond = 1000;  // ms

    QWidget* box_;
    QPointer<QWidget> form_;
    QElapsedTimer shown_;
};

}  // namespace

QString messageTitle(const QString& title) {
    return title.isEmpty() ? QString::fromLatin1(kApplicationTitle) : title;
}

QString notANumberText(const QString& boxName) {
    return QStringLiteral("%1 must be a number. Nothing was saved.").arg(boxName);
}

// Room in a title bar besides the title: the window's icon and its buttons.
constexpr int kTitleBarRoom = 120;

// A box is sized to its text alone and would cut a longer title.
void fitTitle(QMessageBox& box) {
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    // A title 200 pixels wide asks for 320.
    const int width = QFontMetrics(font).horizontalAdvance(box.windowTitle()) + kTitleBarRoom;
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    // An empty item without height across a new last row makes the grid at least this wide.
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

std::unique_ptr<QMessageBox> makeMessageBox(QWidget* parent, const QString& text, const QString& title,
                                            bool yesNo) {
    auto box = std::make_unique<QMessageBox>(QMessageBox::NoIcon, messageTitle(title), text,
                                             yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, parent);
    // Text that looks like markup is shown as it stands, not rendered.
    box->setTextFormat(Qt::PlainText);
    if (yesNo) {
        box->setDefaultButton(QMessageBox::Yes);
        box->setEscapeButton(QMessageBox::No);
    }
    fitTitle(*box);
    return box;
}

namespace {

void showMessage(QWidget* parent, const QString& text, const QString& title, Qt::TextInteractionFlags interaction) {
    if (g_sink) {
        g_sink->record({ShownMessage::Kind::Message, messageTitle(title), text, true});
        return;
    }
    // Declared before the box, so the busy pointer returns only after the box is destroyed.
    const OrdinaryPointer pointer;
    const std::unique_ptr<QMessageBox> box = makeMessageBox(parent, text, title, false);
    if (interaction != Qt::NoTextInteraction) box->setTextInteractionFlags(interaction);
    box->exec();
}

}  // namespace

void message(QWidget* parent, const QString& text, const QString& title) {
    showMessage(parent, text, title, Qt::NoTextInteraction);
}

void messageToCopy(QWidget* parent, const QString& text, const QString& title) {
    showMessage(parent, text, title, Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void messageToCopyUnasked(QWidget* parent, const QString& text, const QString& title) {
    if (g_sink) {
        g_sink->record({ShownMessage::Kind::Message, messageTitle(title), text, true});
        return;
    }
    // Released because nobody waits here: WA_DeleteOnClose deletes the box when it is closed.
    QMessageBox* box = makeMessageBox(parent, text, title, false).release();
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setAttribute(Qt::WA_ShowWithoutActivating);
    box->setWindowModality(Qt::NonModal);
    // The active window is read before show(), while it is still the clerk's form.
    new KeysToTheForm(box, QApplication::activeWindow());
    box->show();
}

bool confirm(QWidget* parent, const QString& text, const QString& title) {
    if (g_sink) return g_sink->record({ShownMessage::Kind::Confirmation, messageTitle(title), text, true});
    const OrdinaryPointer pointer;
    return makeMessageBox(parent, text, title, true)->exec() == QMessageBox::Yes;
}

MessageSink::MessageSink() {
    Q_ASSERT(!g_sink);
    g_sink = this;
}

MessageSink::~MessageSink() {
    if (g_sink == this) g_sink = nullptr;
}

MessageSink* MessageSink::current() { return g_sink; }

// A message takes nothing from the queue. After one answerNext(false), a message and two
// confirmations return true, false and then defaultAnswer.
bool MessageSink::record(ShownMessage m) {
    if (m.kind == ShownMessage::Kind::Confirmation) {
        if (!answers_.empty()) {
            m.answer = answers_.front();
            answers_.pop_front();
        } else {
            m.answer = defaultAnswer;
        }
    }
    shown_.push_back(m);
    return m.answer;
}

}  // namespace quenlo::ui
