#pragma once
// The bytes our walks of a picture file read, and the runs of them its
// decoder is handed: a photo is walked from its start without being held
// whole, and what decoding does not use (metadata, comments, text) is never
// read into memory for it.

#include <QByteArray>
#include <QtGlobal>

#include <functional>
#include <utility>
#include <vector>

namespace quenlo::pictures {

// How much of a file a ByteSource holds at a time.
constexpr qint64 kWindowBytes = qint64(256) << 10;

// An ICC profile beyond this (a JPEG's chunks of it together) is not handed
// to a decoder: profiles run to a few kilobytes, the largest to a few hundred.
constexpr qint64 kMostProfileBytes = qint64(1) << 20;

// A picture's bytes read forward from its start: those held, or a file's a
// window at a time through `read`, so that a large one is walked without
// being held whole.
class ByteSource {
public:
    // Reads exactly `length` bytes from `from` into `into`, or fails.
    using Reader = std::function<bool(qint64 from, qint64 length, char* into)>;
    // Whether the file still holds what it held when it was opened.
    using Check = std::function<bool()>;
    explicit ByteSource(const QByteArray& bytes);
    ByteSource(Reader read, qint64 size, Check unchanged = {});

    qint64 size() const { return size_; }
    // Whether every byte read so far is what the file held at one moment: always for bytes held.
    bool unchanged() const { return !unchanged_ || unchanged_(); }
    // The byte at `at`, or -1 past the end or where it cannot be read.
    int at(qint64 at);
    // The big-endian number of `bytes` bytes at `at`, or -1 where any is missing.
    qint64 number(qint64 at, int bytes);
    // The bytes from `at` to the end of the window that holds it, read if need
    // be; none past the end or where they cannot be read.
    std::pair<const uchar*, qint64> span(qint64 at);
    // Exactly `length` bytes from `from` into `into`, or false.
    bool copy(qint64 from, qint64 length, char* into);

private:
    bool reach(qint64 at);

    Reader read_;
    Check unchanged_;
    QByteArray held_;
    const uchar* window_ = nullptr;
    qint64 from_ = 0, length_ = 0, size_ = 0;
};

// A run of a file's bytes.
struct Piece {
    qint64 from = 0, length = 0;
};

// The runs of a file a decoder is handed, in order; one that follows the last
// straight on joins it.
class Pieces {
public:
    void add(qint64 from, qint64 length);
    size_t count() const { return pieces_.size(); }
    qint64 bytes() const { return bytes_; }
    const std::vector<Piece>& runs() const { return pieces_; }
    // The runs one after another, as a stream of their own; empty where any
    // cannot be read or their file changed meanwhile (see RunReader).
    QByteArray joined(ByteSource& from) const;

private:
    std::vector<Piece> pieces_;
    qint64 bytes_ = 0;
};

// The one way the runs of a source are read, by a decoder and into bytes
// alike: one stream of them, read as its reader asks. A read that fails or
// comes short fails, and so does the one that reaches the last byte of a
// file that has changed since it was opened (written over, cut short), so
// that no picture is made of bytes of two moments.
class RunReader {
public:
    RunReader(ByteSource& source, const Pieces& runs);
    qint64 size() const { return runs_.bytes(); }
    // Up to `most` bytes from `at` of the stream into `into`: how many (fewer
    // only at its end), or -1 where any cannot be read or the file changed.
    qint64 read(qint64 at, char* into, qint64 most);
    // Whether all that was read stands as the file held it when opened; for
    // a reader that may stop before the last byte.
    bool unchanged() const { return source_.unchanged(); }

private:
    ByteSource& source_;
    const Pieces& runs_;
    std::vector<qint64> starts_;  // where each run begins in the stream
};

}  // namespace quenlo::pictures
