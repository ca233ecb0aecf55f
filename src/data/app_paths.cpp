/*
 * Derives each path from one base folder: the override when one is set, otherwise the folder of
 * the executable. An empty override counts as unset, so setting an empty text brings the default
 * back.
 */
#include "data/app_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace quenlo::paths {
namespace {
QString& overriddenFolder() {
    static QString folder;
    return folder;
}
}  // namespace

QString applicationFolder() {
    if (!overriddenFolder().isEmpty()) return overriddenFolder();
    // Qt needs an application object for this, so without an override no path should be asked for
    // before it exists.
    return QCoreApplication::applicationDirPath();
}

void setApplicationFolder(const QString& folder) { overriddenFolder() = folder; }

QString databaseFile() { return applicationFolder() + QStringLiteral("/Database/Quenlo Database.mdb"); }
QString imagesFolder() { return applicationFolder() + QStringLiteral("/Images"); }
QString schoolLogoFile() { return imagesFolder() + QStringLiteral("/School Logo.jpg"); }
QString schemeLogoFile() { return imagesFolder() + QStringLiteral("/Quenlo Logo.jpg"); }

QString studentPhotoFile(qint64 admissionNumber) {
    const QString name = QString::number(admissionNumber) + QStringLiteral(".jpg");
    const QString designed = imagesFolder() + u'/' + name;
    if (QFileInfo::exists(designed)) return designed;
    // A camera or another system may have named it 507.JPG; only that one
    // name, in any case, is looked for.
    const QStringList found = QDir(imagesFolder()).entryList({name}, QDir::Files, QDir::Name);
    for (const QString& f : found)
        if (f.compare(name, Qt::CaseInsensitive) == 0) return imagesFolder() + u'/' + f;
    // With no match the plain name is returned all the same, so a caller must expect that the file
    // may be absent.
    return designed;
}

}  // namespace quenlo::paths
