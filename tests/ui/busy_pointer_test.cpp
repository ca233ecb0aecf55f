// The busy pointer of a long piece of work, the boxes shown in its middle,
// and the box that ends a printout.
#include "support/box_answerer.h"
#include "support/pointer_sink.h"
#include "support/scoped_desktop.h"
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
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace qt = quenlo::testing;
using qt::BoxAnswerer;

namespace quenlo::ui {
namespace {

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

// A document written that nothing on the desktop opens is saved again in the
// documents folder, and the clerk is told where, in a box the path can be copied
// from; where that folder cannot be written, the box names the one in the
// temporary folder. One that could not be written is the one failure, with nothing left.
TEST(PrintoutDelivery, ADocumentNothingOpensIsReportedWithItsPathAndStays) {
    const auto build = [](documents::WordReportWriter& w) {
        w.startDocument();
        w.typeText(QStringLiteral("Asha Rani"));
    };
    const Qt::TextInteractionFlags selectable = Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard;
    enum class Case { Kept, DocumentsUnwritable, NotWritten };
    for (const Case c : {Case::Kept, Case::DocumentsUnwritable, Case::NotWritten}) {
        SCOPED_TRACE(c == Case::Kept ? "kept" : c == Case::NotWritten ? "not written" : "documents unwritable");
        qt::ScopedDesktop desktop;
        qt::ScopedTempFolder temp;
        if (c == Case::DocumentsUnwritable) {
            // No folder can be made where a file is.
            QFile blocker(desktop.documents());
            ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        }
        documents::FileOperations files = documents::FileOperations::posix();
        if (c == Case::NotWritten)
            files.rename = [](const char*, const char*) {
                errno = EIO;
                return -1;
            };
        QStringList asked;
        auto sink = std::make_shared<NotingDesktopSink>(files, [&asked](const QString& path, const auto&) {
            asked << path;
            return false;
        });
        const documents::ScopedDocumentSink scope(sink);
        BoxAnswerer answerer(QMessageBox::Ok);
        EXPECT_FALSE(deliverPrintout(nullptr, QStringLiteral("Report Card - Asha Rani"), build));
        ASSERT_TRUE(answerer.seen);
        EXPECT_EQ(answerer.title.toStdString(), "Attention");
        EXPECT_EQ(answerer.icon, QMessageBox::NoIcon);
        if (c == Case::NotWritten) {
            EXPECT_EQ(answerer.text.toStdString(), "The document could not be written.");
            EXPECT_EQ(temp.entries().join(u' ').toStdString(), "") << "nothing stays, no folder either";
            continue;
        }
        const QStringList entries = temp.entries();
        ASSERT_EQ(entries.size(), 2) << qPrintable(entries.join(u' '));  // the folder and the document
        const QString written = temp.path() + u'/' + entries.back();
        EXPECT_EQ(QFileInfo(written).fileName(), QStringLiteral("Report Card - Asha Rani.docx"));
        EXPECT_EQ(asked.join(u' ').toStdString(), written.toStdString()) << "the desktop was asked to open it";
        const QString path = c == Case::Kept ? desktop.documents() + QStringLiteral("/Quenlo/Report Card - Asha Rani.docx")
                                             : written;
        EXPECT_EQ(answerer.text.toStdString(), "The document was saved as\n" + path.toStdString() +
                                                   "\nbut no program on this computer could open it.");
        EXPECT_EQ(answerer.labelInteraction & selectable, selectable) << "the path can be copied";
        for (const QString& copy : {written, path}) {
            QFile file(copy);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_FALSE(sink->bytes.isEmpty());
            EXPECT_TRUE(file.readAll() == sink->bytes) << "the document is there whole";
            struct stat st {};
            ASSERT_EQ(::stat(QFile::encodeName(copy).constData(), &st), 0);
            EXPECT_EQ(st.st_mode & 07777, 0600u);
        }
    }
}

// Through the desktop's own opener, as a school's computers have it. One that
// opens nothing (xdg-open finds no program, the program it names is gone, or there
// is no xdg-open) leaves the document in the documents folder, whole and its owner's
// alone, and the box names it there; one that takes it shows no box, and one that
// waits for its word processor holds the window no more than a moment.
TEST(PrintoutDelivery, WhatTheDesktopsOpenerAnswersDecidesTheBox) {
    ASSERT_EQ(MessageSink::current(), nullptr) << "the boxes are really shown";
    const auto build = [](documents::WordReportWriter& w) {
        w.startDocument();
        w.typeText(QStringLiteral("Asha Rani"));
    };
    const struct {
        const char* what;
        QByteArray opener;  // none: no xdg-open on the PATH
        bool opened;
    } cases[] = {
        {"xdg-open finds no program", "echo \"xdg-open: no method available for opening '$1'\" >&2\nexit 3", false},
        {"the program of the association is gone", "exit 4", false},
        {"no xdg-open on the PATH", "", false},
        {"the word processor takes the file", "cp -- \"$1\" \"$HOME/taken.docx\"", true},
        {"xdg-open waits for the word processor", "exec sleep 30", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        qt::ScopedDesktop desktop;
        qt::ScopedTempFolder temp;
        desktop.setOpener(c.opener);
        std::optional<Qt::CursorShape> atTheAnswer;
        auto sink = std::make_shared<NotingDesktopSink>(documents::FileOperations::posix(),
                                                       [&](const QString& path, const std::function<void()>& later) {
            const bool opened = documents::openWithDesktop(path, later);
            atTheAnswer = qt::overridePointer();
            return opened;
        });
        const documents::ScopedDocumentSink scope(sink);
        BoxAnswerer answerer(QMessageBox::Ok);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(deliverPrintout(nullptr, QStringLiteral("Report Card - Asha Rani"), build), c.opened);
        const auto waited = std::chrono::steady_clock::now() - start;
        EXPECT_LT(waited, std::chrono::seconds(5)) << "the printout is handed on at once";
        EXPECT_EQ(answerer.seen, !c.opened) << qPrintable(answerer.text);
        EXPECT_EQ(atTheAnswer, Qt::WaitCursor) << "the pointer is busy until the opener answers";
        EXPECT_EQ(qt::overridePointer(), std::nullopt);
        const QStringList written = temp.entries();
        ASSERT_EQ(written.size(), 2) << qPrintable(written.join(u' '));  // the folder and the document
        if (!c.opener.isEmpty()) {
            EXPECT_EQ(desktop.given().toStdString(), (temp.path() + u'/' + written.back()).toStdString());
        }
        if (c.opener.startsWith("exec sleep")) {
            EXPECT_TRUE(desktop.openerRuns()) << "it is left to run";
            EXPECT_TRUE(desktop.endOpener()) << "once ended, it is reaped";
        } else {
            EXPECT_LT(waited, documents::kOpenerPatience) << "its answer is taken as it comes";
        }
        if (c.opened) {
            EXPECT_EQ(desktop.documentEntries(), QStringList()) << "nothing is saved again";
            if (c.opener.startsWith("cp")) {
                QFile taken(desktop.home() + QStringLiteral("/taken.docx"));
                ASSERT_TRUE(taken.open(QIODevice::ReadOnly));
                EXPECT_TRUE(taken.readAll() == sink->bytes) << "it was given the whole document";
            }
            continue;
        }
        const QString folder = desktop.documents() + QStringLiteral("/Quenlo");
        const QString path = folder + QStringLiteral("/Report Card - Asha Rani.docx");
        EXPECT_EQ(answerer.title.toStdString(), "Attention");
        EXPECT_EQ(answerer.text.toStdString(), "The document was saved as\n" + path.toStdString() +
                                                   "\nbut no program on this computer could open it.");
        EXPECT_EQ(desktop.documentEntries(), QStringList({QStringLiteral("Quenlo"),
                                                          QStringLiteral("Quenlo/Report Card - Asha Rani.docx")}));
        EXPECT_TRUE(path.startsWith(desktop.home() + u'/'));
        EXPECT_FALSE(path.startsWith(temp.path() + u'/'));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.readAll() == sink->bytes) << "the document is there whole";
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0600u);
        ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0700u) << "the program's folder is its owner's alone";
    }
}

}  // namespace
}  // namespace quenlo::ui
