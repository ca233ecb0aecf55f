// A form on a real X display, for a test that types into it while the box of a
// printout whose opener failed late comes: the box names a class's profiles,
// their phone photos in it, nothing on the desktop opened. It says where Print
// and the "Enter Roll No." box are, "build", "delivered" once the window stops
// waiting for the opener, and, once its standard input closes, what was
// entered and the box that came. Given a path, it saves the box's picture there.
#include "data/app_paths.h"
#include "documents/document_sink.h"
#include "documents/printout_frame.h"
#include "students/student_profile_printouts.h"
#include "support/photo_files.h"
#include "support/scoped_desktop.h"
#include "support/temp_folder.h"
#include "ui/printout_delivery.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTest>
#include <cstdio>
#include <memory>
#include <unistd.h>

using namespace quenlo;
namespace qt = quenlo::testing;

namespace {

void say(const QString& line) {
    std::printf("%s\n", qUtf8Printable(line));
    std::fflush(stdout);
}

// The box when it is shown: when and after how many entries it came.
struct BoxWatch : QObject {
    bool eventFilter(QObject* target, QEvent* event) override {
        if (event->type() == QEvent::Show && !box)
            if (auto* shown = qobject_cast<QMessageBox*>(target)) {
                box = shown;
                entriesBefore = int(entries->size());
            }
        return false;
    }
    QPointer<QMessageBox> box;
    int entriesBefore = -1;
    const QStringList* entries = nullptr;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString grabTo = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    qt::ScopedDesktop desktop;
    qt::ScopedTempFolder temp;
    desktop.setOpener("sleep 4\nexit 3");  // it finds no program, after the window stopped waiting
    const documents::ScopedDocumentSink scope(std::make_shared<documents::DesktopDocumentSink>());

    // A class whose photos came from the teachers' phones: turned by their tag,
    // a motion photo's video after the picture.
    const QTemporaryDir appFolder;
    paths::setApplicationFolder(appFolder.path());
    QDir(appFolder.path()).mkpath(QStringLiteral("Images"));
    QVector<documents::StudentValues> students(4);
    for (int i = 0; i < students.size(); ++i) {
        students[i].name = QStringLiteral("Student %1").arg(i + 1);
        students[i].roll = QString::number(i + 1);
        students[i].admissionNumber = 500 + i;
        const QImage photo = qt::cornersPicture(QSize(3000, 4000), true);
        if (!qt::writeFile(paths::studentPhotoFile(500 + i), qt::taggedJpeg(photo, 6) + qt::motionVideo())) return 1;
    }

    QWidget window;
    window.setWindowTitle(QStringLiteral("Student Profiles"));
    window.setGeometry(0, 0, 400, 160);
    auto* label = new QLabel(QStringLiteral("Enter Roll No."), &window);
    label->setGeometry(20, 70, 120, 24);
    auto* roll = new QLineEdit(&window);
    roll->setAccessibleName(QStringLiteral("Enter Roll No."));
    roll->setGeometry(150, 70, 100, 24);
    auto* print = new QPushButton(QStringLiteral("Print"), &window);
    print->setGeometry(20, 20, 100, 30);
    QStringList entries;
    QObject::connect(roll, &QLineEdit::returnPressed, roll, [&] {
        entries << roll->text();
        roll->clear();
    });
    QObject::connect(print, &QPushButton::clicked, print, [&] {
        say(QStringLiteral("build"));
        const bool opened = ui::deliverPrintout(&window, QStringLiteral("Student Profiles - 7-A"),
                                                [&students](documents::WordReportWriter& w) {
                                                    students::writeClassProfiles(w, students, documents::SchoolInfo{});
                                                });
        say(opened ? QStringLiteral("delivered") : QStringLiteral("refused"));
    });
    BoxWatch watch;
    watch.entries = &entries;
    app.installEventFilter(&watch);

    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return 1;
    const QPoint at = print->mapToGlobal(print->rect().center()), in = roll->mapToGlobal(roll->rect().center());
    say(QStringLiteral("ready %1 %2 %3 %4").arg(at.x()).arg(at.y()).arg(in.x()).arg(in.y()));
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char byte = 0;
        if (::read(STDIN_FILENO, &byte, 1) > 0) return;
        say(QStringLiteral("entered %1").arg(entries.join(u' ')));
        say(QStringLiteral("typing %1").arg(roll->text()));
        if (watch.box) {
            say(QStringLiteral("box after %1 entries, shown %2").arg(watch.entriesBefore).arg(watch.box->isVisible()));
            say(QStringLiteral("box text %1").arg(watch.box->text().replace(u'\n', u'|')));
            if (!grabTo.isEmpty()) watch.box->grab().save(grabTo);
        } else {
            say(QStringLiteral("no box"));
        }
        const QStringList kept = desktop.documentEntries();
        for (const QString& entry : kept) {
            const QFileInfo file(desktop.documents() + u'/' + entry);
            if (!file.isFile()) continue;
            say(QStringLiteral("kept %1 %2").arg(file.size()).arg(file.filePath()));
            if (!grabTo.isEmpty()) QFile::copy(file.filePath(), QFileInfo(grabTo).dir().filePath(QStringLiteral("kept.docx")));
        }
        app.quit();
    });
    return app.exec();
}
