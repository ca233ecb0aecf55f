#pragma once
// A class printout of phone photos, for the tests of a window that prints one:
// each student's part is its text and its photo, as a whole class's
// printouts are built.
#include "support/photo_files.h"
#include "documents/word_report_writer.h"

#include <QStringList>

namespace quenlo::testing {

// `count` photo files in `folder` as phones save them (3000 x 4000, grain,
// 4:2:0 at quality 90; every other one stored turned under Orientation 6).
inline QStringList writePhonePhotos(const QString& folder, int count) {
    const QImage photo = cornersPicture(QSize(3000, 4000), true);
    const QByteArray upright = jpegBytes(photo), turned = taggedJpeg(photo, 6);
    QStringList files;
    for (int i = 0; i < count; ++i) {
        files << folder + QStringLiteral("/%1.jpg").arg(i + 1);
        writeFile(files.back(), i % 2 ? turned : upright);
    }
    return files;
}

// Student i's part: a table of its details with its photo beside them, then a page break.
inline void writeClassOfPhotos(documents::WordReportWriter& w, const QStringList& photos) {
    w.startDocument();
    const int count = int(photos.size());
    for (int i = 0; i < count; ++i) {
        w.beginStudent(i + 1, count);
        const documents::TableRef table = w.addTableAtCursor(12, 3, documents::TableVariant::FitToWindow, {150, 200, 120});
        for (int row = 1; row <= 12; ++row) {
            w.selectCell(w.goToCell(table, row, 1));
            w.typeText(QStringLiteral("Detail %1").arg(row));
            w.selectCell(w.goToCell(table, row, 2));
            w.typeText(QStringLiteral("Student %1, value %2").arg(i + 1).arg(row));
        }
        w.selectCell(w.goToCell(table, 1, 3));
        w.insertPicture(photos[i], 160, QStringLiteral("[Student Photo]"));
        w.leaveTable(table);
        if (i + 1 < count) w.pageBreak();
    }
}

}  // namespace quenlo::testing
