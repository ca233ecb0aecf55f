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
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <functional>
#include <gtest/gtest.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace qt = quenlo::testing;
using qt::BoxAnswerer;

namespace quenlo::ui {
namespace {

// The box has to lift the whole stack of override pointers, not just its top: with two set, taking
// off one would still leave a busy shape over the box. Afterwards both must be back in their
// order, which the two restores at the end check one at a time.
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
        // A shape different from the first, so that the levels can be told apart: busy on top,
        // wait after one restore, none after two.
        QApplication::setOverrideCursor(Qt::BusyCursor);
        // Made before show(), since the box has been shown and answered by the time that call
        // returns.
        BoxAnswerer answerer(b.answer);
        b.show();
        EXPECT_TRUE(answerer.seen);
        // No value here means that no override was set while the box was up, so the windows showed
        // their own pointer.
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
        // Read before the document's first line is written, so the pointer must be set before the
        // callback is called, not at the first write.
        building = qt::overridePointer();
        w.startDocument();
        w.typeText(QStringLiteral("Asha"));
    };
    EXPECT_TRUE(deliverPrintout(nullptr, QStringLiteral("Report Card - Asha"), build));
    EXPECT_EQ(building, Qt::WaitCursor);
    // Comparing with a list of one also checks that the document was handed over just once.
    EXPECT_EQ(sink->pointers, std::vector<std::optional<Qt::CursorShape>>{Qt::WaitCursor});
    EXPECT_EQ(qt::overridePointer(), std::nullopt);

    // Its failure is shown in a box, under the ordinary pointer.
    sink->refuse = true;
    // The answerer comes only with the refused delivery; the one before it succeeded and has no
    // box to answer. The sink notes the pointer before it refuses.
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
    // Takes the bytes before passing the document on, so that they are there to compare with the
    // files on disk even where the delivery fails.
    documents::DeliveryResult receive(const documents::FinishedDocument& document) override {
        bytes = document.bytes;
        return DesktopDocumentSink::receive(document);
    }
    // The last document received; empty until there is one, which is why a test checks that it is
    // not empty before trusting an equal file.
    QByteArray bytes;
};

// A document written that nothing on the desktop opens is saved again in the
// documents folder, and the clerk is told where, in a box the path can be copied
// from; where that folder cannot be written, the box names the one in the
// temporary folder and says that it does not last there. One that could not be
// written is the one failure, with nothing left.
TEST(PrintoutDelivery, ADocumentNothingOpensIsReportedWithItsPathAndStays) {
    const auto build = [](documents::WordReportWriter& w) {
        w.startDocument();
        w.typeText(QStringLiteral("Asha Rani"));
    };
    const Qt::TextInteractionFlags selectable = Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard;
    // The three ends of a document that nothing opens: saved in the documents folder, left in the
    // temporary one, or written in neither. Each runs with a desktop and a temporary folder of its
    // own, so no file of one case is seen by the next.
    enum class Case { Kept, DocumentsUnwritable, NotWritten };
    for (const Case c : {Case::Kept, Case::DocumentsUnwritable, Case::NotWritten}) {
        SCOPED_TRACE(c == Case::Kept ? "kept" : c == Case::NotWritten ? "not written" : "documents unwritable");
        qt::ScopedDesktop desktop;
        qt::ScopedTempFolder temp;
        if (c == Case::DocumentsUnwritable) {
            // No folder can be made where a file is.
            QFile blocker(desktop.documents());
            // Opening for writing creates the empty file, which then holds the name of the
            // documents folder; its content does not matter.
            ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        }
        documents::FileOperations files = documents::FileOperations::posix();
        if (c == Case::NotWritten)
            files.rename = [](const char*, const char*) {
                // This fails for every path, so the documents folder is no way out either. That is
                // what sets this case apart from the second, where only the documents folder is
                // barred and the temporary copy stands.
                errno = EIO;
                return -1;
            };
        QStringList asked;
        // Stands in for the desktop: it notes each path it is asked to open and answers that
        // nothing opened it. The list it refers to is declared before the sink and so outlives it.
        auto sink = std::make_shared<NotingDesktopSink>(files, [&asked](const QString& path, const auto&) {
            asked << path;
            return false;
        });
        const documents::ScopedDocumentSink scope(sink);
        BoxAnswerer answerer(QMessageBox::Ok);
        // False in all three cases: a document that is saved but opened by nothing counts as not
        // handed on. The box's text and the files left behind tell the cases apart.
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
        // The entries are sorted and a folder's path is the beginning of its document's, so the
        // folder comes first and the document last.
        const QString written = temp.path() + u'/' + entries.back();
        EXPECT_EQ(QFileInfo(written).fileName(), QStringLiteral("Report Card - Asha Rani.docx"));
        // The joined list equals a single path only if the opener was asked once. It was asked for
        // the temporary copy, not the one saved afterwards.
        EXPECT_EQ(asked.join(u' ').toStdString(), written.toStdString()) << "the desktop was asked to open it";
        // The path the box must name: the second copy where it could be saved, otherwise the first
        // one, in the temporary folder.
        const QString path = c == Case::Kept ? desktop.documents() + QStringLiteral("/Quenlo/Report Card - Asha Rani.docx")
                                             : written;
        if (c == Case::Kept) {
            EXPECT_EQ(answerer.text.toStdString(), "The document was saved as\n" + path.toStdString() +
                                                       "\nbut no program on this computer could open it.");
        } else {
            EXPECT_EQ(answerer.text.toStdString(),
                      "No program on this computer could open the document, and it could not be saved in the folder "
                      "Quenlo of your Documents folder: a file stands where that folder should be.\nIt is in the "
                      "temporary folder, as\n" +
                          path.toStdString() +
                          "\nwhich is emptied when the computer starts: copy it to another folder to keep it.");
        }
        // The mask lets the label have other interactions too, but both of these must be among
        // them.
        EXPECT_EQ(answerer.labelInteraction & selectable, selectable) << "the path can be copied";
        // Where the document was kept these are two files, and the temporary one must stay whole
        // beside the saved one. In the other case both names are the same file, checked twice.
        for (const QString& copy : {written, path}) {
            QFile file(copy);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_FALSE(sink->bytes.isEmpty());
            EXPECT_TRUE(file.readAll() == sink->bytes) << "the document is there whole";
            struct stat st {};
            ASSERT_EQ(::stat(QFile::encodeName(copy).constData(), &st), 0);
            // The mask drops the file type and keeps the permission bits with setuid, setgid and
            // sticky, so the match is exact: a file of mode 0644 gives 0644 and fails.
            EXPECT_EQ(st.st_mode & 07777, 0600u);
        }
    }
}

// Writes that fail as on a full disk where the file is under `root`.
documents::FileOperations fullUnder(const QString& root) {
    documents::FileOperations files = documents::FileOperations::posix();
    // The capture copies the real write before the member is replaced. Reading files.write inside
    // the lambda instead would not reach the real one any more.
    files.write = [write = files.write, root](int fd, const char* data, std::size_t size) -> long {
        // A write knows only its descriptor, so the path is read from the link the kernel keeps
        // for it; `root` has to be given as the kernel resolves it. With the slash added, a root
        // of /a/Documents matches /a/Documents/Quenlo/x but not /a/Documents2/x.
        if (QFileInfo(QStringLiteral("/proc/self/fd/%1").arg(fd)).symLinkTarget().startsWith(root + u'/')) {
            errno = ENOSPC;
            return -1;
        }
        // Files elsewhere are written as usual, so one folder can be full while the other still
        // takes the document.
        return write(fd, data, size);
    };
    return files;
}

// The box of a document nothing opened that the documents folder could not
// take: the copy is in the temporary folder, where it does not last, and the
// clerk is told why the documents folder did not take it.
TEST(PrintoutDelivery, ACopyLeftInTheTemporaryFolderIsCalledSoAndTheBoxSaysWhy) {
    const auto build = [](documents::WordReportWriter& w) {
        w.startDocument();
        w.typeText(QStringLiteral("Asha Rani"));
    };
    const QString name = QStringLiteral("Report Card - Asha Rani");
    // Makes the missing folders above the file first, as opening a file makes none, and leaves the
    // file empty.
    const auto makeFile = [](const QString& path) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << qPrintable(path);
    };
    const struct {
        const char* what;
        // Each case either prepares the home folder or changes the file operations in place. It
        // has to run before the sink is made from those operations.
        std::function<void(const qt::ScopedDesktop&, documents::FileOperations&)> make;
        const char* why;
    } cases[] = {
        {"the folder Quenlo is a file",
         [&](const qt::ScopedDesktop& desktop, documents::FileOperations&) {
             makeFile(desktop.documents() + QStringLiteral("/Quenlo"));
         },
         "a file stands where that folder should be"},
        {"the documents folder is a file",
         [&](const qt::ScopedDesktop& desktop, documents::FileOperations&) { makeFile(desktop.documents()); },
         "a file stands where that folder should be"},
        {"the disk is full",
         [](const qt::ScopedDesktop& desktop, documents::FileOperations& files) {
             // Only writing fails here; folders and empty files can still be made under the
             // documents folder, so this case also shows whether a half-made copy is cleared away.
             files = fullUnder(desktop.documents());
         },
         "the disk is full"},
        {"the documents folder is on a disk that is read-only",
         [](const qt::ScopedDesktop& desktop, documents::FileOperations& files) {
             // The failure is tied to the documents folder by the pattern's path. The temporary
             // folder goes through to the real function, without which there would be no copy for
             // the box to name.
             files.makeTemporary = [make = files.makeTemporary, root = desktop.documents()](char* pattern) {
                 if (!QFile::decodeName(pattern).startsWith(root + u'/')) return make(pattern);
                 errno = EROFS;
                 return -1;
             };
         },
         "that folder cannot be written"},
        {"the home folder cannot be written",
         [](const qt::ScopedDesktop& desktop, documents::FileOperations&) {
             ::chmod(QFile::encodeName(desktop.home()).constData(), 0500);
         },
         "that folder cannot be written"},
        {"1,000 documents of the name are there",
         [&](const qt::ScopedDesktop& desktop, documents::FileOperations&) {
             const QString folder = desktop.documents() + QStringLiteral("/Quenlo/");
             makeFile(folder + name + QStringLiteral(".docx"));
             // The first document has no number and the rest run from (2) to (1000), so 1 + 999
             // names are taken.
             for (int n = 2; n <= 1000; ++n) makeFile(folder + name + QStringLiteral(" (%1).docx").arg(n));
         },
         "it holds too many documents of this name"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const bool modes = std::string_view(c.what) == "the home folder cannot be written";
        if (modes && ::geteuid() == 0) continue;  // the superuser writes in any folder
        qt::ScopedDesktop desktop;
        qt::ScopedTempFolder temp;
        // Declared after the desktop, so it runs before the desktop's folder is removed, also when
        // an assertion leaves the test early. Under mode 0500 the entries of the home folder could
        // not be deleted.
        const auto writable = qScopeGuard([&] { ::chmod(QFile::encodeName(desktop.home()).constData(), 0700); });
        documents::FileOperations files = documents::FileOperations::posix();
        c.make(desktop, files);
        // Taken after the case was prepared, so that its own files count as there before. With
        // 1,000 documents of the name this holds 1,001 entries, the folder Quenlo among them.
        const QStringList before = desktop.documentEntries();
        auto sink = std::make_shared<NotingDesktopSink>(files, [](const QString&, const std::function<void()>&) { return false; });
        const documents::ScopedDocumentSink scope(sink);
        BoxAnswerer answerer(QMessageBox::Ok);
        EXPECT_FALSE(deliverPrintout(nullptr, name, build));
        ASSERT_TRUE(answerer.seen);
        EXPECT_EQ(answerer.title.toStdString(), "Attention");
        const QStringList written = temp.entries();
        ASSERT_EQ(written.size(), 2) << qPrintable(written.join(u' '));  // the folder and the document
        const QString path = temp.path() + u'/' + written.back();
        EXPECT_EQ(answerer.text.toStdString(),
                  "No program on this computer could open the document, and it could not be saved in the folder "
                  "Quenlo of your Documents folder: " +
                      std::string(c.why) + ".\nIt is in the temporary folder, as\n" + path.toStdString() +
                      "\nwhich is emptied when the computer starts: copy it to another folder to keep it.");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.readAll() == sink->bytes) << "the document is there whole";
        QStringList after = desktop.documentEntries();
        // The empty folder may have been made on the way to a failed save and is let pass. Where
        // Quenlo was there before, as a file or a folder, it stays in the list and must still be
        // there.
        if (!before.contains(QStringLiteral("Quenlo"))) after.removeAll(QStringLiteral("Quenlo"));
        // Whole lists are compared, so a temporary file left by the failed save would show, and so
        // would a document of the same name that went missing.
        EXPECT_EQ(after, before) << "nothing of it stays in the documents folder";
    }
}

// A temporary folder that cannot be written (TMPDIR naming no folder, or its
// disk full) leaves the document to the documents folder: it is written there
// once and handed on from there.
TEST(PrintoutDelivery, ATemporaryFolderThatCannotBeWrittenLeavesTheDocumentToTheDocumentsFolder) {
    const auto build = [](documents::WordReportWriter& w) {
        w.startDocument();
        w.typeText(QStringLiteral("Asha Rani"));
    };
    const struct {
        const char* what;
        // Runs after the temporary folder is set up and before the sink is made, so both a changed
        // TMPDIR and changed file operations are in force when the document is delivered.
        std::function<void(const qt::ScopedTempFolder&, documents::FileOperations&)> make;
    } cases[] = {
        {"TMPDIR names no folder",
         [](const qt::ScopedTempFolder& temp, documents::FileOperations&) {
             // Nothing has to undo this: the temporary folder's destructor puts back the value
             // from before the test, whatever TMPDIR holds by then.
             qputenv("TMPDIR", QFile::encodeName(temp.path() + QStringLiteral("/gone")));
         }},
        {"TMPDIR names a file",
         [](const qt::ScopedTempFolder& temp, documents::FileOperations&) {
             QFile file(temp.path() + QStringLiteral("/file"));
             EXPECT_TRUE(file.open(QIODevice::WriteOnly));
             // The file lies inside the test's temporary folder and is removed with it.
             qputenv("TMPDIR", QFile::encodeName(file.fileName()));
         }},
        {"the temporary folder's disk is full",
         [](const qt::ScopedTempFolder& temp, documents::FileOperations& files) { files = fullUnder(temp.path()); }},
    };
    for (const auto& c : cases) {
        // Each of the three faults runs with an opener that takes the document and with one that
        // does not, six runs in all, each on a fresh desktop.
        for (const bool opens : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (opens ? ", it opens" : ", nothing opens it"));
            qt::ScopedDesktop desktop;
            qt::ScopedTempFolder temp;
            documents::FileOperations files = documents::FileOperations::posix();
            c.make(temp, files);
            QStringList asked;
            auto sink = std::make_shared<NotingDesktopSink>(files, [&](const QString& path, const std::function<void()>&) {
                asked << path;
                return opens;
            });
            const documents::ScopedDocumentSink scope(sink);
            BoxAnswerer answerer(QMessageBox::Ok);
            // The result follows the opener alone: a temporary folder that fails is no failure of
            // the printout as long as the documents folder takes it.
            EXPECT_EQ(deliverPrintout(nullptr, QStringLiteral("Report Card - Asha Rani"), build), opens);
            const QString path = desktop.documents() + QStringLiteral("/Quenlo/Report Card - Asha Rani.docx");
            // One path in the list means one request, so the opener was not first asked for a
            // temporary file that is not there.
            EXPECT_EQ(asked.join(u' ').toStdString(), path.toStdString()) << "handed on from the documents folder";
            // The folder and one file are the whole list. Saving a second time after the opener
            // refused would add a numbered copy such as "Report Card - Asha Rani (2).docx".
            EXPECT_EQ(desktop.documentEntries().join(u' ').toStdString(), "Quenlo Quenlo/Report Card - Asha Rani.docx")
                << "written there once";
            QFile file(path);
            EXPECT_TRUE(file.open(QIODevice::ReadOnly) && file.readAll() == sink->bytes) << "the document is there whole";
            EXPECT_EQ(answerer.seen, !opens);
            if (!opens) {
                // The same words as for a document saved after a normal temporary copy; the
                // temporary folder's fault is not mentioned, since the document lies where it
                // lasts.
                EXPECT_EQ(answerer.text.toStdString(), "The document was saved as\n" + path.toStdString() +
                                                           "\nbut no program on this computer could open it.");
            }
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
        // The PATH holds just the desktop's own bin folder, so an empty script leaves no xdg-open
        // to be found, even where the computer running the test has one.
        desktop.setOpener(c.opener);
        std::optional<Qt::CursorShape> atTheAnswer;
        auto sink = std::make_shared<NotingDesktopSink>(documents::FileOperations::posix(),
                                                       [&](const QString& path, const std::function<void()>& later) {
            // The real opener is called; the wrapper adds only a look at the pointer at the moment
            // the answer comes back, before the delivery goes on to a box or its end.
            const bool opened = documents::openWithDesktop(path, later);
            atTheAnswer = qt::overridePointer();
            return opened;
        });
        const documents::ScopedDocumentSink scope(sink);
        BoxAnswerer answerer(QMessageBox::Ok);
        // A steady clock, so that a change of the computer's time during the test does not alter
        // the measured wait.
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(deliverPrintout(nullptr, QStringLiteral("Report Card - Asha Rani"), build), c.opened);
        const auto waited = std::chrono::steady_clock::now() - start;
        // Well below the 30 seconds the waiting opener sleeps, so a delivery that stayed until it
        // ended would fail here.
        EXPECT_LT(waited, std::chrono::seconds(5)) << "the printout is handed on at once";
        EXPECT_EQ(answerer.seen, !c.opened) << qPrintable(answerer.text);
        EXPECT_EQ(atTheAnswer, Qt::WaitCursor) << "the pointer is busy until the opener answers";
        EXPECT_EQ(qt::overridePointer(), std::nullopt);
        const QStringList written = temp.entries();
        // The temporary copy stays in all five cases, also where the document is saved again in
        // the documents folder.
        ASSERT_EQ(written.size(), 2) << qPrintable(written.join(u' '));  // the folder and the document
        if (!c.opener.isEmpty()) {
            // The script notes its argument, so this shows that a path with spaces arrives as one
            // piece. Without a script there is no note to read.
            EXPECT_EQ(desktop.given().toStdString(), (temp.path() + u'/' + written.back()).toStdString());
        }
        // With exec the sleep takes the place of the shell and keeps the pid the script wrote
        // down, so it is the waiting program itself that is looked for and ended.
        if (c.opener.startsWith("exec sleep")) {
            EXPECT_TRUE(desktop.openerRuns()) << "it is left to run";
            EXPECT_TRUE(desktop.endOpener()) << "once ended, it is reaped";
        } else {
            // An opener that ends by itself, or is not there, must not cost the full patience;
            // only the one that keeps running may use it up.
            EXPECT_LT(waited, documents::kOpenerPatience) << "its answer is taken as it comes";
        }
        if (c.opened) {
            EXPECT_EQ(desktop.documentEntries(), QStringList()) << "nothing is saved again";
            // The script copies the file to the home folder, beside the documents folder and not
            // in it, so the check for an empty documents folder still holds.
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
        // A list of exactly these two also rules out a leftover temporary file beside the
        // document.
        EXPECT_EQ(desktop.documentEntries(), QStringList({QStringLiteral("Quenlo"),
                                                          QStringLiteral("Quenlo/Report Card - Asha Rani.docx")}));
        EXPECT_TRUE(path.startsWith(desktop.home() + u'/'));
        // The path named in the box must be the lasting copy and not the one the opener was given.
        EXPECT_FALSE(path.startsWith(temp.path() + u'/'));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.readAll() == sink->bytes) << "the document is there whole";
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0600u);
        ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &st), 0);
        // A folder needs the execute bit to be entered, hence 0700 here against 0600 for the
        // document.
        EXPECT_EQ(st.st_mode & 07777, 0700u) << "the program's folder is its owner's alone";
    }
}

}  // namespace
}  // namespace quenlo::ui
