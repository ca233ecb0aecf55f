// The shared printout blocks, on small documents read back from their XML.
#include "data/app_paths.h"
#include "data/data_control.h"
#include "documents/docx_probe.h"
#include "documents/printout_frame.h"
#include "documents/school_row.h"
#include "support/photo_files.h"
#include "support/test_database.h"

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

namespace qt = quenlo::testing;
using namespace quenlo::documents;

namespace {

// address2 is set but empty, which differs from a value that could not be read (no value at all).
// The first keeps its line in the header; the tests below reset the field to get the second.
SchoolInfo school() {
    SchoolInfo s;
    s.name = QStringLiteral("Green Valley School");
    s.address1 = QStringLiteral("Main Road");
    s.address2 = QStringLiteral("");
    s.address3 = QStringLiteral("Town 123");
    s.session = QStringLiteral("2013-14");
    return s;
}

// Without an admission number the printed text is empty and the optional stays unset, so that one
// value serves both the labels and the photo. Fields not set here print as a label with nothing
// behind it, which the tests of the tables count on.
StudentValues student(std::optional<qint64> adm) {
    StudentValues s;
    s.name = QStringLiteral("Asha Rani");
    s.classSec = QStringLiteral("6-A");
    s.roll = QStringLiteral("3");
    s.admNo = adm ? QString::number(*adm) : QString();
    s.sex = QStringLiteral("Girl");
    s.height = QStringLiteral("140 cm");
    s.visionR = QStringLiteral("6/6");
    s.address = QStringLiteral("12 Lane\r\nOld Town");
    s.admissionNumber = adm;
    return s;
}

// Bold, 14 pt and centred is the state the blocks start from. The header tests read it back: the
// school's name comes out at w:sz 28, in half-points.
WordReportWriter started() {
    WordReportWriter w;
    w.startDocument();
    w.setBaseFont(14);
    w.setBold(true);
    w.resetParagraphSpacing();
    w.setAlignment(Alignment::Centre);
    return w;
}

void savePhoto(qint64 adm) {
    QImage image(60, 80, QImage::Format_RGB32);
    image.fill(Qt::gray);
    image.save(quenlo::paths::studentPhotoFile(adm), "JPEG");
}

}  // namespace

TEST(PhotoPath, IsBuiltFromTheAdmissionNumberAlone) {
    quenlo::paths::setApplicationFolder(QStringLiteral("/school"));
    EXPECT_EQ(quenlo::paths::studentPhotoFile(507), QStringLiteral("/school/Images/507.jpg"));
    EXPECT_EQ(quenlo::paths::studentPhotoFile(57), QStringLiteral("/school/Images/57.jpg"));
    // The folder is shared by the whole process, so it is put back to empty for the tests that
    // follow.
    quenlo::paths::setApplicationFolder(QString());
}

TEST(PhotoPath, APhotoNamedInCapitalsIsFoundToo) {
    qt::TestDatabase db;
    const QString images = quenlo::paths::imagesFolder();
    QImage image(60, 80, QImage::Format_RGB32);
    image.fill(Qt::gray);
    ASSERT_TRUE(image.save(images + "/611.JPG", "JPEG"));
    ASSERT_TRUE(image.save(images + "/612.Jpg", "JPEG"));
    // 613 is the beginning of 6130, so a search by prefix would print the wrong student. The path
    // for 613 must come back as the plain 613.jpg, which does not exist and fails the check.
    ASSERT_TRUE(image.save(images + "/6130.JPG", "JPEG"));  // another student's
    EXPECT_EQ(quenlo::paths::studentPhotoFile(611), images + "/611.JPG");
    EXPECT_EQ(quenlo::paths::studentPhotoFile(612), images + "/612.Jpg");
    EXPECT_TRUE(checkPhoto(quenlo::paths::studentPhotoFile(611)));
    EXPECT_EQ(quenlo::paths::studentPhotoFile(613), images + "/613.jpg");
    EXPECT_FALSE(checkPhoto(quenlo::paths::studentPhotoFile(613)));
    auto w = started();
    const TableRef t = w.addTableAtCursor(1, 2, TableVariant::FitToWindow, {300, 100});
    w.goToCell(t, 1, 2);
    studentPhoto(w, 611, photoBoxHeight(100));
    const qt::Docx d = qt::finish(w);
    EXPECT_EQ(qt::descendants(qt::cellOf(d.body().firstChildElement(QStringLiteral("w:tbl")), 1, 2),
                              QStringLiteral("w:drawing")).size(), 1);
}

TEST(SchoolHeaderBlock, TheTwoFormsDifferOnlyInTheWeightOfTheAddressLines) {
    for (HeaderForm form : {HeaderForm::Bold, HeaderForm::Plain}) {
        auto w = started();
        schoolHeader(w, school(), QStringLiteral("STUDENT PROFILE"), {form});
        const qt::Docx d = qt::finish(w);
        // Paragraphs by index: 0 is the name, 1 to 3 the address lines with the empty one at 2, 4
        // a blank line and 5 the title. The weights below are read from lines that have a text
        // run.
        const auto paragraphs = qt::children(d.body(), QStringLiteral("w:p"));
        EXPECT_EQ(qt::paragraphTexts(d.body()), (QStringList{"GREEN VALLEY SCHOOL", "Main Road", "", "Town 123", "",
                                                              "STUDENT PROFILE", "", ""}));
        const bool boldAddress = form == HeaderForm::Bold;
        EXPECT_TRUE(qt::isBold(qt::textRuns(paragraphs[0]).value(0)));
        EXPECT_EQ(qt::isBold(qt::textRuns(paragraphs[1]).value(0)), boldAddress);
        EXPECT_EQ(qt::isBold(qt::textRuns(paragraphs[3]).value(0)), boldAddress);
        EXPECT_TRUE(qt::isBold(qt::textRuns(paragraphs[5]).value(0)));
        EXPECT_EQ(qt::attribute(qt::textRuns(paragraphs[0]).value(0), QStringLiteral("w:rPr/w:sz")), QStringLiteral("28"));
        // The title is at 12 pt, written as 24 half-points, while the name keeps the base of 14
        // pt.
        EXPECT_EQ(qt::attribute(qt::textRuns(paragraphs[5]).value(0), QStringLiteral("w:rPr/w:sz")), QStringLiteral("24"));
        EXPECT_EQ(qt::attribute(paragraphs[5], QStringLiteral("w:pPr/w:jc")), QStringLiteral("center"));
    }
}

TEST(SchoolHeaderBlock, JoinedLinesLeaveOutAValueThatCannotBeRead) {
    SchoolInfo s = school();
    // An unread value, not an empty one. Joined lines close up over it and give five paragraphs;
    // separate lines keep its place empty and give six.
    s.address2.reset();
    for (bool joined : {false, true}) {
        auto w = started();
        SchoolHeaderStyle style;
        style.joinedLines = joined;
        style.upperCaseName = false;
        schoolHeader(w, s, QString(), style);
        const qt::Docx d = qt::finish(w);
        const QStringList expected = joined ? QStringList{"Green Valley School", "Main Road", "Town 123", "", ""}
                                            : QStringList{"Green Valley School", "Main Road", "", "Town 123", "", ""};
        EXPECT_EQ(qt::paragraphTexts(d.body()), expected) << joined;
    }
}

TEST(StudentLineBlock, LabelsArePlainAndValuesBold) {
    auto w = started();
    w.setAlignment(Alignment::Left);
    const StudentValues s = student(507);
    // The two returns end the line and leave one blank paragraph, so "next" stands in the last
    // paragraph and shows the formatting the block leaves behind.
    studentLine(w, fullStudentLine(s, QStringLiteral("2013-14"), false), QStringLiteral("\r\r"));
    w.typeText(QStringLiteral("next"));
    const qt::Docx d = qt::finish(w);
    const auto paragraphs = qt::children(d.body(), QStringLiteral("w:p"));
    EXPECT_EQ(qt::textOf(paragraphs[0]),
              QStringLiteral("Name: Asha Rani    Class: 6-A    Roll No: 3    Adm. No: 507    Session: 2013-14"));
    QStringList bold;
    for (const auto& r : qt::textRuns(paragraphs[0]))
        if (qt::isBold(r)) bold << qt::textOf(r);
    // The session is missing from the list: with the last argument false its value is printed
    // plain, unlike the other four.
    EXPECT_EQ(bold, (QStringList{"Asha Rani", "6-A", "3", "507"}));
    EXPECT_FALSE(qt::isBold(qt::textRuns(paragraphs.last()).value(0)));  // bold is off after the line
}

TEST(StudentPhotoBlock, ThePictureWhenTheFileIsThereAndThePlaceholderOtherwise) {
    qt::TestDatabase db;
    savePhoto(507);
    EXPECT_TRUE(checkPhoto(quenlo::paths::studentPhotoFile(507)));
    EXPECT_FALSE(checkPhoto(quenlo::paths::studentPhotoFile(508)));
    EXPECT_FALSE(checkPhoto(quenlo::paths::imagesFolder()));  // a folder is no photo
    // A photo that exists, a number without a file, and no number at all. The last two must look
    // alike in the cell.
    for (std::optional<qint64> adm : {std::optional<qint64>(507), std::optional<qint64>(508), std::optional<qint64>()}) {
        auto w = started();
        const TableRef t = w.addTableAtCursor(1, 2, TableVariant::FitToWindow, {300, 100});
        w.goToCell(t, 1, 2);
        w.setFontSize(8);
        studentPhoto(w, adm, photoBoxHeight(100));
        const qt::Docx d = qt::finish(w);
        const QDomElement cell = qt::cellOf(d.body().firstChildElement(QStringLiteral("w:tbl")), 1, 2);
        // An optional without a value compares unequal to 507, so the third case counts as not
        // found.
        const bool found = adm == 507;
        EXPECT_EQ(qt::descendants(cell, QStringLiteral("w:drawing")).size(), found ? 1 : 0);
        // The picture stands in a paragraph without text. The placeholder is set two empty
        // paragraphs down.
        EXPECT_EQ(qt::paragraphTexts(cell), found ? QStringList{""} : (QStringList{"", "", "[Student Photo]"}));
    }
}

TEST(StudentPhotoBlock, APhotoThatPassesItsCheckButDoesNotDecodeWhenPackedGetsWhatAMissingOneGets) {
    qt::TestDatabase db;
    // A PNG whose image data is spoilt: its chunks hold together, its pixels do not inflate.
    QImage image(300, 400, QImage::Format_RGB32);
    image.fill(Qt::darkRed);
    QByteArray png = qt::imageBytes(image, "PNG");
    // The first byte of image data follows the four letters directly, so the damage takes in the
    // start of the compressed stream. The file is a PNG under a .jpg name: its content decides how
    // it is read.
    const qsizetype data = png.indexOf("IDAT") + 4;
    for (qsizetype i = data; i < data + 16; ++i) png[i] = char(png[i] ^ 0x5A);
    ASSERT_TRUE(qt::writeFile(quenlo::paths::studentPhotoFile(507), png));
    // And a file that is no picture at all, left out at its check.
    ASSERT_TRUE(qt::writeFile(quenlo::paths::studentPhotoFile(508), QByteArray(4000, 'x')));
    // The document as the block writes it for the photo of `adm`.
    const auto withPhoto = [](qint64 adm, UnreadablePhoto unreadable) {
        auto w = started();
        const TableRef t = w.addTableAtCursor(1, 2, TableVariant::FitToWindow, {300, 100});
        w.goToCell(t, 1, 2);
        w.setFontSize(8);
        studentPhoto(w, adm, photoBoxHeight(100), unreadable);
        return qt::finish(w);
    };
    for (const UnreadablePhoto unreadable : {UnreadablePhoto::Placeholder, UnreadablePhoto::EmptyCell}) {
        SCOPED_TRACE(int(unreadable));
        // 507 is accepted at its check and fails when packed, 508 fails at once. The first has to
        // be put right after the document is built, so the two XML parts are compared byte for
        // byte to show that nothing of the failed picture is left.
        const qt::Docx packed = withPhoto(507, unreadable), checked = withPhoto(508, unreadable);
        for (const char* part : {"word/document.xml", "word/styles.xml"})
            EXPECT_EQ(packed.parts.value(QLatin1String(part)), checked.parts.value(QLatin1String(part))) << part;
        const QDomElement cell = qt::cellOf(packed.body().firstChildElement(QStringLiteral("w:tbl")), 1, 2);
        EXPECT_EQ(qt::paragraphTexts(cell),
                  unreadable == UnreadablePhoto::Placeholder ? (QStringList{"", "", "[Student Photo]"}) : QStringList{""});
    }
}

TEST(ProfileAndHealthTables, HoldTheDetailsBesideThePhotoAndTheHealthValuesBesideTheirLabels) {
    qt::TestDatabase db;
    auto w = started();
    w.setAlignment(Alignment::Left);
    w.setBold(false);
    w.setFontSize(12);
    // No photo of 508 is saved, so the cell beside the details holds the placeholder, whose
    // alignment and size are read below.
    const StudentValues s = student(508);
    profileDetails(w, s, profileDetailTexts(s));
    EXPECT_FALSE(w.cursorIsInTable());
    // A paragraph is typed between the two tables, so that the second does not follow the first
    // directly.
    w.typeText(QStringLiteral("\r"));
    healthStatusTable(w, s);
    EXPECT_FALSE(w.cursorIsInTable());
    w.typeText(QStringLiteral("end"));

    const qt::Docx d = qt::finish(w);
    const auto tables = qt::children(d.body(), QStringLiteral("w:tbl"));
    ASSERT_EQ(tables.size(), 2);
    const QDomElement details = tables[0];
    // The line break inside the address makes a paragraph of its own, without a label.
    EXPECT_EQ(qt::paragraphTexts(qt::cellOf(details, 1, 1)),
              (QStringList{"Sex: Girl", "Date of Birth: ", "Adm. No: 508", "House: ", "Mother's Name: ",
                           "Father's Name: ", "Mobile: ", "Address: 12 Lane", "Old Town"}));
    EXPECT_EQ(qt::attribute(details, QStringLiteral("w:tblPr/w:jc")), QStringLiteral("left"));
    EXPECT_TRUE(qt::child(details, QStringLiteral("w:tblPr/w:tblStyle")).isNull());
    const QDomElement photo = qt::cellOf(details, 1, 2);
    EXPECT_EQ(qt::attribute(photo, QStringLiteral("w:p/w:pPr/w:jc")), QStringLiteral("center"));
    // 16 half-points: the placeholder is at 8 pt although the writer was set to 12.
    EXPECT_EQ(qt::attribute(qt::textRuns(photo).value(0), QStringLiteral("w:rPr/w:sz")), QStringLiteral("16"));

    const QDomElement health = tables[1];
    const char* expected[3][4] = {{"Height:", "140 cm", "Weight:", ""},
                                  {"Blood Group:", "", "Dental Hygiene:", ""},
                                  {"Vision Left:", "", "Vision Right:", "6/6"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(qt::textOf(qt::cellOf(health, r + 1, c + 1)), QLatin1String(expected[r][c])) << r << c;
    EXPECT_EQ(qt::textOf(health.nextSiblingElement()), QStringLiteral("end"));
}

TEST(SchoolRow, OneLoaderReadsTheSettingsRow) {
    qt::TestDatabase db;
    // The NULL address must come back as a present but empty text, unlike the missing row further
    // down, where the optional itself has no value.
    auto& d = db.db();
    ASSERT_TRUE(d.exec(QStringLiteral("UPDATE Settings SET SchoolName = ?, SchoolAddress2 = NULL, Principal = ?"),
                       {QStringLiteral("A & B"), QStringLiteral("R. K. Das")}));
    const SchoolInfo info = loadSchoolInfo(d);
    EXPECT_EQ(info.name, QStringLiteral("A & B"));
    ASSERT_TRUE(info.address2.has_value());
    EXPECT_TRUE(info.address2->isEmpty());
    EXPECT_EQ(info.principal, QStringLiteral("R. K. Das"));
    // Without a Settings row nothing could be read: the header leaves its lines empty.
    ASSERT_TRUE(d.exec(QStringLiteral("DELETE FROM Settings")));
    const SchoolInfo none = loadSchoolInfo(d);
    EXPECT_FALSE(none.name.has_value());
    EXPECT_FALSE(none.session.has_value());
    // The principal is a plain string with no unread state: empty is what a missing row gives.
    EXPECT_TRUE(none.principal.isEmpty());
}
