// Makes the delivered school database and pictures under an application folder.
// An existing database is kept as it is.

#include "data/password_store.h"
#include "data/app_settings.h"
#include "data/database_builder.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Makes the delivered school database."));
    parser.addHelpOption();
    const QCommandLineOption folder(QStringLiteral("app-folder"), QStringLiteral("The application folder."),
                                    QStringLiteral("folder"));
    const QCommandLineOption sources(QStringLiteral("sources"), QStringLiteral("The folder of schema.sql."),
                                     QStringLiteral("folder"), QStringLiteral(QUENLO_SCHEMA_DIR));
    const QCommandLineOption admin(QStringLiteral("admin-password"), QStringLiteral("Initial administrator password."),
                                   QStringLiteral("text"), QStringLiteral("admin"));
    const QCommandLineOption user(QStringLiteral("user-password"), QStringLiteral("Initial user password."),
                                  QStringLiteral("text"), QStringLiteral("user"));
    const QCommandLineOption key(QStringLiteral("database-password"), QStringLiteral("The key of the file."),
                                 QStringLiteral("text"), QString::fromLatin1(quenlo::settings::kDeliveredDatabasePassword));
    parser.addOptions({folder, sources, admin, user, key});
    parser.process(app);
    if (!parser.isSet(folder)) {
        std::fprintf(stderr, "make-database: --app-folder is needed\n");
        return 2;
    }
    const QString appFolder = parser.value(folder);
    quenlo::data::DeliveredDatabaseOptions o;
    o.file = appFolder + QStringLiteral("/Database/Quenlo Database.mdb");
    o.sourceFolder = parser.value(sources);
    o.databasePassword = parser.value(key);
    o.adminPassword = parser.value(admin);
    o.userPassword = parser.value(user);
    QString error;
    if (!quenlo::data::writeDeliveredPictures(appFolder + QStringLiteral("/Images"), &error)) {
        std::fprintf(stderr, "make-database: %s\n", qPrintable(error));
        return 1;
    }
    switch (quenlo::data::buildDeliveredDatabase(o, &error)) {
    case quenlo::data::BuildOutcome::Built:
        std::printf("make-database: made %s\n", qPrintable(o.file));
        return 0;
    case quenlo::data::BuildOutcome::AlreadyThere:
        std::printf("make-database: %s is there already and was kept\n", qPrintable(o.file));
        return 0;
    case quenlo::data::BuildOutcome::Failed:
        break;
    }
    std::fprintf(stderr, "make-database: %s\n", qPrintable(error));
    return 1;
}
