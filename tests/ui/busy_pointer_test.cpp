// The busy pointer of a long piece of work, and the boxes shown in its middle.
#include "support/pointer_sink.h"
#include "documents/word_report_writer.h"
#include "ui/messages.h"
#include "ui/printout_delivery.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace qt = quenlo::testing;

namespace quenlo::ui {
namespace {

// Answers the next box once it is open, noting the pointer it is shown with.
class BoxAnswerer {
public:
    explicit BoxAnswerer(QMessageBox::StandardButton answer) {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this, answer] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) return;
            timer_.stop();
            seen = true;
            pointer = qt::overridePointer();
            box->button(answer)->click();
        });
        timer_.start();
    }
    bool seen = false;
    std::optional<Qt::CursorShape> pointer;

private:
    QTimer timer_;
};

TEST(BusyPointer, ABoxInTheMiddleOfWorkShowsTheOrdinaryPointerAndTheBusyOneComesBack) {
    ASSERT_EQ(MessageSink::current(), nullptr) << "the boxes are really shown";
    const struct {
        const char* what;
        std::function<void()> show;
        QMessageBox::StandardButton answer;
    } boxes[] = {
        {"a message",
         [] { message(nullptr, QStringLiteral("The document could not be written."), QStringLiteral("Attention")); },
         QMessageBox::Ok},
        {"a question", [] { EXPECT_TRUE(confirm(nullptr, QStringLiteral("Delete the record?"))); }, QMessageBox::Yes},
    };
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.what);
        // Two pieces of work, one inside the other.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        QApplication::setOverrideCursor(Qt::BusyCursor);
        BoxAnswerer answerer(b.answer);
        b.show();
        EXPECT_TRUE(answerer.seen);
        EXPECT_EQ(answerer.pointer, std::nullopt);
        EXPECT_EQ(qt::overridePointer(), Qt::BusyCursor);
        QApplication::restoreOverrideCursor();
        EXPECT_EQ(qt::overridePointer(), Qt::WaitCursor);
        QApplication::restoreOverrideCursor();
        EXPECT_EQ(qt::overridePointer(), std::nullopt);
    }
}

// Every printout is built through deliverPrintout: the busy pointer from the
// first line of the document until the end, whatever the end.
TEST(BusyPointer, APrintoutIsBuiltAndHandedOnUnderItAndItGoesWhenItEnds) {
    auto sink = std::make_shared<qt::PointerRecordingSink>();
    const documents::ScopedDocumentSink scope(sink);
    std::optional<Qt::CursorShape> building;
    const auto build = [&](documents::WordReportWriter& w) {
        building = qt::overridePointer();
        w.startDocument();
        w.typeText(QStringLiteral("Asha"));
    };
    EXPECT_TRUE(deliverPrintout(nullptr, QStringLiteral("Report Card - Asha"), build));
    EXPECT_EQ(building, Qt::WaitCursor);
    EXPECT_EQ(sink->pointers, std::vector<std::optional<Qt::CursorShape>>{Qt::WaitCursor});
    EXPECT_EQ(qt::overridePointer(), std::nullopt);

    // Its failure is shown in a box, under the ordinary pointer.
    sink->refuse = true;
    BoxAnswerer answerer(QMessageBox::Ok);
    EXPECT_FALSE(deliverPrintout(nullptr, QStringLiteral("Report Card - Asha"), build));
    EXPECT_TRUE(answerer.seen);
    EXPECT_EQ(answerer.pointer, std::nullopt);
    EXPECT_EQ(qt::overridePointer(), std::nullopt);
}

}  // namespace
}  // namespace quenlo::ui
