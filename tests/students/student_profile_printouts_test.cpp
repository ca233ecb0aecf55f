// The three printouts of the student profile screen, read back from their documents.
#include "data/app_paths.h"
#include "data/data_control.h"
#include "data/student_table_set.h"
#include "documents/document_sink.h"
#include "documents/docx_probe.h"
#include "documents/picture_boxes.h"
#include "documents/school_row.h"
#include "students/student_profile_printouts.h"
#include "students/student_rows.h"
#include "support/test_database.h"

#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QImage>
#include <cmath>
#include <gtest/gtest.h>

namespace qt = quenlo::testing;
using namespace quenlo::documents;
using namespace quenlo::students;
using quenlo::data::DataControl;

namespace {

// A test database with the students of class 6-A, a recording sink for the documents and the
// opened rows of the class. The order of the members matters: sink must exist before scope is
// built from it, and rows is closed before the database goes.
struct ClassFixture {
    qt::TestDatabase db;
    std::shared_ptr<RecordingDocumentSink> sink = std::make_shared<RecordingDocumentSink>();
    ScopedDocumentSink scope{sink};
    DataControl rows;

    // Students as (name, roll, admission number), added in another order than the rolls.
    explicit ClassFixture(const std::vector<std::tuple<const char*, int, int>>& students) {
        // Only the student with roll 2 gets a null father's name, which the register has to print
        // as an empty cell. The others get "Father of " and their name.
        for (const auto& [name, roll, adm] : students)
            db.db().exec(QStringLiteral("INSERT INTO StudentProfile (StudentName, ClassSec, AdmNo, Roll, Sex, "
                                        "FatherName, DOB, Height) VALUES (?, '6-A', ?, ?, 'Girl', ?, '05-03-2010', '140')"),
                         {QString::fromUtf8(name), adm, roll,
                          roll == 2 ? QVariant() : QVariant(QStringLiteral("Father of ") + QString::fromUtf8(name))});
        db.db().exec(QStringLiteral("UPDATE Settings SET SchoolName = 'Green Valley School', SchoolAddress1 = 'Main Road', "
                                    "SchoolAddress2 = 'Old Town', SchoolAddress3 = 'District 4'"));
        // Opened after the inserts so that the rows hold every student. They come in roll order,
        // whatever order the caller gave.
        quenlo::data::openClassRows(rows, QStringLiteral("StudentProfile"), QStringLiteral("6-A"));
    }
    SchoolInfo school() { return loadSchoolInfo(db.db()); }
    // As the screen delivers it.
    void deliver(WordReportWriter& w, const QString& name) { EXPECT_TRUE(deliverDocument(w, name).ok); }
    // For tests that deliver one document. With none delivered it reports the failure and returns
    // an empty Docx, because front() on an empty vector would be undefined. It works on the
    // recorded model; tests about the file itself read the bytes instead.
    qt::Docx only() {
        EXPECT_EQ(sink->documents.size(), 1u);
        return sink->documents.empty() ? qt::Docx{} : qt::finish(*sink->documents.front().model);
    }
};

// Writes a small plain picture to the path the printouts look up by admission number. It has to be
// there before the document is written.
void savePhoto(qint64 adm) {
    QImage image(90, 120, QImage::Format_RGB32);
    image.fill(Qt::darkGray);
    image.save(quenlo::paths::studentPhotoFile(adm), "JPEG");
}

// Counts each w:br without looking at its type, which fits as long as the printouts put no plain
// line breaks into their text.
int pageBreaks(const qt::Docx& d) { return int(qt::descendants(d.body(), QStringLiteral("w:br")).size()); }

}  // namespace

TEST(StudentProfilePage, HeaderLineDetailsBesideThePhotoAndHealth) {
    ClassFixture f({{"Asha", 1, 507}});
    savePhoto(507);
    const StudentValues shown = studentValuesFrom(f.rows);
    WordReportWriter w;
    writeStudentProfile(w, shown, f.school());
    f.deliver(w, studentProfileName(shown));
    ASSERT_EQ(f.sink->documents.size(), 1u);
    EXPECT_EQ(f.sink->documents.front().fileName, QStringLiteral("Student Profile - Asha.docx"));
    const qt::Docx d = f.only();
    const QStringList texts = qt::paragraphTexts(d.body());
    // The school name is printed in capitals although it is stored as 'Green Valley School', and
    // each address part has a paragraph of its own.
    EXPECT_EQ(texts.mid(0, 8), (QStringList{"GREEN VALLEY SCHOOL", "Main Road", "Old Town", "District 4", "",
                                             "STUDENT PROFILE", "", "Name: Asha    Class: 6-A    Roll No: 1"}));
    const auto paragraphs = qt::children(d.body(), QStringLiteral("w:p"));
    EXPECT_TRUE(qt::isBold(qt::textRuns(paragraphs[1]).value(0)));  // bold form: the address too
    const auto tables = qt::children(d.body(), QStringLiteral("w:tbl"));
    // The first table holds the details with the photo in row 1, cell 2, and the second the health
    // values. cellOf counts rows and cells from 1, while the list of tables counts from 0.
    ASSERT_EQ(tables.size(), 2);
    EXPECT_EQ(qt::descendants(qt::cellOf(tables[0], 1, 2), QStringLiteral("w:drawing")).size(), 1);
    EXPECT_EQ(qt::textOf(qt::cellOf(tables[1], 1, 2)), QStringLiteral("140"));
    // The body ends with an empty paragraph after the health table.
    EXPECT_TRUE(texts.last().isEmpty());
}

TEST(ClassProfiles, TwoToAPageWithABreakAfterEachSecond) {
    // No break after the last profile: an even class ends without an empty page.
    const struct {
        int students;
        // The number of breaks is (students - 1) / 2 in whole numbers: 3 students give 1, and 4
        // give 1 as well, since nothing follows the fourth.
        int breaks;
    } cases[] = {{1, 0}, {2, 0}, {3, 1}, {4, 1}};
    for (const auto& c : cases) {
        std::vector<std::tuple<const char*, int, int>> students;
        static const char* names[] = {"Asha", "Bina", "Chitra", "Devi"};
        // Rolls run against the order of adding. With three students Asha gets roll 3, Bina 2 and
        // Chitra 1, so the first profile must be names[2]. Asha has admission number 600 in each
        // case, and hers is the one photo saved.
        for (int i = 0; i < c.students; ++i) students.emplace_back(names[i], c.students - i, 600 + i);
        ClassFixture f(students);
        savePhoto(600);
        WordReportWriter w;
        writeClassProfiles(w, loadClassStudents(f.rows), f.school());
        f.deliver(w, classProfilesName(QStringLiteral("6-A")));
        // Loading the class runs the rows to their end and leaves them there, unlike the register,
        // which returns to the first student.
        EXPECT_TRUE(f.rows.eof());
        const qt::Docx d = f.only();
        EXPECT_EQ(pageBreaks(d), c.breaks) << c.students;
        // The break stands right below the second health table: empty lines
        // before it would spill onto a sheet of their own.
        for (const QDomElement& br : qt::descendants(d.body(), QStringLiteral("w:br"))) {
            // A w:br sits in a run and the run in a paragraph, hence two steps up. The element
            // just before that paragraph has to be a table.
            const QDomElement paragraph = br.parentNode().parentNode().toElement();
            EXPECT_EQ(paragraph.previousSiblingElement().tagName(), QStringLiteral("w:tbl")) << c.students;
        }
        // Two tables for each student: details and health.
        EXPECT_EQ(qt::children(d.body(), QStringLiteral("w:tbl")).size(), 2 * c.students);
        // By roll: the last added comes first; only student 600 has a photo.
        const QStringList texts = qt::paragraphTexts(d.body());
        EXPECT_TRUE(texts.contains(QStringLiteral("Name: %1    Class: 6-A    Roll No: 1").arg(names[c.students - 1])));
        EXPECT_EQ(qt::descendants(d.body(), QStringLiteral("w:drawing")).size(), 1);
        EXPECT_EQ(texts.count(QStringLiteral("STUDENT PROFILE")), c.students);
        // Index 1 is the first address line, just below the school name. The class printout sets
        // it plain, where the single profile sets the same line bold.
        const auto address = qt::children(d.body(), QStringLiteral("w:p")).value(1);
        EXPECT_FALSE(qt::isBold(qt::textRuns(address).value(0)));  // plain form
    }
}

TEST(ClassRegister, OneRowPerStudentInRollOrderOnLegalLandscape) {
    ClassFixture f({{"Chitra", 3, 703}, {"Asha", 1, 701}, {"Bina", 2, 702}});
    // Starts from the last row to show that the register does not depend on where the rows stand.
    // Reading on from here would give Chitra alone.
    f.rows.moveLast();
    WordReportWriter w;
    writeClassRegister(w, loadRegisterRows(f.rows), f.school());
    f.deliver(w, classRegisterName(QStringLiteral("6-A")));
    EXPECT_EQ(f.rows.position(), 0);  // back on the first student
    const qt::Docx d = f.only();
    const QDomElement sect = d.body().firstChildElement(QStringLiteral("w:sectPr"));
    EXPECT_EQ(qt::attribute(sect, QStringLiteral("w:pgSz"), QStringLiteral("w:orient")), QStringLiteral("landscape"));
    // Page sizes are in twentieths of a point, 1440 to the inch, so 20160 is 14 inches, the long
    // side of legal paper.
    EXPECT_EQ(qt::attribute(sect, QStringLiteral("w:pgSz"), QStringLiteral("w:w")), QStringLiteral("20160"));
    const QDomElement t = d.body().firstChildElement(QStringLiteral("w:tbl"));
    // The heading row and three students.
    ASSERT_EQ(qt::children(t, QStringLiteral("w:tr")).size(), 4);
    EXPECT_EQ(qt::attribute(t, QStringLiteral("w:tblPr/w:tblStyle")), QStringLiteral("TableGrid"));
    EXPECT_EQ(qt::attribute(t, QStringLiteral("w:tblPr/w:jc")), QStringLiteral("center"));
    const QStringList headings{"Roll", "Student Name", "Father's Name", "Mother's Name", "Sex", "Category", "Adm. No.",
                               "Birth Date", "Religion"};
    // Columns count from 1 and the list of headings from 0, hence c - 1. The three name columns, 2
    // to 4, are aligned left and the rest centred, read from the first student's row.
    for (int c = 1; c <= 9; ++c) {
        EXPECT_EQ(qt::textOf(qt::cellOf(t, 1, c)), headings[c - 1]);
        EXPECT_TRUE(qt::isBold(qt::textRuns(qt::cellOf(t, 1, c)).value(0)));
        const QString jc = qt::attribute(qt::cellOf(t, 2, c), QStringLiteral("w:p/w:pPr/w:jc"));
        EXPECT_EQ(jc, c >= 2 && c <= 4 ? QStringLiteral("left") : QStringLiteral("center")) << c;
    }
    EXPECT_EQ(qt::textOf(qt::cellOf(t, 2, 2)), QStringLiteral("Asha"));
    EXPECT_EQ(qt::textOf(qt::cellOf(t, 3, 2)), QStringLiteral("Bina"));
    EXPECT_TRUE(qt::textOf(qt::cellOf(t, 3, 3)).isEmpty());  // no father's name stored
    EXPECT_EQ(qt::textOf(qt::cellOf(t, 4, 7)), QStringLiteral("703"));
    EXPECT_EQ(qt::textOf(qt::cellOf(t, 4, 8)), QStringLiteral("05-03-2010"));  // as stored
    EXPECT_FALSE(qt::isBold(qt::textRuns(qt::cellOf(t, 2, 2)).value(0)));
    // The empty line above the table, and the end line two marks below it.
    EXPECT_EQ(qt::paragraphTexts(d.body()).mid(5), (QStringList{"STUDENT PROFILE", "", "", "", "********** End of Table ***********"}));
}

TEST(ClassRegister, AnEmptyClassHasTheHeadingRowAndTheEndLine) {
    ClassFixture f({});
    WordReportWriter w;
    writeClassRegister(w, loadRegisterRows(f.rows), f.school());
    f.deliver(w, classRegisterName(QStringLiteral("6-A")));
    const qt::Docx d = f.only();
    const QDomElement t = d.body().firstChildElement(QStringLiteral("w:tbl"));
    // The heading row does not depend on students, so it is the one row left here.
    EXPECT_EQ(qt::children(t, QStringLiteral("w:tr")).size(), 1);
    EXPECT_EQ(qt::paragraphTexts(d.body()).last(), QStringLiteral("********** End of Table ***********"));
}

TEST(StudentRows, TheCurrentRowAsStored) {
    // Uses a database of its own because ClassFixture stores a height for each student, and this
    // test needs a null one.
    qt::TestDatabase db;
    ASSERT_TRUE(db.db().exec(QStringLiteral("INSERT INTO StudentProfile (StudentName, ClassSec, AdmNo, Roll, Height) "
                                            "VALUES (?, ?, ?, ?, NULL)"),
                             {QStringLiteral("Ravi"), QStringLiteral("7-B"), 507, 12}));
    DataControl profile;
    profile.setRecordSource(QStringLiteral("StudentProfile"));
    ASSERT_TRUE(profile.refresh());
    const StudentValues s = studentValuesFrom(profile);
    EXPECT_EQ(s.admNo, QStringLiteral("507"));
    EXPECT_EQ(s.roll, QStringLiteral("12"));
    // The admission number is kept twice, as the text that is printed and as a number.
    EXPECT_EQ(s.admissionNumber, 507);
    // A null height has to stay null and not turn into an empty text, which isNull() tells apart.
    EXPECT_TRUE(s.height.isNull());
}

TEST(ClassRegister, NoRowSplitsAcrossTwoPages) {
    ClassFixture f({{"Chitra", 3, 703}, {"Asha", 1, 701}});
    WordReportWriter w;
    writeClassRegister(w, loadRegisterRows(f.rows), f.school());
    f.deliver(w, classRegisterName(QStringLiteral("6-A")));
    const qt::Docx d = f.only();
    const QDomElement t = d.body().firstChildElement(QStringLiteral("w:tbl"));
    // The heading row is checked too. A row without w:trPr fails the check and does not crash,
    // since asking a null element for a child gives another null element.
    for (const QDomElement& row : qt::children(t, QStringLiteral("w:tr")))
        EXPECT_FALSE(row.firstChildElement(QStringLiteral("w:trPr")).firstChildElement(QStringLiteral("w:cantSplit")).isNull());
}

TEST(StudentProfilePage, CarriesTitleSchoolAndDateInItsProperties) {
    ClassFixture f({{"Asha", 1, 507}});
    const StudentValues shown = studentValuesFrom(f.rows);
    WordReportWriter w;
    writeStudentProfile(w, shown, f.school());
    f.deliver(w, studentProfileName(shown));
    ASSERT_EQ(f.sink->documents.size(), 1u);
    // The properties are a separate part of the package, so this test opens the delivered bytes
    // and not the body model that only() returns.
    const QByteArray bytes = f.sink->documents.front().bytes;
    qt::expectValid(bytes, QStringLiteral("properties"));
    const auto docx = qt::readDocx(bytes);
    ASSERT_TRUE(docx);
    QDomDocument core;
    // Parsed without namespace processing, so tag names keep their prefix and the lookups below
    // have to spell out "dc:title" in full.
    ASSERT_TRUE(core.setContent(docx->parts.value(QStringLiteral("docProps/core.xml"))));
    const QDomElement root = core.documentElement();
    EXPECT_EQ(root.firstChildElement(QStringLiteral("dc:title")).text(), QStringLiteral("Student Profile - Asha"));
    EXPECT_EQ(root.firstChildElement(QStringLiteral("dc:creator")).text(), QStringLiteral("Green Valley School"));
    const QString created = root.firstChildElement(QStringLiteral("dcterms:created")).text();
    // Just the date is compared, in UTC like the stored time, because the time of day differs from
    // run to run.
    EXPECT_TRUE(created.startsWith(QDateTime::currentDateTimeUtc().date().toString(Qt::ISODate))) << created.toStdString();
    // The part counts only if the package declares it: once among the content types and once among
    // the relationships.
    EXPECT_TRUE(docx->parts.value(QStringLiteral("[Content_Types].xml")).contains("/docProps/core.xml"));
    EXPECT_TRUE(docx->parts.value(QStringLiteral("_rels/.rels")).contains("docProps/core.xml"));
}

TEST(StudentProfilePage, ACutOffPhotoLeavesThePhotoCellEmpty) {
    ClassFixture f({{"Asha", 1, 508}});
    QImage image(300, 400, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    QFile photo(quenlo::paths::studentPhotoFile(508));
    ASSERT_TRUE(photo.open(QIODevice::WriteOnly));
    // Half of the bytes are written, so the file exists and can be opened but holds no complete
    // picture. The profile must still be delivered, with the cell left empty. Closing the file
    // first makes sure the bytes are on disk before the writer looks for them.
    photo.write(jpeg.left(jpeg.size() / 2));
    photo.close();
    WordReportWriter w;
    writeStudentProfile(w, studentValuesFrom(f.rows), f.school());
    f.deliver(w, QStringLiteral("cut"));
    const qt::Docx d = f.only();
    const QDomElement cell = qt::cellOf(qt::children(d.body(), QStringLiteral("w:tbl"))[0], 1, 2);
    EXPECT_TRUE(qt::descendants(cell, QStringLiteral("w:drawing")).isEmpty());
    EXPECT_TRUE(qt::textOf(cell).isEmpty());
}

TEST(StudentProfilePage, APhoneSizedPhotoIsEmbeddedAtTheResolutionItIsShown) {
    ClassFixture f({{"Asha", 1, 509}});
    QImage image(3000, 4000, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    // By its own resolution the picture would be 3000 / 72, about 41.7 inches wide, so the size on
    // the page cannot come from this setting.
    image.setDotsPerMeterX(2835);  // 72 dpi
    image.setDotsPerMeterY(2835);
    ASSERT_TRUE(image.save(quenlo::paths::studentPhotoFile(509), "JPEG"));
    WordReportWriter w;
    writeStudentProfile(w, studentValuesFrom(f.rows), f.school());
    f.deliver(w, QStringLiteral("phone"));
    ASSERT_EQ(f.sink->documents.size(), 1u);
    const auto docx = qt::readDocx(f.sink->documents.front().bytes);
    ASSERT_TRUE(docx);
    const QDomElement extent = qt::descendants(docx->body(), QStringLiteral("wp:extent")).value(0);
    // The extent is given in units of 914400 to the inch.
    const double shownInches = extent.attribute(QStringLiteral("cx")).toDouble() / 914400.0;
    // Guards the bounds below: a missing extent would read as 0 inches and make them meaningless.
    ASSERT_GT(shownInches, 0.5);
    QImage embedded;
    ASSERT_TRUE(embedded.loadFromData(docx->parts.value(QStringLiteral("word/media/image1.jpeg"))));
    // The embedded width must be 300 pixels for each inch shown, give or take one for rounding. At
    // 1.25 inches that is 375, so 374 to 376 pass.
    EXPECT_LE(embedded.width(), std::ceil(shownInches * 300) + 1);
    EXPECT_GE(embedded.width(), std::floor(shownInches * 300) - 1);
}

TEST(ClassProfiles, PhotosOfAnyShapeStayInTheirBoxes) {
    ClassFixture f({{"Asha", 1, 601}, {"Bina", 2, 602}, {"Chitra", 3, 603}, {"Devi", 4, 604}});
    SchoolInfo school = f.school();
    qt::lengthenSchoolHeader(school);
    // Loaded once for all shapes. Loading leaves the rows at their end, and the values do not
    // change between rounds; what changes is the photo files, which each round writes anew under
    // the same four admission numbers.
    const auto students = loadClassStudents(f.rows);
    for (const qt::PhotoShape& shape : qt::oddPhotoShapes()) {
        qt::savePhotos({601, 602, 603, 604}, shape);
        WordReportWriter w;
        writeClassProfiles(w, students, school);
        qt::expectPicturesInTheirBoxes(qt::finish(w), QString::fromLatin1(shape.name));
        // The single profile has its own layout, so each shape is tried there as well. The suffix
        // " one" tells the two apart in a failure.
        writeStudentProfile(w, students.front(), school);
        qt::expectPicturesInTheirBoxes(qt::finish(w), QString::fromLatin1(shape.name) + QStringLiteral(" one"));
    }
}
