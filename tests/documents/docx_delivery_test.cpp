// How a finished document leaves the program: the package, the sinks, the file's name and folder.
#include "documents/docx_probe.h"
#include "documents/document_sink.h"
#include "documents/docx_package.h"
#include "documents/word_report_writer.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <zip.h>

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

namespace {

// Every entry of the package read with its checksum checked, by name.
std::optional<QMap<QString, QByteArray>> unpacked(const QByteArray& package) {
    zip_error_t ze;
    zip_error_init(&ze);
    zip_source_t* src = zip_source_buffer_create(package.constData(), zip_uint64_t(package.size()), 0, &ze);
    zip_t* za = src ? zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &ze) : nullptr;
    if (!za) {
        if (src) zip_source_free(src);
        return std::nullopt;
    }
    QMap<QString, QByteArray> parts;
    bool ok = true;
    for (zip_int64_t i = 0; ok && i < zip_get_num_entries(za, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(za, zip_uint64_t(i), 0, &st);
        zip_file_t* f = zip_fopen_index(za, zip_uint64_t(i), 0);
        QByteArray data(qsizetype(st.size) + 1, '\0');  // one more: a longer entry shows
        const zip_int64_t read = f ? zip_fread(f, data.data(), zip_uint64_t(data.size())) : -1;
        if (f) zip_fclose(f);
        ok = read == zip_int64_t(st.size);
        data.truncate(qsizetype(st.size));
        parts.insert(QString::fromUtf8(st.name), data);
    }
    zip_close(za);
    if (!ok) return std::nullopt;
    return parts;
}

}  // namespace

// A class's markup runs to megabytes and is packed in slices: it must come
// back whole, byte for byte, wherever the slices meet, and the same package
// must come out each time.
TEST(Package, PartsOfAnySizeComeBackWholeAndTheSamePackageEachTime) {
    QByteArray markup;
    for (int i = 0; markup.size() < 3 * (1 << 20) + 12345; ++i)
        markup += "<w:p><w:r><w:t>" + QByteArray::number(i * 7919 % 100003) + " Asha Rani</w:t></w:r></w:p>";
    QByteArray noise(70000, '\0');
    quint32 seed = 12345;
    for (char& c : noise) c = char((seed = seed * 1103515245u + 12345u) >> 24);
    const std::vector<PackagePart> parts{
        {QStringLiteral("word/document.xml"), markup},
        {QStringLiteral("empty.xml"), QByteArray()},
        {QStringLiteral("word/media/image1.jpeg"), noise, false},
        {QStringLiteral("exactly one slice.xml"), QByteArray(1 << 20, 'x')},
    };
    const auto package = zipPackage(parts);
    ASSERT_TRUE(package);
    EXPECT_LT(package->size(), markup.size() / 3);
    const auto back = unpacked(*package);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->size(), qsizetype(parts.size()));
    for (const PackagePart& part : parts) EXPECT_TRUE(back->value(part.name) == part.bytes) << qPrintable(part.name);
    EXPECT_EQ(zipPackage(parts), package);
}

TEST(Package, ALargeDocumentValidatesAndReadsBack) {
    WordReportWriter w;
    w.startDocument();
    const int paragraphs = 30000;  // some 3 MB of markup: several slices
    for (int i = 1; i <= paragraphs; ++i) {
        w.typeText(QStringLiteral("Line %1 of the class list").arg(i));
        if (i < paragraphs) w.typeText(QStringLiteral("\n"));
    }
    const qt::Docx docx = qt::finish(w);
    EXPECT_GT(docx.parts.value(QStringLiteral("word/document.xml")).size(), 2 << 20);
    const QStringList texts = qt::paragraphTexts(docx.body());
    ASSERT_EQ(texts.size(), paragraphs);
    EXPECT_EQ(texts.front(), QStringLiteral("Line 1 of the class list"));
    EXPECT_EQ(texts.back(), QStringLiteral("Line 30000 of the class list"));
}
