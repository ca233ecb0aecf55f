#include "documents/docx_package.h"

#include "documents/side_by_side.h"

#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>

namespace quenlo::documents {
namespace {

bool fail(QString* error, const QString& why) {
    if (error) *error = why;
    return false;
}

// A class's document.xml runs to megabytes and deflate was the slowest step
// of a printout: a large part is packed in slices side by side, each slice
// primed with the text before it, and the slices joined into one stream
// (a slice that is not the last ends on a byte boundary, not on a final block).
// The slices are small enough that the slips or a sheet of a class, a few
// hundred kilobytes of markup, still pack on several cores.
constexpr qsizetype kSlice = qsizetype(1) << 18;
constexpr qsizetype kWindow = qsizetype(1) << 15;
constexpr int kMostThreads = 4;

struct Slice {
    QByteArray packed;
    uLong crc = 0;
    qsizetype length = 0;
    bool ok = false;
};

// A thread's deflate state, made once and reset for each slice it packs: made
// anew for every slice, its quarter megabyte was paged in again each time.
class Deflater {
public:
    ~Deflater() {
        if (made_) deflateEnd(&z_);
    }
    z_stream* ready() {
        if (made_) return deflateReset(&z_) == Z_OK ? &z_ : nullptr;
        // The fastest level: the markup repeats itself, so it still packs small.
        made_ = deflateInit2(&z_, 1, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) == Z_OK;
        return made_ ? &z_ : nullptr;
    }

private:
    z_stream z_{};
    bool made_ = false;
};

thread_local Deflater deflater;

void packSlice(const QByteArray& bytes, qsizetype from, bool last, Slice& out) {
    out.length = std::min(kSlice, bytes.size() - from);
    const auto* in = reinterpret_cast<const Bytef*>(bytes.constData());
    out.crc = crc32_z(crc32_z(0L, Z_NULL, 0), in + from, size_t(out.length));
    z_stream* stream = deflater.ready();
    if (!stream) return;
    z_stream& z = *stream;
    const qsizetype primed = std::min(kWindow, from);
    if (primed > 0) deflateSetDictionary(&z, in + from - primed, uInt(primed));
    out.packed.resize(qsizetype(deflateBound(&z, uLong(out.length))) + 16);
    z.next_in = const_cast<Bytef*>(in + from);
    z.avail_in = uInt(out.length);
    z.next_out = reinterpret_cast<Bytef*>(out.packed.data());
    z.avail_out = uInt(out.packed.size());
    const int r = deflate(&z, last ? Z_FINISH : Z_SYNC_FLUSH);
    out.ok = (last ? r == Z_STREAM_END : r == Z_OK) && z.avail_in == 0;
    out.packed.resize(qsizetype(z.total_out));
}

// A part already deflated, as the archive stores it.
struct PackedPart {
    QByteArray data;
    zip_uint64_t size = 0;
    zip_uint32_t crc = 0;
    zip_uint64_t readAt = 0;
};

bool deflatePart(const QByteArray& bytes, PackedPart& out) {
    const qsizetype count = std::max<qsizetype>(1, (bytes.size() + kSlice - 1) / kSlice);
    std::vector<Slice> slices(static_cast<size_t>(count));
    sideBySide(count, kMostThreads,
               [&](qsizetype i) { packSlice(bytes, i * kSlice, i == count - 1, slices[size_t(i)]); });
    uLong crc = crc32_z(0L, Z_NULL, 0);
    for (const Slice& s : slices) {
        if (!s.ok) return false;
        out.data += s.packed;
        crc = crc32_combine(crc, s.crc, z_off_t(s.length));
    }
    out.size = zip_uint64_t(bytes.size());
    out.crc = zip_uint32_t(crc);
    return true;
}

// Hands libzip the deflated bytes with their method, sizes and CRC, so the
// archive copies them as they are instead of deflating the part again.
zip_int64_t packedSource(void* state, void* data, zip_uint64_t len, zip_source_cmd_t cmd) {
    auto* part = static_cast<PackedPart*>(state);
    switch (cmd) {
    case ZIP_SOURCE_OPEN: part->readAt = 0; return 0;
    case ZIP_SOURCE_READ: {
        const zip_uint64_t left = zip_uint64_t(part->data.size()) - part->readAt;
        const zip_uint64_t n = std::min(len, left);
        std::memcpy(data, part->data.constData() + part->readAt, size_t(n));
        part->readAt += n;
        return zip_int64_t(n);
    }
    case ZIP_SOURCE_CLOSE: return 0;
    case ZIP_SOURCE_STAT: {
        if (len < sizeof(zip_stat_t)) return -1;
        auto* st = static_cast<zip_stat_t*>(data);
        zip_stat_init(st);
        st->valid = ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD | ZIP_STAT_CRC |
                    ZIP_STAT_ENCRYPTION_METHOD;
        st->size = part->size;
        st->comp_size = zip_uint64_t(part->data.size());
        st->comp_method = ZIP_CM_DEFLATE;
        st->encryption_method = ZIP_EM_NONE;
        st->crc = part->crc;
        return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_ERROR: {
        zip_error_t none;
        zip_error_init(&none);
        return zip_error_to_data(&none, data, len);
    }
    case ZIP_SOURCE_FREE: return 0;
    case ZIP_SOURCE_SUPPORTS:
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                              ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
    default: return -1;
    }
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

// One part into the archive; `packed` must live until the archive is closed.
bool addPart(zip_t* za, const PackagePart& part, PackedPart& packed, QString* error) {
    const bool deflated = part.compress && deflatePart(part.bytes, packed);
    if (part.compress && !deflated) return fail(error, QStringLiteral("a part cannot be packed: ") + part.name);
    zip_source_t* s = deflated
        ? zip_source_function(za, packedSource, &packed)
        // The part's bytes stay alive in `parts` until the archive is closed.
        : zip_source_buffer(za, part.bytes.constData(), zip_uint64_t(part.bytes.size()), 0);
    const QByteArray name = part.name.toUtf8();
    const zip_int64_t index = s ? zip_file_add(za, name.constData(), s, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
        if (s) zip_source_free(s);
        return fail(error, QStringLiteral("a part cannot be added: ") + part.name);
    }
    if (!deflated) zip_set_file_compression(za, zip_uint64_t(index), ZIP_CM_STORE, 0);
    zip_file_set_mtime(za, zip_uint64_t(index), 315532800 + 86400 * 366, 0);  // fixed: same content, same bytes
    return true;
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
    std::vector<PackedPart> packed(parts.size());
    bool ok = true;
    for (size_t i = 0; ok && i < parts.size(); ++i) ok = addPart(za, parts[i], packed[i], error);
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
