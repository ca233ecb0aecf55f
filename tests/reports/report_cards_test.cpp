// The report card booklet of classes 6-8 and the performance profile of
// classes 9-10, read back from their documents, and their content as the
// loaded class gives it.
#include "data/app_paths.h"
#include "documents/docx_probe.h"
#include "documents/picture_boxes.h"
#include "reports/booklet_printout.h"
#include "reports/profile_printout.h"
#include "reports/report_card_rows.h"
#include "reports/report_card_texts.h"
#include "reports/reports_texts.h"
#include "support/test_database.h"

#include <QImage>
#include <gtest/gtest.h>

namespace qt = quenlo::testing;
using namespace quenlo::reports;
using quenlo::documents::WordReportWriter;

namespace {

const QString kSpace = QStringLiteral(" ");

// The nine-point scale is filled but the five-point scale is left empty, which the cover test
// relies on to see how a blank scale row prints.
CardClass sampleClass() {
    CardClass c;
    c.school.name = QStringLiteral("Green Valley School");
    c.school.address1 = QStringLiteral("Main Road");
    c.school.address2 = QStringLiteral("Old Town");
    c.school.address3 = QStringLiteral("District 4");
    c.school.session = QStringLiteral("2026-27");
    c.school.principal = QStringLiteral("R. Iyer");
    c.school.examIncharge = QStringLiteral("S. Das");
    c.school.affiliationNo = QStringLiteral("1234");
    c.className = QStringLiteral("6-A");
    c.classTeacher = QStringLiteral("M. Rao");
    const char* grades[] = {"A1", "A2", "B1", "B2", "C1", "C2", "D", "E1", "E2"};
    // Each step lowers the range by ten and the point by one: i = 0 gives A1, 91 to 100, point 10,
    // and i = 8 gives E2, 11 to 20, point 2.
    for (int i = 0; i < 9; ++i)
        c.ninePoint[size_t(i)] = {QString::fromUtf8(grades[i]), QString::number(91 - 10 * i),
                                  QString::number(100 - 10 * i), QString::number(10 - i)};
    return c;
}

// Every scope gets B1 first and the last one is then overwritten, so the overall grade can be told
// apart from the others. Swapping the two steps would lose it.
SubjectGrades subject(const char* name, const char* overall) {
    SubjectGrades s;
    s.name = QString::fromUtf8(name);
    s.scopes.fill(QStringLiteral("B1"));
    s.scopes[kScopeColumns - 1] = QString::fromUtf8(overall);
    s.point = QStringLiteral("8");
    return s;
}

// Three subjects make a grade table of five rows: header, subjects and total. Only the first life
// skill and the first activity are filled, so the remaining rows show how an unchosen indicator
// prints. The text and numeric admission numbers come from the same argument and cannot disagree.
StudentCard sampleCard(const char* name = "Asha Rani", qint64 adm = 501) {
    StudentCard card;
    card.student.name = QString::fromUtf8(name);
    card.student.classSec = QStringLiteral("6-A");
    card.student.roll = QStringLiteral("1");
    card.student.admNo = QString::number(adm);
    card.student.admissionNumber = adm;
    card.grades.subjects = {subject("Hindi", "B1"), subject("English", "A2"), subject("Maths", "B2")};
    card.grades.totals.fill(QStringLiteral("B1"));
    card.grades.cgpa = QStringLiteral("7.4");
    card.coScholastic.lifeSkills[0] = {QStringLiteral("Knows herself well."), QStringLiteral("A")};
    card.coScholastic.activities[0] = {QStringLiteral("Scientific Skill"), QStringLiteral("Curious."), QStringLiteral("B")};
    card.misc = {{QStringLiteral("G. K."), {QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("A1")}}};
    card.upscale = {QStringLiteral("1"), QStringLiteral("Maths"), QString()};
    return card;
}

// A fresh writer for each call keeps documents independent. The signature matches that of profile,
// so the misc table test can hold either one in a function pointer.
qt::Docx booklet(const StudentCard& card = sampleCard()) {
    WordReportWriter w;
    writeBooklet(w, sampleClass(), card);
    return qt::finish(w);
}

qt::Docx profile(const StudentCard& card) {
    WordReportWriter w;
    writeProfile(w, sampleClass(), card);
    return qt::finish(w);
}

using qt::cellText;
using qt::gridWidths;
using qt::pageBreaks;
using qt::rows;
using qt::rowTexts;
using qt::tables;
// Only direct children are taken, so paragraphs inside table cells are not included.
QList<QDomElement> paragraphs(const QDomElement& c) { return qt::children(c, QStringLiteral("w:p")); }

// The body's elements page by page, a page ending with the paragraph that breaks it.
QList<QList<QDomElement>> pagesOf(const QDomElement& body) {
    // The list starts with one empty page, so pages.back() is valid for the first element.
    QList<QList<QDomElement>> pages{{}};
    for (QDomElement e = body.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        // The section properties close the body but are no page content. Kept, they would make the
        // last page's markup differ from that of the others.
        if (e.tagName() == QLatin1String("w:sectPr")) continue;
        pages.back() << e;
        // The breaking paragraph stays on the page it ends. A break in the body's last paragraph
        // would therefore leave an empty page at the end of the list, which shows up in a page
        // count.
        if (e.tagName() == QLatin1String("w:p") && pageBreaks(e) > 0) pages.append(QList<QDomElement>());
    }
    return pages;
}

// The markup of elements with their texts and page breaks left out.
QString formattingOf(const QList<QDomElement>& elements) {
    QString xml;
    QTextStream s(&xml);
    for (const QDomElement& e : elements) {
        // QDomElement handles share their node, so the stripping below works on a deep copy.
        // Without it the document would lose its texts, which the class document test still reads
        // afterwards.
        const QDomElement copy = e.cloneNode(true).toElement();
        for (QDomElement t : qt::descendants(copy, QStringLiteral("w:t")))
            while (t.hasChildNodes()) t.removeChild(t.firstChild());
        for (const QDomElement& br : qt::descendants(copy, QStringLiteral("w:br"))) {
            // Line breaks within a text are formatting and stay; only page breaks are dropped.
            if (br.attribute(QStringLiteral("w:type")) != QLatin1String("page")) continue;
            const QDomNode run = br.parentNode();
            // The whole run around the break goes, while its paragraph stays. The first student's
            // last page ends with a break and the last student's does not, so an empty run left
            // behind would make equal pages compare unequal.
            run.parentNode().removeChild(run);
        }
        copy.save(s, 0);
    }
    return xml;
}


// The text of the paragraphs of a container, its tables left out.
QString lastParagraphText(const QDomElement& container) {
    // Just the last direct paragraph is read, which is where a document's closing line stands. A
    // container without paragraphs gives a null string.
    const auto ps = paragraphs(container);
    return ps.isEmpty() ? QString() : qt::textOf(ps.back());
}

}  // namespace

TEST(Booklet, TwoSpreadsOfThreeCellsWithThePageBreakBetweenThem) {
    const qt::Docx d = booklet();
    const auto spreads = tables(d.body());
    ASSERT_EQ(spreads.size(), 2);
    // Widths are in twentieths of a point. Both spreads add up to 15500: 7000 + 1500 + 7000 here
    // and 7300 + 900 + 7300 on the second page, where a narrower gutter gives the halves more
    // room.
    EXPECT_EQ(gridWidths(spreads[0]), (QStringList{QStringLiteral("7000"), QStringLiteral("1500"), QStringLiteral("7000")}));
    EXPECT_EQ(gridWidths(spreads[1]), (QStringList{QStringLiteral("7300"), QStringLiteral("900"), QStringLiteral("7300")}));
    for (const QDomElement& s : spreads) {
        ASSERT_EQ(rows(s).size(), 1);
        EXPECT_TRUE(cellText(s, 1, 2).isEmpty()) << "the gutter stays empty";
    }
    // The break stands in the paragraph between the spreads, and nothing after page 2.
    EXPECT_EQ(pageBreaks(d.body()), 1);
    QDomElement between = spreads[0].nextSiblingElement();
    EXPECT_EQ(between.tagName(), QStringLiteral("w:p"));
    EXPECT_EQ(pageBreaks(between), 1);
    // A paragraph follows the second table too, but it must carry no break, or the booklet would
    // end with an empty third page.
    EXPECT_EQ(spreads[1].nextSiblingElement().tagName(), QStringLiteral("w:p"));
    EXPECT_EQ(pageBreaks(spreads[1].nextSiblingElement()), 0);
    EXPECT_EQ(qt::attribute(d.body(), QStringLiteral("w:sectPr/w:pgSz"), QStringLiteral("w:orient")), QStringLiteral("landscape"));
}

TEST(Booklet, CoversHoldHealthScalesLogoHeaderAttendanceAndSignatures) {
    StudentCard card = sampleCard();
    // Only the first term is given attendance figures, and they reappear in row 2 of the
    // attendance table, below its header.
    card.terms[0] = {QStringLiteral("80"), QStringLiteral("90"), QStringLiteral("88.9%")};
    const qt::Docx d = booklet(card);
    const QDomElement page1 = tables(d.body())[0];
    // On the landscape sheet the left cell is the back cover and the right cell, column 3, the
    // front cover, with the gutter as column 2.
    const auto back = tables(qt::cellOf(page1, 1, 1));
    ASSERT_EQ(back.size(), 4);  // health, nine-point, five-point, term weights
    // The header and the nine grades make ten rows, so row 2 is A1 with its range of 91 to 100.
    EXPECT_EQ(rows(back[1]).size(), 10);
    EXPECT_EQ(cellText(back[1], 2, 2), QStringLiteral("91 - 100"));
    EXPECT_EQ(cellText(back[2], 2, 2), QStringLiteral(" - ")) << "an empty scale row keeps its separator";
    EXPECT_EQ(cellText(back[3], 4, 2), QStringLiteral("SA1[30%]+SA2[30%]=60%"));

    const QDomElement cover = qt::cellOf(page1, 1, 3);
    const auto front = tables(cover);
    ASSERT_EQ(front.size(), 4);  // logo header, details, attendance, signs
    EXPECT_EQ(qt::paragraphTexts(qt::cellOf(front[0], 1, 2)),
              (QStringList{QStringLiteral("Green Valley School"), QString(), QStringLiteral("Main Road"),
                           QStringLiteral("Old Town"), QStringLiteral("District 4")}));
    EXPECT_TRUE(qt::paragraphTexts(cover).contains(QStringLiteral("REPORT CARD [2026-27]")));
    EXPECT_TRUE(qt::paragraphTexts(cover).contains(QStringLiteral("  Name: Asha Rani")));
    EXPECT_EQ(cellText(front[2], 2, 3), QStringLiteral("90")) << "the student's own meetings";
    EXPECT_EQ(cellText(front[2], 2, 4), QStringLiteral("88.9%"));
    EXPECT_EQ(qt::attribute(qt::cellOf(front[2], 1, 1), QStringLiteral("w:tcPr/w:shd"), QStringLiteral("w:fill")),
              QStringLiteral("00CCFF"));
    // The empty paragraphs above the bracketed name leave room for the signature.
    EXPECT_EQ(qt::paragraphTexts(qt::cellOf(front[3], 2, 2)),
              (QStringList{QString(), QString(), QString(), QStringLiteral("[M. Rao]"), QStringLiteral("Class Teacher")}));
}

TEST(Booklet, GradeTableHasAShadedUpwardHeaderOfThirtyPointsAndOneRowPerSubject) {
    const qt::Docx d = booklet();
    const QDomElement left = qt::cellOf(tables(d.body())[1], 1, 1);
    const auto inner = tables(left);
    ASSERT_EQ(inner.size(), 3);  // grades, misc subjects, signatures
    const QDomElement grades = inner[0];
    ASSERT_EQ(rows(grades).size(), 5);
    const QDomElement header = rows(grades)[0];
    // Row heights are in twentieths of a point, so 600 is 30 pt. The exact rule keeps the row from
    // growing with its text, which runs upwards in the cells.
    EXPECT_EQ(qt::attribute(header, QStringLiteral("w:trPr/w:trHeight")), QStringLiteral("600"));
    EXPECT_EQ(qt::attribute(header, QStringLiteral("w:trPr/w:trHeight"), QStringLiteral("w:hRule")), QStringLiteral("exact"));
    const QDomElement fa1 = qt::cellOf(grades, 1, 2);
    EXPECT_EQ(qt::attribute(fa1, QStringLiteral("w:tcPr/w:textDirection")), QStringLiteral("btLr"));
    EXPECT_EQ(qt::attribute(fa1, QStringLiteral("w:tcPr/w:shd"), QStringLiteral("w:fill")), QStringLiteral("00CCFF"));
    EXPECT_TRUE(qt::isBold(qt::textRuns(fa1).front()));
    EXPECT_FALSE(qt::isBold(qt::textRuns(qt::cellOf(grades, 2, 2)).front()));
    // 660 twentieths of a point are 33 pt.
    EXPECT_EQ(gridWidths(grades).back(), QStringLiteral("660")) << "the grade point column is 33 pt";
    EXPECT_EQ(cellText(grades, 4, 1), QStringLiteral("Maths"));
    // The total row follows the last subject: header in row 1, three subjects in rows 2 to 4,
    // total in row 5. Its last column holds the CGPA where the subject rows have their grade
    // point.
    EXPECT_EQ(cellText(grades, 5, 1), QStringLiteral("Total"));
    EXPECT_EQ(cellText(grades, 5, 13), QStringLiteral("7.4"));
    EXPECT_TRUE(qt::paragraphTexts(left).contains(QStringLiteral("Overall Grade: B1")));
    // The sample card sets no goal, so the label is printed alone with its trailing space.
    EXPECT_TRUE(qt::paragraphTexts(left).contains(QStringLiteral("a) My Goal: ")));
    // cellText joins the paragraphs of a cell without a separator, so name and role read as one
    // string here.
    EXPECT_EQ(cellText(inner[2], 1, 2), QStringLiteral("[S. Das]Exam I/C"));
}

TEST(Booklet, AreaTablesNestInTheRightHalfWithTheChosenIndicators) {
    const qt::Docx d = booklet();
    const QDomElement right = qt::cellOf(tables(d.body())[1], 1, 3);
    const auto areas = tables(right);
    ASSERT_EQ(areas.size(), 6);
    // Row counts in printing order. They stay the same however few indicators are chosen, since
    // the sample card fills only one life skill and one activity.
    const int counts[] = {10, 1, 1, 4, 2, 2};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(rows(areas[i]).size(), counts[i]) << "area " << i;
    EXPECT_EQ(cellText(areas[0], 1, 1), QStringLiteral("01. Self Awareness: Knows herself well."));
    EXPECT_EQ(cellText(areas[0], 1, 2), QStringLiteral("A"));
    EXPECT_TRUE(qt::isBold(qt::textRuns(qt::cellOf(areas[0], 1, 2)).front()));
    // The name is printed from the fixed list even though no indicator was chosen, and the text
    // then ends after the colon.
    EXPECT_EQ(cellText(areas[0], 9, 1), QStringLiteral("09.  Managing Emotions: "));
    EXPECT_EQ(cellText(areas[4], 1, 1), QStringLiteral("01. Scientific Skill: Curious."));
    // An activity's name comes from the card, unlike that of a life skill, so an empty slot leaves
    // only its number and the colon.
    EXPECT_EQ(cellText(areas[4], 2, 1), QStringLiteral("02. : ")) << "nothing chosen";
    EXPECT_EQ(gridWidths(areas[3]), (QStringList{QStringLiteral("6000"), QStringLiteral("400")}));
    const QStringList headings = qt::paragraphTexts(right);
    EXPECT_TRUE(headings.contains(QStringLiteral("3A - Co Scholastic Activities ")));
    EXPECT_EQ(headings.front(), QStringLiteral("Part 2 - Co Scholastic Areas"));
}

// The booklet nests the table in the left half of its second spread, while the profile puts it
// straight into the body. Each case supplies its writer and a function that finds the containing
// element, so one set of checks serves both layouts.
TEST(ReportCards, MiscTableOnlyForNamedSubjectsWhereEachKindPutsIt) {
    const struct {
        const char* kind;
        qt::Docx (*write)(const StudentCard&);
        QDomElement (*container)(const qt::Docx&);  // the table stands directly in it
        QString headerFill;
    } cases[] = {
        {"booklet", booklet, [](const qt::Docx& d) { return qt::cellOf(tables(d.body())[1], 1, 1); }, QString()},
        {"profile", profile, [](const qt::Docx& d) { return d.body(); }, QStringLiteral("00CCFF")},
    };
    const QStringList header{QStringLiteral("Subjects"), QStringLiteral("Term-1"), QStringLiteral("Term-2"),
                             QStringLiteral("Overall")};
    // The table is recognised by its header texts rather than by position, so tables added before
    // it do not disturb the search.
    const auto miscTables = [&header](const QList<QDomElement>& candidates) {
        QList<QDomElement> out;
        for (const QDomElement& t : candidates)
            if (rowTexts(t, 1) == header) out << t;
        return out;
    };
    for (const auto& c : cases) {
        const qt::Docx d = c.write(sampleCard());
        // First the table must stand directly in its container; the search through all descendants
        // below then rules out a second copy nested elsewhere.
        const auto misc = miscTables(tables(c.container(d)));
        ASSERT_EQ(misc.size(), 1) << c.kind;
        EXPECT_EQ(miscTables(qt::descendants(d.body(), QStringLiteral("w:tbl"))).size(), 1) << c.kind;
        ASSERT_EQ(rows(misc[0]).size(), 2) << c.kind;
        EXPECT_EQ(rowTexts(misc[0], 2), (QStringList{QStringLiteral("G. K."), QStringLiteral("A1"), QStringLiteral("A2"),
                                                     QStringLiteral("A1")}))
            << c.kind;
        for (int column = 1; column <= 4; ++column) {
            // The booklet's header has no shading, so the attribute is absent and reads as empty,
            // which equals the null string of its case.
            EXPECT_EQ(qt::attribute(qt::cellOf(misc[0], 1, column), QStringLiteral("w:tcPr/w:shd"), QStringLiteral("w:fill")),
                      c.headerFill)
                << c.kind << " column " << column;
            EXPECT_TRUE(qt::child(qt::cellOf(misc[0], 2, column), QStringLiteral("w:tcPr/w:shd")).isNull()) << c.kind;
        }

        StudentCard none = sampleCard();
        none.misc.clear();
        const qt::Docx without = c.write(none);
        // Exactly one table fewer means that a card without misc subjects loses the whole table,
        // not just its data rows.
        EXPECT_EQ(tables(c.container(without)).size(), tables(c.container(d)).size() - 1) << c.kind;
        EXPECT_TRUE(miscTables(qt::descendants(without.body(), QStringLiteral("w:tbl"))).isEmpty()) << c.kind;
    }
}

// Another school's ordinary data: a long name and address lines, misc
// subjects whose names wrap, and photos and logos of any shape.
TEST(ReportCards, PhotosAndLogosOfAnyShapeStayInTheirBoxes) {
    // The database object also provides the application folder the pictures are saved in, so it
    // must exist before the logos and photos are written.
    qt::TestDatabase db;
    qt::saveBannerLogos();
    CardClass cls = sampleClass();
    qt::lengthenSchoolHeader(cls.school);
    const auto card = [](const char* name, qint64 adm) {
        StudentCard c = sampleCard(name, adm);
        c.misc = {{QStringLiteral("General Knowledge"), {QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("A1")}},
                  {QStringLiteral("Value Education"), {QStringLiteral("A2"), QStringLiteral("A2"), QStringLiteral("A2")}},
                  {QStringLiteral("Computer Science"), {QStringLiteral("B1"), QStringLiteral("A2"), QStringLiteral("B1")}}};
        return c;
    };
    const QVector<StudentCard> cards{card("Asha Rani", 801), card("Bina Rao", 802)};
    for (const qt::PhotoShape& shape : qt::oddPhotoShapes()) {
        // Both students' photos are replaced before anything is written, because the class
        // documents print both while the single ones print only the first.
        qt::savePhotos({801, 802}, shape);
        const QString what = QString::fromLatin1(shape.name) + QStringLiteral(" photo in the ");
        // One writer takes all four documents in turn. Each is finished and checked before the
        // next is begun, so reusing a writer is exercised as well.
        WordReportWriter w;
        writeBooklet(w, cls, cards[0]);
        qt::expectPicturesInTheirBoxes(qt::finish(w), what + QStringLiteral("booklet"));
        writeProfile(w, cls, cards[0]);
        qt::expectPicturesInTheirBoxes(qt::finish(w), what + QStringLiteral("profile"));
        writeClassBooklets(w, cls, cards);
        qt::expectPicturesInTheirBoxes(qt::finish(w), what + QStringLiteral("class booklets"));
        writeClassProfiles(w, cls, cards);
        qt::expectPicturesInTheirBoxes(qt::finish(w), what + QStringLiteral("class profiles"));
    }
}

// Only the third subject's overall grade varies; the other two stay at B1 and A2. E2 and E1@ turn
// the verdict to EIOP, and a trailing mark such as @ or * does not change how the grade counts. An
// empty grade or -- withholds the verdict although the other two subjects would qualify.
TEST(Profile, ResultLineGivesAVerdictOnlyWhenEveryOverallGradeIsThere) {
    struct Case {
        const char* overall;
        const char* result;
    } cases[] = {{"B2", "Qualified"}, {"E2", "EIOP"}, {"E1@", "EIOP"}, {"A1*", "Qualified"}, {"", ""}, {"--", ""}};
    for (const Case& c : cases) {
        StudentCard card = sampleCard();
        card.grades.subjects[2].scopes[kScopeColumns - 1] = QString::fromUtf8(c.overall);
        const qt::Docx d = profile(card);
        EXPECT_EQ(lastParagraphText(d.body()), QStringLiteral("Result [Qualified / EIOP]: ") + QString::fromUtf8(c.result))
            << c.overall;
    }
    StudentCard unread = sampleCard();
    unread.grades.subjects[0].scopes[kScopeColumns - 1] = QString();
    // The check is for a null string, which is stricter than an empty one and keeps "no verdict"
    // distinct from a blank text.
    EXPECT_TRUE(resultStatus(unread.grades).isNull()) << "a grade never stored gives no verdict";
}

TEST(Profile, RaisedGradeAndTheUpscaleNoteArePrintedAsStored) {
    StudentCard card = sampleCard();
    card.grades.subjects[2].scopes[kScopeColumns - 1] = QStringLiteral("B1*");
    const qt::Docx d = profile(card);
    const auto top = tables(d.body());
    // The grade table is found by its shape of five rows and 13 columns. That depends on the
    // sample card's three subjects, so a change there must be followed here.
    QDomElement grades;
    for (const QDomElement& t : top)
        if (rows(t).size() == 5 && gridWidths(t).size() == 13) grades = t;
    ASSERT_FALSE(grades.isNull());
    // Row 4 is the third subject below the header and column 12 the last scope, the overall grade.
    // The asterisk must survive into print.
    EXPECT_EQ(cellText(grades, 4, 12), QStringLiteral("B1*"));
    EXPECT_EQ(qt::paragraphTexts(qt::cellOf(grades, 1, 7)), (QStringList{QStringLiteral("FA-4"), QStringLiteral("/PSA")}));
    const QStringList lines = qt::paragraphTexts(d.body());
    // The three upscale fields are the count, the subject and an empty string. The separators are
    // printed regardless, hence the three trailing spaces.
    EXPECT_TRUE(lines.contains(QStringLiteral("*Up Scaled in 1 Subject(s)   Maths   ")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Overall FA: B1     Overall SA: B1     CGPA: B1  [7.4]")));
    EXPECT_EQ(pageBreaks(d.body()), 1);
}

TEST(Profile, PhotoOrItsPlaceholderBesideTheDetails) {
    qt::TestDatabase db;  // an application folder with its Images folder
    QImage image(60, 80, QImage::Format_RGB32);
    image.fill(Qt::darkGray);
    // The file is named by admission number and must exist before the first profile is written.
    // 778 never gets one, so that card falls back to the placeholder.
    ASSERT_TRUE(image.save(quenlo::paths::studentPhotoFile(777), "JPEG"));
    // The details table is recognised by its two column widths. If no table matches, a null
    // element comes back and the checks on its content fail.
    const auto photoCell = [](const qt::Docx& d) {
        for (const QDomElement& t : tables(d.body()))
            if (gridWidths(t) == QStringList{QStringLiteral("7400"), QStringLiteral("3000")}) return qt::cellOf(t, 1, 2);
        return QDomElement();
    };
    const qt::Docx with = profile(sampleCard("Asha Rani", 777));
    EXPECT_EQ(qt::descendants(photoCell(with), QStringLiteral("w:drawing")).size(), 1);
    EXPECT_FALSE(qt::textOf(photoCell(with)).contains(QStringLiteral("[Student Photo]")));
    const qt::Docx without = profile(sampleCard("Bina Rao", 778));
    EXPECT_EQ(qt::paragraphTexts(photoCell(without)),
              (QStringList{QString(), QString(), QStringLiteral("[Student Photo]")}));
    // From the photo cell this goes up to the row and into its first cell, whose first nested
    // table holds the labels. value(0) yields a null element if there is none, so a layout change
    // fails the comparison instead of reading past the list.
    const QDomElement labels = tables(photoCell(without).parentNode().toElement().firstChildElement(QStringLiteral("w:tc"))).value(0);
    EXPECT_EQ(cellText(labels, 1, 2), QStringLiteral("BINA RAO"));
}

TEST(ClassDocuments, EveryStudentStartsAlikeAndNoEmptyLastPage) {
    // Two students of one name are both printed, in the order given.
    const QVector<StudentCard> cards{sampleCard("Asha Rani", 501), sampleCard("Asha Rani", 502)};
    // Both class writers share one signature, so they can be run from one table. The 4 tables of
    // the booklets are two spreads for each of two students; the 30 of the profiles are 15 a
    // student. Sizes are in half points: 20 is 10 pt and 24 is 12 pt.
    const struct {
        const char* kind;
        void (*write)(WordReportWriter&, const CardClass&, const QVector<StudentCard>&);
        int tables;
        QString firstSize;    // half points
        QString secondAdmNo;  // on the second student's first page
        QString lastLine;
    } cases[] = {
        {"booklets", writeClassBooklets, 4, QStringLiteral("20"), QStringLiteral("Adm. No: 502      House: "), QString()},
        {"profiles", writeClassProfiles, 30, QStringLiteral("24"), QStringLiteral("Admission No:502"),
         QStringLiteral("Result [Qualified / EIOP]: Qualified")},
    };
    for (const auto& c : cases) {
        WordReportWriter w;
        c.write(w, sampleClass(), cards);
        const qt::Docx d = qt::finish(w);
        const auto pages = pagesOf(d.body());
        ASSERT_EQ(pages.size(), 4) << c.kind;
        // Four pages need three breaks. A fourth would follow the last student and add an empty
        // page.
        EXPECT_EQ(pageBreaks(d.body()), 3) << c.kind;
        EXPECT_EQ(tables(d.body()).size(), c.tables) << c.kind;
        // The very first run is checked on its own, since comparing the two students with each
        // other would not notice if both had the wrong size.
        EXPECT_EQ(qt::attribute(qt::textRuns(d.body()).front(), QStringLiteral("w:rPr/w:sz")), c.firstSize) << c.kind;
        EXPECT_EQ(lastParagraphText(d.body()), c.lastLine) << c.kind;
        // The second student's two pages carry the very markup of the first's.
        EXPECT_EQ(formattingOf(pages[0] + pages[1]).toStdString(), formattingOf(pages[2] + pages[3]).toStdString())
            << c.kind;
        QString secondFirstPage;
        // Whole elements are read, tables included, because the admission number may stand inside
        // a nested cell.
        for (const QDomElement& e : pages[2]) secondFirstPage += qt::textOf(e);
        EXPECT_TRUE(secondFirstPage.contains(c.secondAdmNo)) << c.kind;
    }
}

namespace {

// Each instance has its own database. The class rows come with that database; only student rows
// are added here, and cards then takes the same two steps for every test: load the class, then
// build the cards.
struct LoadedClassFixture {
    qt::TestDatabase db;

    // A row in every student table but the one `lacking` names.
    void addStudent(const QString& cls, const char* name, int adm, int roll, const char* lacking = nullptr) {
        // The values are bound in the order of the columns named below. The remaining columns are
        // not set, so a test that needs a grade or mark updates the row afterwards.
        const QVariantList keys{QString::fromUtf8(name), cls, adm, roll};
        const QString cols = QStringLiteral("(StudentName, ClassSec, AdmNo, Roll)");
        QStringList tablesToFill{QStringLiteral("StudentProfile"), QStringLiteral("OriginalMarks"),
                                 QStringLiteral("ConvertedMarks"), QStringLiteral("Grades"),
                                 QStringLiteral("UpscaledGrades"), QStringLiteral("FinalGrade")};
        if (lacking) tablesToFill.removeAll(QString::fromUtf8(lacking));
        // A table name cannot be bound as a parameter, so it is joined into the statement while
        // the values stay bound.
        for (const QString& t : tablesToFill)
            db.db().exec(QStringLiteral("INSERT INTO ") + t + kSpace + cols + QStringLiteral(" VALUES (?, ?, ?, ?)"), keys);
    }
    quenlo::data::Result<ReportCards> cards(const char* cls, CardKind kind) {
        const auto loaded = loadSecondaryClass(db.db(), QString::fromUtf8(cls));
        // A failed load hands its reason on unchanged, so a caller sees one kind of result whether
        // loading or building the cards refused.
        if (!loaded) return quenlo::data::Result<ReportCards>::failure(loaded.reason());
        return reportCardsOf(*loaded, kind);
    }
};

}  // namespace

TEST(LoadedCards, UsedSlotsOnlyAndStudentsOfOneNameBothThere) {
    LoadedClassFixture f;
    // Slot 3 is marked unused with --, slot 7 is brought into use, and the second misc slot loses
    // its name.
    f.db.db().exec(QStringLiteral("UPDATE ClassDetails SET Subject3 = '--', Subject7 = 'Sanskrit', "
                                  "MiscSub2Name = '' WHERE ClassName = '6-A'"));
    // The student with roll 2 is inserted first, so the order expected below cannot come from the
    // order of insertion.
    f.addStudent(QStringLiteral("6-A"), "Asha Rani", 12, 2);
    f.addStudent(QStringLiteral("6-A"), "Asha Rani", 11, 1);
    f.db.db().exec(QStringLiteral("UPDATE Grades SET Sub7Overall = 'A1' WHERE AdmNo = 11"));
    f.db.db().exec(QStringLiteral("UPDATE FinalGrade SET MiscSub1T1 = 84.5, MiscSub1T2 = 85.5, LS1DI = 'Calm.' "
                                  "WHERE AdmNo = 11"));
    const auto loaded = f.cards("6-A", CardKind::Booklet);
    ASSERT_TRUE(loaded.ok()) << loaded.reason().toStdString();
    ASSERT_EQ(loaded->cards.size(), 2);
    EXPECT_EQ(loaded->cards[0].student.admNo, QStringLiteral("11"));
    EXPECT_EQ(loaded->cards[1].student.admNo, QStringLiteral("12"));
    const StudentCard& first = loaded->cards[0];
    QStringList names;
    for (const SubjectGrades& s : first.grades.subjects) names << s.name;
    EXPECT_EQ(names, (QStringList{QStringLiteral("Hindi"), QStringLiteral("English"), QStringLiteral("Soc. Sci."),
                                  QStringLiteral("Maths"), QStringLiteral("Sanskrit")}));
    // Sanskrit is stored in slot 7 but is fifth in the list, since unused slots are skipped. Its
    // grade must still come from Sub7Overall and not from the column matching its new position.
    EXPECT_EQ(first.grades.subjects[4].scopes[kScopeColumns - 1], QStringLiteral("A1"));
    ASSERT_EQ(first.misc.size(), 2) << "the unnamed second slot gets no row";
    // The next named slot moves up to index 1 once the unnamed one is dropped.
    EXPECT_EQ(first.misc[1].name, QStringLiteral("Music"));
    EXPECT_EQ(first.coScholastic.lifeSkills[0].indicator, QStringLiteral("Calm."));
    EXPECT_EQ(first.student.admissionNumber, 11);
    EXPECT_FALSE(loaded->cls.ninePoint[0].grade.isEmpty());
}

// The scale has a gap between 84 and 85 for fractional marks to fall into. 84.5 counts as 84 and
// gets A2, where rounding up to 85 would give A1; 85.5 lies within the A1 row either way.
TEST(LoadedCards, MiscMarksAreGradedOnTheirWholeMark) {
    quenlo::grades::GradeScale scale;
    scale.rows[0] = {85, 100, QStringLiteral("A1"), 10};
    scale.rows[1] = {0, 84, QStringLiteral("A2"), 9};
    // Unused rows run from -1 to -1, so no mark of zero or more can match them.
    for (size_t i = 2; i < scale.rows.size(); ++i) scale.rows[i] = {-1, -1, QStringLiteral("E2"), 0};
    EXPECT_EQ(miscGrade(84.5, scale), QStringLiteral("A2"));
    EXPECT_EQ(miscGrade(85.5, scale), QStringLiteral("A1"));
    EXPECT_EQ(miscGrade(QStringLiteral(""), scale), QStringLiteral("A2")) << "an empty mark is 0";
    // A missing value is not the same as an empty one: null stays null, while the empty string
    // above is graded as 0.
    EXPECT_TRUE(miscGrade(QVariant(), scale).isNull());
    EXPECT_EQ(miscGrade(140, scale), QString()) << "above the scale: empty, never --";
}

// A kind that does not suit the class is refused with that kind's notice, even when all rows are
// there. Otherwise the booklet needs FinalGrade and Grades but not UpscaledGrades, and the profile
// needs UpscaledGrades but not Grades. The message names the student and the table.
TEST(LoadedCards, RefusalsSayWhy) {
    const QString meera = QStringLiteral("Meera");
    // Kiran has every row, Meera all but the one named; no reason: the class is printed.
    const struct {
        const char* cls;
        CardKind kind;
        const char* lacking;
        QString reason;
    } cases[] = {
        {"9-A", CardKind::Booklet, nullptr, bookletClassNotice().text},
        {"6-A", CardKind::Profile, nullptr, profileClassNotice().text},
        {"6-A", CardKind::Booklet, "FinalGrade", missingRowText(meera, QStringLiteral("FinalGrade"))},
        {"6-A", CardKind::Booklet, "Grades", missingRowText(meera, QStringLiteral("Grades"))},
        {"6-A", CardKind::Booklet, "UpscaledGrades", QString()},
        {"9-A", CardKind::Profile, "UpscaledGrades", missingRowText(meera, QStringLiteral("UpscaledGrades"))},
        {"9-A", CardKind::Profile, "Grades", QString()},
        {"9-A", CardKind::Profile, nullptr, QString()},
    };
    for (const auto& c : cases) {
        // A new fixture for each case starts from an empty set of students, so rows from an
        // earlier case cannot supply the one left out.
        LoadedClassFixture f;
        f.addStudent(QString::fromUtf8(c.cls), "Kiran", 31, 1);
        f.addStudent(QString::fromUtf8(c.cls), "Meera", 32, 2, c.lacking);
        const auto loaded = f.cards(c.cls, c.kind);
        // lacking may be null, and appending a null pointer to a std::string is undefined, hence
        // the substitute word.
        const std::string what = std::string(c.cls) + " lacking " + (c.lacking ? c.lacking : "nothing");
        EXPECT_EQ(loaded.reason(), c.reason) << what;
        // The cards are read only after ok(). A refusal gives no cards at all, not even Kiran's,
        // and success gives both. The expected count depends on isNull, so a case that should
        // succeed must hold QString() and not an empty literal.
        EXPECT_EQ(loaded.ok() ? loaded->cards.size() : 0, c.reason.isNull() ? 2 : 0) << what;
    }
}
