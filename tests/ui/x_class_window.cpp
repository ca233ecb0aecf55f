// A window whose Print All prints a class of phone photos, on a real X
// display, for a test that presses it with the display's own click. Once the
// printout is made it says how long it took, the longest its event loop stood
// still (and from when), and how full its bar was at each quarter of the work
// ("full" where it was full before the last one). QUENLO_GRAB names a PNG of the screen taken
// from the display halfway through.
#include "support/class_of_photos.h"
#include "documents/document_sink.h"
#include "ui/printout_delivery.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QProgressBar>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <memory>

using namespace quenlo;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const documents::ScopedDocumentSink scope(std::make_shared<documents::RecordingDocumentSink>());
    QTemporaryDir folder;
    const QStringList photos = testing::writePhonePhotos(folder.path(), argc > 1 ? std::atoi(argv[1]) : 100);
    QWidget window;
    window.setGeometry(0, 0, 400, 240);
    auto* print = new QPushButton(QStringLiteral("Print All [Table]"), &window);
    print->setGeometry(10, 200, 200, 30);
    QElapsedTimer clock;
    qint64 last = 0, longest = 0, longestAt = 0, took = 0;
    struct Seen { qint64 at; int value, maximum; };
    std::vector<Seen> seen;
    QTimer tick;
    tick.setInterval(10);
    QObject::connect(&tick, &QTimer::timeout, &window, [&] {
        if (clock.elapsed() - last > longest) {
            longest = clock.elapsed() - last;
            longestAt = last;
        }
        last = clock.elapsed();
        if (auto* bar = window.findChild<QProgressBar*>(QLatin1String(ui::kPrintProgressName)))
            seen.push_back({last, bar->value(), bar->maximum()});
        static bool grabbed = false;
        if (!grabbed && !qEnvironmentVariableIsEmpty("QUENLO_GRAB") && last > 1500) {
            grabbed = true;
            window.screen()->grabWindow(0).save(qEnvironmentVariable("QUENLO_GRAB"));
        }
    });
    QObject::connect(print, &QPushButton::clicked, print, [&] {
        clock.start();
        last = longest = longestAt = 0;
        tick.start();
        ui::deliverPrintout(&window, QStringLiteral("Student Profiles - 9-A"),
                            [&](documents::WordReportWriter& w) { testing::writeClassOfPhotos(w, photos); });
        took = clock.elapsed();
        tick.stop();
        int full = 0, quarters[3] = {-1, -1, -1};
        for (const Seen& s : seen) {
            if (s.at * 4 >= took * 3) continue;
            full += s.value >= s.maximum;
            int& q = quarters[s.at * 4 / took];
            q = std::max(q, s.value * 100 / std::max(s.maximum, 1));
        }
        std::printf("printed %lld still %lld full %d quarters %d %d %d from %lld\n", took, longest, full, quarters[0],
                    quarters[1], quarters[2], longestAt);
        std::fflush(stdout);
    });
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return 1;
    const QPoint at = print->mapToGlobal(print->rect().center());
    std::printf("ready %d %d\n", at.x(), at.y());
    std::fflush(stdout);
    return app.exec();
}
