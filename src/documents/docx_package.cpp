#include "documents/docx_package.h"

#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>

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
constexpr qsizetype kSlice = qsizetype(1) << 20;
constexpr qsizetype kWindow = qsizetype(1) << 15;

struct Slice {
    QByteArray packed;
    uLong crc = 0;
    qsizetype length = 0;
    bool ok = false;
};

void packSlice(const QByteArray& bytes, qsizetype from, bool last, Slice& out) {
    out.length = std::min(kSlice, bytes.size() - from);
    const auto* in = reinterpret_cast<const Bytef*>(bytes.constData());
    out.crc = crc32_z(crc32_z(0L, Z_NULL, 0), in + from, size_t(out.length));
    z_stream z{};
    // The fastest level: the markup repeats itself, so it still packs small.
    if (deflateInit2(&z, 1, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return;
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
    deflateEnd(&z);
}

struct Entry {
    QByteArray name;
    QByteArray data;  // as stored in the package
    quint32 crc = 0;
    quint32 size = 0;
    bool deflated = false;
};

bool packEntry(const PackagePart& part, Entry& e) {
    e.name = part.name.toUtf8();
    e.size = quint32(part.bytes.size());
    e.deflated = part.compress;
    if (!part.compress) {
        e.data = part.bytes;
        e.crc = quint32(crc32_z(crc32_z(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(part.bytes.constData()),
                                size_t(part.bytes.size())));
        return true;
    }
    const qsizetype count = std::max<qsizetype>(1, (part.bytes.size() + kSlice - 1) / kSlice);
    std::vector<Slice> slices(static_cast<size_t>(count));
    std::atomic<qsizetype> next{0};
    auto work = [&] {
        for (qsizetype i; (i = next++) < count;)
            packSlice(part.bytes, i * kSlice, i == count - 1, slices[size_t(i)]);
    };
    const qsizetype helpers = std::min<qsizetype>(count, std::max(1u, std::thread::hardware_concurrency())) - 1;
    std::vector<std::thread> threads;
    try {
        for (qsizetype t = 0; t < std::min<qsizetype>(helpers, 3); ++t) threads.emplace_back(work);
    } catch (const std::system_error&) {
        // No thread to spare: the slices left are packed here.
    }
    work();
    for (std::thread& t : threads) t.join();
    uLong crc = crc32_z(0L, Z_NULL, 0);
    for (const Slice& s : slices) {
        if (!s.ok) return false;
        e.data += s.packed;
        crc = crc32_combine(crc, s.crc, z_off_t(s.length));
    }
    e.crc = quint32(crc);
    return true;
}

void put16(QByteArray& out, quint32 v) {
    out += char(v & 0xFF);
    out += char((v >> 8) & 0xFF);
}

void put32(QByteArray& out, quint32 v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// The fields a local header and a central directory record share.
void putCommon(QByteArray& out, const Entry& e) {
    put16(out, 20);  // version needed: deflate
    put16(out, 0);   // flags
    put16(out, e.deflated ? 8 : 0);
    put16(out, 0);                               // time 00:00
    put16(out, (1 << 9) | (1 << 5) | 1);         // fixed date 1981-01-01: same content, same bytes
    put32(out, e.crc);
    put32(out, quint32(e.data.size()));
    put32(out, e.size);
    put16(out, quint32(e.name.size()));
    put16(out, 0);  // extra field
}

}  // namespace

std::optional<QByteArray> zipPackage(const std::vector<PackagePart>& parts, QString* error) {
    std::vector<Entry> entries(parts.size());
    qsizetype total = 22;
    for (size_t i = 0; i < parts.size(); ++i) {
        // Without zip64 every size and offset must fit in 32 bits.
        if (parts[i].bytes.size() >= 0x7FFFFFFF || parts[i].name.isEmpty())
            return fail(error, QStringLiteral("a part cannot be added: ") + parts[i].name), std::nullopt;
        if (!packEntry(parts[i], entries[i]))
            return fail(error, QStringLiteral("a part cannot be packed: ") + parts[i].name), std::nullopt;
        total += 30 + 46 + 2 * entries[i].name.size() + entries[i].data.size();
    }
    if (total >= 0x7FFFFFFF || entries.size() > 0xFFFF) return fail(error, QStringLiteral("the package is too large")), std::nullopt;
    QByteArray out;
    out.reserve(total);
    std::vector<quint32> offsets;
    for (const Entry& e : entries) {
        offsets.push_back(quint32(out.size()));
        put32(out, 0x04034b50);
        putCommon(out, e);
        out += e.name;
        out += e.data;
    }
    const quint32 directory = quint32(out.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        put32(out, 0x02014b50);
        put16(out, 20);  // made by
        putCommon(out, entries[i]);
        put16(out, 0);  // comment
        put16(out, 0);  // disk
        put16(out, 0);  // internal attributes
        put32(out, 0);  // external attributes
        put32(out, offsets[i]);
        out += entries[i].name;
    }
    const quint32 directorySize = quint32(out.size()) - directory;
    put32(out, 0x06054b50);
    put16(out, 0);
    put16(out, 0);
    put16(out, quint32(entries.size()));
    put16(out, quint32(entries.size()));
    put32(out, directorySize);
    put32(out, directory);
    put16(out, 0);  // comment
    return out;
}

}  // namespace quenlo::documents
