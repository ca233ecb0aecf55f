// The busy pointer of a long piece of work, the boxes shown in its middle,
// and the box that ends a printout.
#include "support/pointer_sink.h"
#include "support/temp_folder.h"
#include "documents/word_report_writer.h"
#include "ui/messages.h"
#include "ui/printout_delivery.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <cerrno>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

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
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            if (const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
                labelInteraction = label->textInteractionFlags();
            box->button(answer)->click();
        });
        timer_.start();
    }
    bool seen = false;
    std::optional<Qt::CursorShape> pointer;
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::TextInteractionFlags labelInteraction;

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

// The desktop's sink, noting what it was given.
class NotingDesktopSink : public documents::DesktopDocumentSink {
public:
    using DesktopDocumentSink::DesktopDocumentSink;
    documents::DeliveryResult receive(const documents::FinishedDocument& document) override {
        bytes = document.bytes;
        return DesktopDocumentSink::receive(document);
    }
    QByteArray bytes;
};

// A document written that nothing on the desktop opens stays, and the clerk is
// told where it is, in a box the path can be copied from; one that could not
// be written is the one failure, with nothing left.
TEST(PrintoutDelivery, ADocumentNothingOpensIsReportedWithItsPathAndStays) {
    const auto build = [](documents::WordReportWriter& w) {
        w.startDocument();
        w.typeText(QStringLiteral("Asha Rani"));
    };
    const Qt::TextInteractionFlags selectable = Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard;
    for (const bool written : {true, false}) {
        SCOPED_TRACE(written ? "written" : "not written");
        qt::ScopedTempFolder temp;
        documents::FileOperations files = documents::FileOperations::posix();
        if (!written)
            files.rename = [](const char*, const char*) {
                errno = EIO;
                return -1;
            };
        QStringList asked;
        auto sink = std::make_shared<NotingDesktopSink>(files, [&asked](const QString& path) {
            asked << path;
            return false;
        });
        const documents::ScopedDocumentSink scope(sink);
        BoxAnswerer answerer(QMessageBox::Ok);
        EXPECT_FALSE(deliverPrintout(nullptr, QStringLiteral("Report Card - Asha Rani"), build));
        ASSERT_TRUE(answerer.seen);
        EXPECT_EQ(answerer.title.toStdString(), "Attention");
        EXPECT_EQ(answerer.icon, QMessageBox::NoIcon);
        if (!written) {
            EXPECT_EQ(answerer.text.toStdString(), "The document could not be written.");
            EXPECT_EQ(temp.entries().join(u' ').toStdString(), "") << "nothing stays, no folder either";
            continue;
        }
        const QStringList entries = temp.entries();
        ASSERT_EQ(entries.size(), 2) << qPrintable(entries.join(u' '));  // the folder and the document
        const QString path = temp.path() + u'/' + entries.back();
        EXPECT_EQ(QFileInfo(path).fileName(), QStringLiteral("Report Card - Asha Rani.docx"));
        EXPECT_EQ(asked.join(u' ').toStdString(), path.toStdString()) << "the desktop was asked to open it";
        EXPECT_EQ(answerer.text.toStdString(), "The document was saved as\n" + path.toStdString() +
                                                   "\nbut no program on this computer could open it.");
        EXPECT_EQ(answerer.labelInteraction & selectable, selectable) << "the path can be copied";
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_FALSE(sink->bytes.isEmpty());
        EXPECT_TRUE(file.readAll() == sink->bytes) << "the document is there whole";
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0600u);
    }
}

}  // namespace
}  // namespace quenlo::ui
