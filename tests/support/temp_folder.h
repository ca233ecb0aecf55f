#pragma once
// The system's temporary folder, where the desktop's sink writes, pointed at a
// folder of the test's own for its length.

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

namespace quenlo::testing {

// Every file and folder under `folder`, by its path below it.
inline QStringList entriesUnder(const QString& folder) {
    QStringList out;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) out << QDir(folder).relativeFilePath(it.next());
    out.sort();
    return out;
}

class ScopedTempFolder {
public:
    ScopedTempFolder() : previous_(qgetenv("TMPDIR")) { qputenv("TMPDIR", QFile::encodeName(folder_.path())); }
    ~ScopedTempFolder() {
        if (previous_.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", previous_);
    }
    ScopedTempFolder(const ScopedTempFolder&) = delete;
    ScopedTempFolder& operator=(const ScopedTempFolder&) = delete;

    QString path() const { return folder_.path(); }
    QStringList entries() const { return entriesUnder(folder_.path()); }

private:
    QTemporaryDir folder_;
    QByteArray previous_;
};

}  // namespace quenlo::testing
