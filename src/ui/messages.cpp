#include "ui/messages.h"

#include <QMessageBox>
#include <QPushButton>

namespace quenlo::ui {
namespace {

MessageSink* g_sink = nullptr;

}  // namespace

QString messageTitle(const QString& title) {
    return title.isEmpty() ? QString::fromLatin1(kApplicationTitle) : title;
}

QString notANumberText(const QString& boxName) {
    return QStringLiteral("%1 must be a number. Nothing was saved.").arg(boxName);
}

void message(QWidget* parent, const QString& text, const QString& title) {
    if (g_sink) {
        g_sink->record({ShownMessage::Kind::Message, messageTitle(title), text, true});
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, messageTitle(title), text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool confirm(QWidget* parent, const QString& text, const QString& title) {
    if (g_sink) return g_sink->record({ShownMessage::Kind::Confirmation, messageTitle(title), text, true});
    QMessageBox box(QMessageBox::NoIcon, messageTitle(title), text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

MessageSink::MessageSink() {
    Q_ASSERT(!g_sink);
    g_sink = this;
}

MessageSink::~MessageSink() {
    if (g_sink == this) g_sink = nullptr;
}

MessageSink* MessageSink::current() { return g_sink; }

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
