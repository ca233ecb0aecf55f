// Makes the delivered school database and pictures under an application folder.
// An existing database is kept as it is. Passwords other than the delivered
// ones come from a file or standard input, never from the command line, which
// every user of the machine can read in the process list.

#include "data/password_store.h"
#include "data/app_settings.h"
#include "data/database_builder.h"

#include <QCommandLineParser>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

namespace {

// Starts with the delivered values; readPasswords overwrites only those that its input names.
struct Passwords {
    QString admin = QStringLiteral("admin");
    QString user = QStringLiteral("user");
    QString database = QString::fromLatin1(quenlo::settings::kDeliveredDatabasePassword);
};

// Lines "admin-password=...", "user-password=...", "database-password=...";
// a password runs to the end of its line. One not given keeps its delivered value.
bool readPasswords(const QString& from, Passwords* out, QString* error) {
    QFile f;
    const bool standardInput = from == u"-";
    // For "-" the C stream stdin is opened. Otherwise the comma operator sets the file name first
    // and then yields whether opening failed, so both branches are true on failure.
    if (standardInput ? !f.open(stdin, QIODevice::ReadOnly) : (f.setFileName(from), !f.open(QIODevice::ReadOnly))) {
        *error = QStringLiteral("cannot read the passwords from ") + from;
        return false;
    }
    // Points straight into *out, so a matching line takes effect at once. After a failure *out may
    // hold some of the new values, and main then ends without using them.
    const std::pair<const char*, QString*> names[] = {
        {"admin-password", &out->admin}, {"user-password", &out->user}, {"database-password", &out->database}};
    while (!f.atEnd()) {
        // Line ends of both kinds are cut off below, or a carriage return would become part of the
        // password. Blanks stay, as they may belong to it.
        QString line = QString::fromUtf8(f.readLine());
        while (line.endsWith(u'\n') || line.endsWith(u'\r')) line.chop(1);
        if (line.isEmpty()) continue;
        // Only the first equals sign separates, so a password may contain more of them:
        // "user-password=a=b" gives "a=b".
        const qsizetype eq = line.indexOf(u'=');
        bool known = false;
        for (const auto& [name, value] : names) {
            // eq is -1 without an equals sign and 0 without a name; neither can match. The name
            // must be equal in case and blanks, and when a name is repeated the last line wins.
            if (eq > 0 && line.left(eq) == QLatin1String(name)) {
                *value = line.mid(eq + 1);
                known = true;
            }
        }
        // The message shows only what stands before the equals sign. Without one it shows nothing
        // of the line, since the whole line might be a password.
        if (!known) {
            *error = QStringLiteral("a line of the passwords is not name=password: ") + line.left(eq > 0 ? eq : 0);
            return false;
        }
    }
    // Checked after the last line, which catches a line such as "admin-password=" with nothing
    // behind it.
    if (out->admin.isEmpty() || out->user.isEmpty() || out->database.isEmpty()) {
        *error = QStringLiteral("a password is empty");
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // Has to run before QGuiApplication is made, which picks its platform plugin then. The
    // offscreen one needs no display; a value already set in the environment is respected.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Makes the delivered school database."));
    parser.addHelpOption();
    const QCommandLineOption folder(QStringLiteral("app-folder"), QStringLiteral("The application folder."),
                                    QStringLiteral("folder"));
    const QCommandLineOption sources(QStringLiteral("sources"), QStringLiteral("The folder of schema.sql."),
                                     QStringLiteral("folder"), QStringLiteral(QUENLO_SCHEMA_DIR));
    const QCommandLineOption passwordsFrom(
        QStringLiteral("passwords-from"),
        QStringLiteral("A file, or - for standard input, of lines admin-password=..., user-password=... and "
                       "database-password=...; without it the delivered passwords."),
        QStringLiteral("file"));
    parser.addOptions({folder, sources, passwordsFrom});
    // process() ends the program itself for --help and for an unknown option, so the code below
    // sees only options that parsed.
    parser.process(app);
    // Exit code 2 stands for wrong arguments or passwords, 1 for pictures or a database that could
    // not be made.
    if (!parser.isSet(folder)) {
        std::fprintf(stderr, "make-database: --app-folder is needed\n");
        return 2;
    }
    Passwords passwords;
    QString error;
    if (parser.isSet(passwordsFrom) && !readPasswords(parser.value(passwordsFrom), &passwords, &error)) {
        std::fprintf(stderr, "make-database: %s\n", qPrintable(error));
        return 2;
    }
    const QString appFolder = parser.value(folder);
    quenlo::data::DeliveredDatabaseOptions o;
    o.file = appFolder + QStringLiteral("/Database/Quenlo Database.mdb");
    o.sourceFolder = parser.value(sources);
    o.databasePassword = passwords.database;
    o.adminPassword = passwords.admin;
    o.userPassword = passwords.user;
    // The pictures come before the database, so they are written even when the database is there
    // already, and a failure here stops the run before any database is built.
    if (!quenlo::data::writeDeliveredPictures(appFolder + QStringLiteral("/Images"), &error)) {
        std::fprintf(stderr, "make-database: %s\n", qPrintable(error));
        return 1;
    }
    switch (quenlo::data::buildDeliveredDatabase(o, &error)) {
    case quenlo::data::BuildOutcome::Built:
        std::printf("make-database: made %s\n", qPrintable(o.file));
        return 0;
    // Counts as success, so that a script can run the tool again on the same folder.
    case quenlo::data::BuildOutcome::AlreadyThere:
        std::printf("make-database: %s is there already and was kept\n", qPrintable(o.file));
        return 0;
    // Leaves the switch for the shared error message and exit code below.
    case quenlo::data::BuildOutcome::Failed:
        break;
    }
    std::fprintf(stderr, "make-database: %s\n", qPrintable(error));
    return 1;
}
