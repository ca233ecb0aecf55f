// How a finished document leaves the program: the package, the sinks, the file's name and folder.
#include "documents/docx_probe.h"
#include "documents/document_sink.h"
#include "documents/word_report_writer.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace qt = quenlo::testing;
using namespace quenlo::documents;

TEST(DocumentName, KeepsWhatFileSystemsTakeAndDropsTheRest) {
    const struct {
        const char* name;
        const char* safe;
    } cases[] = {
        {"Report Card - Asha Rani", "Report Card - Asha Rani"},
        {"Class Register - 10-B", "Class Register - 10-B"},
        {"Student Profile - ../../etc/passwd", "Student Profile - .. .. etc passwd"},
        {"a\\b:c*d?e\"f<g>h|i", "a b c d e f g h i"},
        {"tab\there\nline", "tab here line"},
        {"trailing dots...", "trailing dots"},
        {"...", "Document"},
        {"", "Document"},
    };
    for (const auto& c : cases) EXPECT_EQ(safeDocumentName(QString::fromUtf8(c.name)), QString::fromUtf8(c.safe)) << c.name;
    EXPECT_EQ(safeDocumentName(QString(300, u'x')).size(), 120);
}

TEST(Delivery, TheSinkReceivesTheFinishedPackageUnderTheDocumentsName) {
    auto sink = std::make_shared<RecordingDocumentSink>();
    ScopedDocumentSink scope(sink);
    WordReportWriter w;
    w.startDocument();
    w.typeText(QStringLiteral("hello"));
    const DeliveryResult r = deliverDocument(w, QStringLiteral("Student Profile - A/B"));
    EXPECT_TRUE(r.ok);
    EXPECT_FALSE(w.hasDocument());
    ASSERT_EQ(sink->documents.size(), 1u);
    const FinishedDocument& doc = sink->documents.front();
    EXPECT_EQ(doc.fileName, QStringLiteral("Student Profile - A B.docx"));
    ASSERT_TRUE(doc.model);
    qt::expectValid(doc.bytes);
    const auto docx = qt::readDocx(doc.bytes);
    ASSERT_TRUE(docx);
    for (const char* part : {"[Content_Types].xml", "_rels/.rels", "word/document.xml", "word/_rels/document.xml.rels",
                             "word/styles.xml"})
        EXPECT_TRUE(docx->parts.contains(QLatin1String(part))) << part;
    EXPECT_TRUE(docx->parts.value(QStringLiteral("word/styles.xml")).contains("w:styleId=\"TableGrid\""));
    EXPECT_EQ(qt::paragraphTexts(docx->body()), QStringList{QStringLiteral("hello")});
}

TEST(Delivery, ADocumentThatCannotBeWrittenIsAFailure) {
    auto sink = std::make_shared<RecordingDocumentSink>();
    ScopedDocumentSink scope(sink);
    WordReportWriter never;
    EXPECT_FALSE(deliverDocument(never, QStringLiteral("x")).ok);  // never started
    sink->refuse = true;
    WordReportWriter w;
    w.startDocument();
    EXPECT_FALSE(deliverDocument(w, QStringLiteral("x")).ok);
    EXPECT_TRUE(sink->documents.empty());
}

TEST(Delivery, UnderTestNothingIsOpenedWithoutASinkOfTheTests) {
    WordReportWriter w;
    w.startDocument();
    EXPECT_FALSE(deliverDocument(w, QStringLiteral("x")).ok);
}

TEST(Delivery, TheDesktopSinkWritesIntoANewPrivateFolder) {
    WordReportWriter w;
    w.startDocument();
    FinishedDocument doc{QStringLiteral("Report Card - Asha.docx"), QByteArrayLiteral("PK"), nullptr};
    const DeliveryResult first = DesktopDocumentSink::save(doc);
    const DeliveryResult second = DesktopDocumentSink::save(doc);
    ASSERT_TRUE(first.ok);
    ASSERT_TRUE(second.ok);
    const QFileInfo file(first.filePath), folder(QFileInfo(first.filePath).absolutePath());
    EXPECT_EQ(file.fileName(), QStringLiteral("Report Card - Asha.docx"));
    EXPECT_NE(folder.absoluteFilePath(), QFileInfo(second.filePath).absolutePath());
    const QFile::Permissions others =
        QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther | QFile::ExeGroup | QFile::ExeOther;
    EXPECT_EQ(folder.permissions() & others, QFile::Permissions());
    EXPECT_EQ(file.permissions() & others, QFile::Permissions()) << "the document is its owner's alone";
    for (const QString& p : {first.filePath, second.filePath}) {
        QFile::remove(p);
        QDir().rmdir(QFileInfo(p).absolutePath());
    }
}
