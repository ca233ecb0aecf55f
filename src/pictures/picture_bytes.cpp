/*
 * Serves a picture's bytes by offset, from memory or through one reused window onto a file, and
 * strings chosen runs of them into a single stream. Lookups go through reach, which starts a new
 * window at the offset asked for, so reading forward is cheap and stepping back reads the file
 * again. RunReader turns stream offsets into file offsets and has the source copy the bytes. A
 * pointer from span holds only until a later lookup moves the window.
 */
#include "pictures/picture_bytes.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace quenlo::pictures {

// The window covers all the bytes from the start and never moves, as there is no reader to refill
// it; held_ must stay declared before window_, which points into it.
ByteSource::ByteSource(const QByteArray& bytes)
    : held_(bytes), window_(reinterpret_cast<const uchar*>(held_.constData())), length_(bytes.size()), size_(bytes.size()) {}

ByteSource::ByteSource(Reader read, qint64 size, Check unchanged)
    : read_(std::move(read)), unchanged_(std::move(unchanged)), size_(size) {}

bool ByteSource::reach(qint64 at) {
    if (at >= from_ && at < from_ + length_) return true;
    if (!read_ || at < 0 || at >= size_) return false;
    // One buffer for every window: a new one each window had the kernel hand
    // over fresh pages, which was most of what a phone photo's check cost.
    held_.resize(qsizetype(std::min(kWindowBytes, size_ - at)));
    if (!read_(at, held_.size(), held_.data())) {
        // The buffer may have moved or been partly overwritten, so the old window must not answer
        // again.
        length_ = 0;
        return false;
    }
    window_ = reinterpret_cast<const uchar*>(held_.constData());
    from_ = at;
    length_ = held_.size();
    return true;
}

int ByteSource::at(qint64 at) { return reach(at) ? window_[at - from_] : -1; }

qint64 ByteSource::number(qint64 at, int bytes) {
    qint64 v = 0;
    for (int i = 0; i < bytes; ++i) {
        const int b = this->at(at + i);
        if (b < 0) return -1;
        // Bytes 0x01 0x2C give 1 * 256 + 44 = 300.
        v = v << 8 | b;
    }
    return v;
}

std::pair<const uchar*, qint64> ByteSource::span(qint64 at) {
    if (!reach(at)) return {nullptr, 0};
    return {window_ + (at - from_), from_ + length_ - at};
}

bool ByteSource::copy(qint64 from, qint64 length, char* into) {
    if (from < 0 || length < 0 || from + length > size_) return false;
    // A file's long run goes straight to its place, never through a window.
    if (read_ && length > kWindowBytes) return read_(from, length, into);
    for (qint64 done = 0; done < length;) {
        const auto [bytes, n] = span(from + done);
        if (n <= 0) return false;
        const qint64 take = std::min(n, length - done);
        std::memcpy(into + done, bytes, size_t(take));
        done += take;
    }
    return true;
}

void Pieces::add(qint64 from, qint64 length) {
    if (length <= 0) return;
    if (!pieces_.empty() && pieces_.back().from + pieces_.back().length == from)
        pieces_.back().length += length;
    else
        pieces_.push_back({from, length});
    bytes_ += length;
}

QByteArray Pieces::joined(ByteSource& from) const {
    QByteArray out(qsizetype(bytes_), Qt::Uninitialized);
    RunReader reader(from, *this);
    return reader.read(0, out.data(), bytes_) == bytes_ ? out : QByteArray();
}

// Runs of 10, 5 and 7 bytes start at 0, 10 and 15; the runs must outlive the reader and stay as
// they are, since starts_ is worked out once.
RunReader::RunReader(ByteSource& source, const Pieces& runs) : source_(source), runs_(runs) {
    qint64 at = 0;
    for (const Piece& p : runs_.runs()) starts_.push_back(std::exchange(at, at + p.length));
}

qint64 RunReader::read(qint64 at, char* into, qint64 most) {
    const std::vector<Piece>& runs = runs_.runs();
    if (at < 0 || most < 0) return -1;
    qint64 done = 0;
    // One past the last run that starts at or before `at`: with those runs, 12 gives k = 2, so
    // reading begins 2 bytes into the second run and takes at most 3 there.
    auto k = size_t(std::upper_bound(starts_.begin(), starts_.end(), at) - starts_.begin());
    for (; k > 0 && k <= runs.size() && done < most; ++k) {
        const Piece& p = runs[k - 1];
        const qint64 offset = at + done - starts_[k - 1], take = std::min(p.length - offset, most - done);
        if (take <= 0) continue;
        if (!source_.copy(p.from + offset, take, into + done)) return -1;
        done += take;
    }
    // Its last byte read, the file is asked whether it changed meanwhile.
    if (at + done >= size() && !source_.unchanged()) return -1;
    return done;
}

}  // namespace quenlo::pictures
