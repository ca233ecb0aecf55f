#pragma once
// A picture file as its check found it: what the package and the windows
// take of a photo or a logo.

#include <QByteArray>
#include <QSize>
#include <QString>
#include <memory>

namespace quenlo::pictures {

struct PreparedPicture;

// A picture file as it goes into the package.
struct Picture {
    QByteArray bytes;  // held for a small picture alone; a larger one is read again from `file` when packed
    QString file;
    // The file as it was checked; one that differs in any but its change time
    // when read again is another picture (a file written over keeps its
    // inode). A change time alone changes with its mode or links, and where
    // its bytes were written over and its modification time set back: such a
    // file is checked again, and so is one taken so soon after its file was
    // written that a write since may have left it as it was (not `settled`:
    // within two seconds where its times have no finer part, as FAT's).
    struct Stamp {
        quint64 device = 0, inode = 0;
        qint64 size = 0, modifiedNs = 0, changedNs = 0;
        bool settled = false;
        bool sameBytes(const Stamp& o) const {
            return device == o.device && inode == o.inode && size == o.size && modifiedNs == o.modifiedNs;
        }
    } stamp;
    // The picture's own bytes: a JPEG ends at its end marker, whatever follows
    // it; one checked by its header alone runs to the end of its file until
    // its end is found when it is packed.
    qint64 length = 0;
    // A large JPEG whose file ends with an end marker is checked by its header:
    // its scans are walked, and its length found, when it is packed.
    bool endToWalk = false;
    QString extension;    // the file's kind: "jpeg", "png", ...
    QString contentType;  // "image/jpeg", ...
    QSize pixels;         // upright, as it is shown
    int orientation = 1;  // its EXIF Orientation: 1 as stored, else stored turned or mirrored
    // What its decoder holds beyond the pixels it gives: a progressive JPEG's
    // coefficients, the whole image of a kind that decodes only whole.
    qint64 decoderBytes = 0;
    double dpiX = 96;  // of the upright picture
    double dpiY = 96;
    double widthPoints() const { return pixels.width() * 72.0 / dpiX; }
    double heightPoints() const { return pixels.height() * 72.0 / dpiY; }
    // Its bytes for the package, made while the document is still built.
    std::shared_ptr<const PreparedPicture> prepared;
};

}  // namespace quenlo::pictures
