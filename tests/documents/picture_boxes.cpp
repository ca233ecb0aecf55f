/*
 * Makes photos and logos of awkward shapes for the printout tests, and checks that each picture of
 * a finished document fits its table cell and keeps its file's shape. A test saves pictures at the
 * paths the application itself looks in, builds a document from them and hands the parsed package
 * to the check. The check takes the frame from the drawing, the limit from the cell around it, and
 * the pixels from the media part that the relationships name. The savers write into the
 * application folder in force, so that folder must be set first.
 */
#include "documents/picture_boxes.h"

#include "data/app_paths.h"
#include "support/photo_files.h"

#include <QImage>
#include <gtest/gtest.h>

namespace quenlo::testing {
namespace {

// An inch is 914400 EMU and 72 points, so a cx of 1270000 reads as 100 pt.
constexpr double kEmuPerPoint = 12700;
constexpr double kCellMargin = 5.4;  // left and right of a cell's text

// A failed ASSERT leaves this helper alone: its caller goes on without the file.
void saveJpeg(const QString& path, QSize pixels, QColor colour) {
    QImage image(pixels, QImage::Format_RGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(path, "JPEG")) << path.toStdString();
}

// Climbs to the nearest cell. Above the root, toElement() gives a null element, which ends the
// loop and tells the caller there is no table around.
QDomElement enclosingCell(QDomElement e) {
    while (!e.isNull() && e.tagName() != QLatin1String("w:tc")) e = e.parentNode().toElement();
    return e;
}

// The pixel size of the picture a drawing shows, through the document's relationships.
QSize embeddedSize(const Docx& d, const QDomElement& drawing) {
    // A drawing without a blip gives a null element here and so an empty id.
    const QString id = descendants(drawing, QStringLiteral("a:blip")).value(0).attribute(QStringLiteral("r:embed"));
    QDomDocument rels;
    if (!rels.setContent(d.parts.value(QStringLiteral("word/_rels/document.xml.rels")))) return {};
    for (QDomElement r = rels.documentElement().firstChildElement(); !r.isNull(); r = r.nextSiblingElement())
        if (r.attribute(QStringLiteral("Id")) == id) {
            QImage image;
            image.loadFromData(d.parts.value(QStringLiteral("word/") + r.attribute(QStringLiteral("Target"))));
            return image.size();
        }
    return {};
}

}  // namespace

const std::vector<PhotoShape>& oddPhotoShapes() {
    static const std::vector<PhotoShape> shapes{
        {"3:4", {600, 800}}, {"9:16", {900, 1600}}, {"1:10", {200, 2000}}, {"3:4 stored turned", {600, 800}, 6}};
    return shapes;
}

void savePhotos(const std::vector<qint64>& admissionNumbers, const PhotoShape& shape) {
    for (qint64 adm : admissionNumbers) {
        if (shape.tag == 1) {
            saveJpeg(paths::studentPhotoFile(adm), shape.pixels, Qt::darkCyan);
            continue;
        }
        // The upright picture is passed with its tag, so `pixels` stays the size as viewed even
        // for tag 6.
        ASSERT_TRUE(writeFile(paths::studentPhotoFile(adm), taggedJpeg(cornersPicture(shape.pixels), shape.tag)));
    }
}

void saveBannerLogos() {
    saveJpeg(paths::schoolLogoFile(), {4000, 300}, Qt::darkBlue);
    saveJpeg(paths::schemeLogoFile(), {4000, 300}, Qt::darkGreen);
}

void lengthenSchoolHeader(documents::SchoolInfo& school) {
    school.name = QStringLiteral("Sri Guru Harkrishan Memorial Public High School");
    school.address1 = QStringLiteral("Plot 14, Sector 21-C, Near the Old Water Tank, Main Bazaar Road");
    school.address2 = QStringLiteral("Behind the District Court Complex, Civil Lines, Ward Number 12");
    school.address3 = QStringLiteral("Post Office Model Town, District Ludhiana, Punjab, PIN 141001");
    school.email = QStringLiteral("principal.office@sriguruharkrishanpublic.edu.in");
    school.website = QStringLiteral("www.sriguruharkrishanmemorialpublichighschool.edu.in");
}

void expectPicturesInTheirBoxes(const Docx& d, const QString& what) {
    const std::string where = what.toStdString();
    const auto drawings = descendants(d.document.documentElement(), QStringLiteral("w:drawing"));
    EXPECT_FALSE(drawings.isEmpty()) << where;
    for (const QDomElement& drawing : drawings) {
        const QDomElement extent = descendants(drawing, QStringLiteral("wp:extent")).value(0);
        const double cx = extent.attribute(QStringLiteral("cx")).toDouble() / kEmuPerPoint;
        const double cy = extent.attribute(QStringLiteral("cy")).toDouble() / kEmuPerPoint;
        const QDomElement cell = enclosingCell(drawing);
        ASSERT_FALSE(cell.isNull()) << where << ": a picture outside a table";
        // w:w counts twentieths of a point: 2216 / 20 is 110.8, and less two margins of 5.4 it
        // leaves 100 pt.
        const double width = attribute(cell, QStringLiteral("w:tcPr/w:tcW"), QStringLiteral("w:w")).toDouble() / 20 -
                             2 * kCellMargin;
        EXPECT_LE(cx, width + 0.01) << where;
        EXPECT_LE(cy, width * 4 / 3 + 0.01) << where << ", a picture " << cx << " pt wide";
        const QSize pixels = embeddedSize(d, drawing);
        ASSERT_FALSE(pixels.isEmpty()) << where;
        // Within a pixel of the file's shape, for a picture embedded at fewer pixels.
        const double shape = double(pixels.width()) / pixels.height();
        // The tolerance is relative, so that rounding a narrow strip passes: at 42 x 417 pixels it
        // is about 0.0036 around 0.1007.
        EXPECT_NEAR(cx / cy, shape, shape * (0.01 + 1.0 / pixels.width() + 1.0 / pixels.height())) << where;
    }
}

}  // namespace quenlo::testing
