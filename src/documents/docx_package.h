#pragma once
// The zip package of a .docx, made in memory.

#include <QByteArray>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace quenlo::documents {

struct PackagePart {
    QString name;  // path inside the package, such as "word/document.xml"
    QByteArray bytes;
    bool compress = true;
};

// The package's bytes in the order given, or nothing (and a reason) on failure.
std::optional<QByteArray> zipPackage(const std::vector<PackagePart>& parts, QString* error = nullptr);

}  // namespace quenlo::documents
