#include "documents/docx_package.h"

#include <zip.h>

namespace quenlo::documents {
namespace {

bool fail(QString* error, const QString& why) {
    if (error) *error = why;
    return false;
}

// The archive's bytes once it is closed.
std::optional<QByteArray> readBack(zip_source_t* src, QString* error) {
    if (zip_source_open(src) < 0) return fail(error, QStringLiteral("the package cannot be read back")), std::nullopt;
    zip_source_seek(src, 0, SEEK_END);
    const zip_int64_t size = zip_source_tell(src);
    zip_source_seek(src, 0, SEEK_SET);
    QByteArray out;
    if (size > 0) {
        out.resize(qsizetype(size));
        if (zip_source_read(src, out.data(), zip_uint64_t(size)) != size) out.clear();
    }
    zip_source_close(src);
    if (out.isEmpty()) return fail(error, QStringLiteral("the package is empty")), std::nullopt;
    return out;
}

}  // namespace

std::optional<QByteArray> zipPackage(const std::vector<PackagePart>& parts, QString* error) {
    zip_error_t ze;
    zip_error_init(&ze);
    zip_source_t* src = zip_source_buffer_create(nullptr, 0, 0, &ze);
    if (!src) return fail(error, QStringLiteral("no memory for the package")), std::nullopt;
    zip_t* za = zip_open_from_source(src, ZIP_TRUNCATE, &ze);
    if (!za) {
        zip_source_free(src);
        return fail(error, QStringLiteral("the package cannot be made")), std::nullopt;
    }
    zip_source_keep(src);
    bool ok = true;
    for (const PackagePart& part : parts) {
        // The part's bytes stay alive in `parts` until the archive is closed.
        zip_source_t* s = zip_source_buffer(za, part.bytes.constData(), zip_uint64_t(part.bytes.size()), 0);
        const QByteArray name = part.name.toUtf8();
        const zip_int64_t index = s ? zip_file_add(za, name.constData(), s, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            if (s) zip_source_free(s);
            ok = fail(error, QStringLiteral("a part cannot be added: ") + part.name);
            break;
        }
        // The fastest deflate: the markup repeats itself, so it still packs small.
        zip_set_file_compression(za, zip_uint64_t(index), part.compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 1);
        zip_file_set_mtime(za, zip_uint64_t(index), 315532800 + 86400 * 366, 0);  // fixed: same content, same bytes
    }
    if (!ok) {
        zip_discard(za);
        zip_source_free(src);
        return std::nullopt;
    }
    if (zip_close(za) < 0) {
        zip_discard(za);
        zip_source_free(src);
        return fail(error, QStringLiteral("the package cannot be closed")), std::nullopt;
    }
    auto bytes = readBack(src, error);
    zip_source_free(src);
    return bytes;
}

}  // namespace quenlo::documents
