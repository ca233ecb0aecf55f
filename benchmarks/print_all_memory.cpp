// The program's peak memory at its worst: a school of 2,000 students, Manage
// Student Records open, and Print All [Single] of a class of 100 with phone
// photos, through the real windows on the offscreen platform as a user works
// them. `--make FOLDER [photos]` lays the school in FOLDER (photos as
// benchmark_school.h numbers them, phone photos unless said); `FOLDER` alone
// then starts as the program does, prints, and says the peak its process
// reached. Measure the second run as a whole process.
#include "benchmark_school.h"

#include "app/main_window.h"
#include "ui/menu_items.h"
#include "ui/messages.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <cstdio>
#include <cstring>
#include <malloc.h>

using namespace quenlo;

namespace {

constexpr int kClassSize = 100;
const char* const kPrintedClass = "9-A";

// Twenty classes of 100; the printed one's students have AdmNo 1 to 100.
void makeSchool(const QString& folder, benchmarks::Photos photos) {
    benchmarks::openDeliveredSchool(folder);
    int base = 0;
    for (int number = 1; number <= 10; ++number)
        for (const char* section : {"A", "B"}) {
            const QString cls = QStringLiteral("%1-%2").arg(number).arg(QLatin1String(section));
            const int admNoBase = cls == QLatin1String(kPrintedClass) ? 0 : (base += kClassSize) + 1000;
            benchmarks::insertStudentRows(cls, kClassSize, admNoBase);
        }
    data::Database::shared().exec(QStringLiteral("UPDATE StudentProfile SET Sex = 'Girl', DOB = '05-03-2010', "
                                                 "House = 'Red', MotherName = 'Mother', FatherName = 'Father'"));
    benchmarks::addStudentPhotos(kClassSize, 0, photos);
}

template <class W>
W* child(QWidget* in, const char* name) {
    W* w = in ? in->findChild<W*>(QString::fromLatin1(name)) : nullptr;
    if (!w) std::fprintf(stderr, "no %s\n", name);
    return w;
}

void choose(app::MDIMain& main, const char* item) {
    if (auto* a = child<QAction>(&main, item)) a->trigger();
    QCoreApplication::processEvents();
}

// A field of the process's status in kB: its peak (VmHWM) or what it holds now (VmRSS).
qint64 statusKb(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field)) return line.mid(qsizetype(qstrlen(field))).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

int print(const QString& folder) {
    paths::setApplicationFolder(folder);
    data::Database::configureShared(paths::databaseFile(), QString::fromLatin1(settings::kDeliveredDatabasePassword));
    auto sink = std::make_shared<benchmarks::FileSink>(folder + QStringLiteral("/Print All.docx"));
    documents::ScopedDocumentSink scope(sink);
    // A box would wait for a click: what it says is printed instead.
    ui::MessageSink messages;
    app::MDIMain main;
    main.resize(1280, 900);
    main.show();
    choose(main, ui::menu::kAdministratorLogin);
    QWidget* login = child<QWidget>(&main, "Form1");
    if (auto* box = child<QLineEdit>(login, "Text1")) box->setText(QStringLiteral("a"));
    if (auto* ok = child<QPushButton>(login, "Command1")) ok->click();
    QCoreApplication::processEvents();
    choose(main, ui::menu::kManageStudentRecords);
    choose(main, ui::menu::kStudentProfile);
    QWidget* profile = child<QWidget>(&main, "Form4");
    if (auto* cls = child<QComboBox>(profile, "Combo1")) cls->setCurrentText(QString::fromLatin1(kPrintedClass));
    if (auto* go = child<QPushButton>(profile, "Command9")) go->click();
    QCoreApplication::processEvents();
    // What the program holds when the printout starts, which the decodings' budget leaves room for.
    const qint64 before = statusKb("VmRSS:");
    if (auto* printAll = child<QPushButton>(profile, "Command6")) printAll->click();
    QCoreApplication::processEvents();
    for (const ui::ShownMessage& m : messages.shown()) std::printf("%s: %s\n", qPrintable(m.title), qPrintable(m.text));
    std::printf("document: %lld bytes; resident before printing: %lld kB; peak resident: %lld kB\n", sink->bytes, before,
                statusKb("VmHWM:"));
    return sink->bytes > 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    // As the program does in its main (app/main.cpp), so that its memory is the program's.
    mallopt(M_ARENA_MAX, 1);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc >= 3 && std::strcmp(argv[1], "--make") == 0) {
        makeSchool(QString::fromLocal8Bit(argv[2]), benchmarks::Photos(argc >= 4 ? std::atoi(argv[3]) : 2));
        return 0;
    }
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s [--make] FOLDER [photos]\n", argv[0]);
        return 2;
    }
    return print(QString::fromLocal8Bit(argv[1]));
}
