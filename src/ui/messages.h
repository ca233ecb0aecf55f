#pragma once
// The one way a screen talks to the user: modal boxes without an icon, with
// the screen's fixed text and title, or the application's title when it gives
// none. Tests install a MessageSink, which records the boxes instead of showing them.

#include <QString>
#include <QVector>
#include <deque>
#include <memory>

class QMessageBox;
class QWidget;

namespace quenlo::ui {

inline constexpr const char* kApplicationTitle = "Tamrel Quenlo Software";

// The title a box shows for the title it is given.
QString messageTitle(const QString& title);

// A box with the single button OK.
void message(QWidget* parent, const QString& text, const QString& title = {});

// A box with the single button OK whose text can be selected and copied, for
// what the user must find or type elsewhere, such as a file's path.
void messageToCopy(QWidget* parent, const QString& text, const QString& title = {});

// The box of messageToCopy for what comes unasked, while the clerk works in
// a form: it takes neither the keyboard nor the form's keys, so that what is
// typed on reaches the form, and stays until the clerk answers it.
void messageToCopyUnasked(QWidget* parent, const QString& text, const QString& title = {});

// A box with Yes and No; true for Yes. Yes is the default button, as the
// designed boxes have it; Escape answers No.
bool confirm(QWidget* parent, const QString& text, const QString& title = {});

// Why a Save stops at a box whose text its number column cannot take.
QString notANumberText(const QString& boxName);

// The box message() and confirm() show, wide enough for its whole title.
std::unique_ptr<QMessageBox> makeMessageBox(QWidget* parent, const QString& text, const QString& title, bool yesNo);

struct ShownMessage {
    enum class Kind { Message, Confirmation };
    Kind kind = Kind::Message;
    QString title;  // as shown, the application's title filled in
    QString text;
    bool answer = true;  // what a confirmation was answered
};

// While one lives, boxes are recorded here and answered from the queue
// (then with defaultAnswer) instead of being shown. Not nestable.
class MessageSink {
public:
    MessageSink();
    ~MessageSink();
    MessageSink(const MessageSink&) = delete;
    MessageSink& operator=(const MessageSink&) = delete;

    static MessageSink* current();

    void answerNext(bool yes) { answers_.push_back(yes); }
    bool defaultAnswer = true;

    const QVector<ShownMessage>& shown() const { return shown_; }
    int count() const { return int(shown_.size()); }
    const ShownMessage& last() const { return shown_.back(); }
    void clear() { shown_.clear(); }

    // Used by message() and confirm().
    bool record(ShownMessage m);

private:
    QVector<ShownMessage> shown_;
    std::deque<bool> answers_;
};

}  // namespace quenlo::ui
