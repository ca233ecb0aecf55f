#include "data/app_paths.h"

#include <QCoreApplication>

namespace quenlo::paths {
namespace {
QString& overriddenFolder() {
    static QString folder;
    return folder;
}
}  // namespace

QString applicationFolder() {
    if (!overriddenFolder().isEmpty()) return overriddenFolder();
    return QCoreApplication::applicationDirPath();
}

void setApplicationFolder(const QString& folder) { overriddenFolder() = folder; }

QString databaseFile() { return applicationFolder() + QStringLiteral("/Database/Quenlo Database.mdb"); }
QString imagesFolder() { return applicationFolder() + QStringLiteral("/Images"); }
QString schoolLogoFile() { return imagesFolder() + QStringLiteral("/School Logo.jpg"); }
QString schemeLogoFile() { return imagesFolder() + QStringLiteral("/Quenlo Logo.jpg"); }

QString studentPhotoFile(qint64 admissionNumber) {
    return imagesFolder() + u'/' + QString::number(admissionNumber) + QStringLiteral(".jpg");
}

}  // namespace quenlo::paths
