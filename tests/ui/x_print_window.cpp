// A window with a Print button on a real X display, for a test that presses it
// with the display's own events while its printout is built. It says where the
// button is, "build" as each printout starts, and how many there were once its
// standard input closes.
#include "documents/document_sink.h"
#include "documents/word_report_writer.h"
#include "ui/printout_delivery.h"

#include <QApplication>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTest>
#include <QThread>
#include <cstdio>
#include <memory>
#include <unistd.h>

using namespace quenlo;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const documents::ScopedDocumentSink scope(std::make_shared<documents::RecordingDocumentSink>());
    QWidget window;
    window.setGeometry(0, 0, 300, 120);
    auto* print = new QPushButton(QStringLiteral("Print"), &window);
    print->setGeometry(20, 20, 100, 30);
    int printouts = 0;
    QObject::connect(print, &QPushButton::clicked, print, [&] {
        ++printouts;
        std::printf("build\n");
        std::fflush(stdout);
        ui::deliverPrintout(&window, QStringLiteral("Card"), [](documents::WordReportWriter& w) {
            QThread::msleep(1500);  // a class of phone photos takes this and more
            w.startDocument();
            w.typeText(QStringLiteral("Asha Rani"));
        });
    });
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return 1;
    const QPoint at = print->mapToGlobal(print->rect().center());
    std::printf("ready %d %d\n", at.x(), at.y());
    std::fflush(stdout);
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char byte = 0;
        if (::read(STDIN_FILENO, &byte, 1) > 0) return;
        std::printf("printouts %d\n", printouts);
        std::fflush(stdout);
        app.quit();
    });
    return app.exec();
}
