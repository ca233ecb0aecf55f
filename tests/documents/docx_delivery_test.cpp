// How a finished document leaves the program: the package, the sinks, the file's name and folder.
#include "documents/docx_probe.h"
#include "documents/document_sink.h"
#include "documents/docx_package.h"
#include "documents/docx_writer.h"
#include "documents/printout_frame.h"
#include "documents/word_report_writer.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <zip.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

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
        // Marks that would show the name reversed, or in another order, go.
        {"Report Card - \u202Efdp.exe", "Report Card - fdp.exe"},
        {"\u202AA\u202Bs\u202Ch\u202Da \u2066Rani\u2067\u2068\u2069 \u200E\u200F\u061CDevi", "Asha Rani Devi"},
    };
    for (const auto& c : cases) EXPECT_EQ(safeDocumentName(QString::fromUtf8(c.name)), QString::fromUtf8(c.safe)) << c.name;
}

// The file system takes 255 bytes for a name; a Devanagari letter is three.
TEST(DocumentName, ALongNameIsCutAtAWholeCharacterWithinWhatTheFileSystemTakes) {
    const QString extension = QLatin1String(kDocumentExtension);
    const struct {
        QString name;
        QString whole;  // what the cut name is made of
    } cases[] = {
        {QStringLiteral("Report Card - ") + QString(300, QChar(0x0915)), QString(QChar(0x0915))},  // क
        {QStringLiteral("Report Card - ") + QString(300, u'x'), QStringLiteral("x")},
        // A consonant with its vowel sign is one character to a reader: never split.
        {QStringLiteral("Report Card - ") + QString::fromUtf8("\u0915\u093F").repeated(150),
         QString::fromUtf8("\u0915\u093F")},
        {QStringLiteral("Report Card - ") + QString::fromUtf8("\U0001F600").repeated(100),
         QString::fromUtf8("\U0001F600")},
    };
    for (const auto& c : cases) {
        const QString safe = safeDocumentName(c.name);
        const qsizetype bytes = (safe + extension).toUtf8().size();
        EXPECT_LE(bytes, 255) << qPrintable(safe);
        EXPECT_GT(bytes, 255 - c.whole.toUtf8().size()) << "cut no further than needed";
        const QString kept = safe.mid(14);
        EXPECT_EQ(kept, c.whole.repeated(kept.size() / c.whole.size())) << qPrintable(safe);
    }

    // And the desktop's sink can write it.
    WordReportWriter w;
    w.startDocument();
    FinishedDocument doc{safeDocumentName(cases[0].name) + extension, QByteArrayLiteral("PK"), nullptr};
    const DeliveryResult saved = DesktopDocumentSink::save(doc);
    ASSERT_TRUE(saved.ok) << saved.reason.toStdString();
    EXPECT_EQ(QFileInfo(saved.filePath).fileName(), doc.fileName);
    QFile::remove(saved.filePath);
    QDir().rmdir(QFileInfo(saved.filePath).absolutePath());
}

namespace {

// The system's temporary folder pointed at a folder of the test's own for its length.
class ScopedTempFolder {
public:
    ScopedTempFolder() : previous_(qgetenv("TMPDIR")) { qputenv("TMPDIR", QFile::encodeName(folder_.path())); }
    ~ScopedTempFolder() {
        if (previous_.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", previous_);
    }
    QString path() const { return folder_.path(); }
    // Every file and folder under it, by its path below it.
    QStringList entries() const {
        QStringList out;
        QDirIterator it(folder_.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) out << QDir(folder_.path()).relativeFilePath(it.next());
        out.sort();
        return out;
    }

private:
    QTemporaryDir folder_;
    QByteArray previous_;
};

bool hasLoneSurrogate(const QString& s) {
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate())
            ++i;
        else if (s[i].isSurrogate())
            return true;
    }
    return false;
}

}  // namespace

// Whatever the script, the name with its extension is at most 255 bytes of
// UTF-8, cut at the last whole character that fits, and the desktop's sink
// writes the file. Qt's grapheme finder puts a boundary between the halves of
// a character beyond U+FFFF that follows a Devanagari letter: counted piece by
// piece, each half passed for one byte.
TEST(DocumentName, NamesOfEveryScriptAreCutWithinWhatTheFileSystemTakesAndSaved) {
    const QString ka(QChar(0x0915)), kaI = QString::fromUtf8("\u0915\u093F"),
                  ksha = QString::fromUtf8("\u0915\u094D\u0937"), smile = QString::fromUtf8("\U0001F600"),
                  family = QString::fromUtf8("\U0001F468\u200D\U0001F469\u200D\U0001F467"),
                  card = QStringLiteral("Report Card - ");
    const struct {
        const char* what;
        QString name;
        QString cut;  // null where Qt's graphemes decide it
    } cases[] = {
        {"Latin of 300 letters", card + QString(300, u'x'), card + QString(236, u'x')},
        {"Devanagari of 300 letters", card + ka.repeated(300), card + ka.repeated(78)},
        {"letters with vowel signs", card + kaI.repeated(150), card + kaI.repeated(39)},
        {"conjuncts", card + ksha.repeated(100), QString()},
        {"an emoji at the cut after Devanagari", ka.repeated(83) + smile + ka.repeated(5), ka.repeated(83)},
        {"Devanagari and emoji in turn", (ka + smile).repeated(40), (ka + smile).repeated(35) + ka},
        {"an emoji at the cut after Latin", QString(249, u'x') + smile + QStringLiteral("xx"), QString(249, u'x')},
        {"an emoji of several characters at the cut", QString(240, u'x') + family + QString(10, u'x'),
         QString(240, u'x')},
        {"only emoji", smile.repeated(100), smile.repeated(62)},
        {"a short name", card + ka.repeated(5) + smile, card + ka.repeated(5) + smile},
    };
    const QString extension = QLatin1String(kDocumentExtension);
    ScopedTempFolder temp;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString safe = safeDocumentName(c.name);
        EXPECT_LE((safe + extension).toUtf8().size(), 255);
        EXPECT_FALSE(hasLoneSurrogate(safe));
        EXPECT_TRUE(c.name.startsWith(safe));
        if (!c.cut.isNull()) EXPECT_EQ(safe, c.cut);
        const FinishedDocument doc{safe + extension, QByteArrayLiteral("PK"), nullptr};
        const DeliveryResult saved = DesktopDocumentSink::save(doc);
        EXPECT_TRUE(saved.ok) << saved.reason.toStdString();
        if (!saved.ok) continue;
        EXPECT_EQ(QFileInfo(saved.filePath).fileName(), doc.fileName);
        QFile file(saved.filePath);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), doc.bytes);
    }
}

namespace {

// How a child process that saves `doc` with writes above `fileLimit` bytes refused ended:
// the signal that ended it, or its exit code.
struct ChildEnd {
    int signal = 0;
    int exitCode = -1;
};

ChildEnd saveInChild(const FinishedDocument& doc, rlim_t fileLimit, bool killedByTheLimit) {
    const pid_t pid = fork();
    if (pid == 0) {
        // A file grown past the limit ends the process in its write, as a
        // log-out or a power cut would; with the signal ignored the write fails instead.
        const rlimit limit{fileLimit, fileLimit}, noCore{0, 0};
        setrlimit(RLIMIT_FSIZE, &limit);
        setrlimit(RLIMIT_CORE, &noCore);
        signal(SIGXFSZ, killedByTheLimit ? SIG_DFL : SIG_IGN);
        _exit(DesktopDocumentSink::save(doc).ok ? 0 : 1);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid) return {};
    if (WIFSIGNALED(status)) return {WTERMSIG(status), -1};
    return {0, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

}  // namespace

// A document is written under another name and takes its own only when it is whole.
TEST(Delivery, AProcessEndedWhileItWritesLeavesNoFileUnderTheDocumentsName) {
    const FinishedDocument doc{QStringLiteral("Report Cards - 3-A.docx"), QByteArray(1 << 20, 'x'), nullptr};
    {
        ScopedTempFolder temp;
        const ChildEnd end = saveInChild(doc, 64 * 1024, true);
        ASSERT_EQ(end.signal, SIGXFSZ) << "the child ended in its write";
        for (const QString& entry : temp.entries())
            EXPECT_NE(QFileInfo(entry).fileName(), doc.fileName) << qPrintable(entry);
    }
    {
        ScopedTempFolder temp;
        const ChildEnd end = saveInChild(doc, 64 * 1024, false);
        EXPECT_EQ(end.exitCode, 1) << "the failed write is a failure";
        EXPECT_EQ(temp.entries(), QStringList()) << "nothing stays, no folder either";
    }
    // Written whole, it is there under its name and its owner's alone.
    ScopedTempFolder temp;
    ASSERT_EQ(saveInChild(doc, RLIM_INFINITY, true).exitCode, 0);
    const QStringList entries = temp.entries();
    ASSERT_EQ(entries.size(), 2) << qPrintable(entries.join(u' '));  // the folder and the document
    const QFileInfo saved(temp.path() + u'/' + entries.back());
    EXPECT_EQ(saved.fileName(), doc.fileName);
    EXPECT_EQ(saved.size(), doc.bytes.size());
    EXPECT_EQ(saved.permissions() & ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser),
              QFile::Permissions());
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

TEST(Delivery, AWriteThatFailsLeavesNoFolderBehind) {
    QTemporaryDir temp;
    const QByteArray previous = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temp.path()));
    // A name too long for the file system.
    FinishedDocument doc{QString(300, u'x') + QStringLiteral(".docx"), QByteArrayLiteral("PK"), nullptr};
    const DeliveryResult saved = DesktopDocumentSink::save(doc);
    const QStringList left = QDir(temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    if (previous.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", previous);
    EXPECT_FALSE(saved.ok);
    EXPECT_EQ(left, QStringList()) << "no private folder stays";
}

// Hostile text where a school types it: every part of the package stays
// well-formed, the properties and the file name included.
TEST(Delivery, CharactersXmlForbidsInTheSchoolNameAndTheTitleLeaveEveryPartWellFormed) {
    auto sink = std::make_shared<RecordingDocumentSink>();
    ScopedDocumentSink scope(sink);
    const QString hostile = QStringLiteral("A&B <School>\u0001 \"Quotes\" ") + QChar(0xFFFF) + QChar(0xD800) +
                            QStringLiteral(" end") + QChar(0xDC00);
    SchoolInfo school;
    school.name = hostile;
    school.address1 = school.address2 = school.address3 = hostile;
    WordReportWriter w;
    w.startDocument();
    schoolHeader(w, school, hostile);
    const DeliveryResult r = deliverDocument(w, QStringLiteral("Report Card - ") + hostile);
    ASSERT_TRUE(r.ok);
    ASSERT_EQ(sink->documents.size(), 1u);
    const FinishedDocument& doc = sink->documents.front();
    EXPECT_EQ(qt::packageFaults(doc.bytes).join(u'\n').toStdString(), "");
    qt::expectValid(doc.bytes, QStringLiteral("hostile"));
    const auto docx = qt::readDocx(doc.bytes);
    ASSERT_TRUE(docx);
    QDomDocument core;
    ASSERT_TRUE(core.setContent(docx->parts.value(QStringLiteral("docProps/core.xml")), true));
    const QString clean = QStringLiteral("A&B <School> \"Quotes\"  end");
    EXPECT_EQ(core.documentElement().firstChildElement(QStringLiteral("title")).text(),
              QStringLiteral("Report Card - ") + clean);
    EXPECT_EQ(core.documentElement().firstChildElement(QStringLiteral("creator")).text(), clean);
    EXPECT_FALSE(doc.fileName.contains(QChar(0xFFFF)));
}

namespace {

// A good package of one paragraph, as parts to break.
QMap<QString, QByteArray> goodParts() {
    WordReportWriter w;
    w.startDocument();
    w.setDocumentAuthor(QStringLiteral("Sunrise School"));
    w.typeText(QStringLiteral("hello"));
    const auto bytes = docxBytes(*w.document());
    return bytes ? qt::readParts(*bytes).value_or(QMap<QString, QByteArray>()) : QMap<QString, QByteArray>();
}

QByteArray packed(const QMap<QString, QByteArray>& parts) {
    std::vector<PackagePart> list;
    for (auto it = parts.cbegin(); it != parts.cend(); ++it) list.push_back({it.key(), it.value()});
    return zipPackage(list).value_or(QByteArray());
}

}  // namespace

TEST(PackageCheck, FindsEachFaultAWordProcessorRefuses) {
    const QMap<QString, QByteArray> good = goodParts();
    ASSERT_TRUE(good.contains(QStringLiteral("docProps/core.xml")));
    EXPECT_EQ(qt::packageFaults(packed(good)).join(u'\n').toStdString(), "");
    using Edit = std::function<void(QMap<QString, QByteArray>&)>;
    auto replace = [](const char* part, const QByteArray& from, const QByteArray& to) -> Edit {
        return [=](QMap<QString, QByteArray>& parts) {
            QByteArray& bytes = parts[QLatin1String(part)];
            ASSERT_TRUE(bytes.contains(from)) << part << ": " << from.constData();
            bytes.replace(from, to);
        };
    };
    const struct {
        const char* what;
        Edit edit;
        const char* found;  // the fault names it
    } cases[] = {
        {"a part that is not well-formed", replace("word/document.xml", "</w:body>", "</w:bdy>"),
         "word/document.xml: not well-formed"},
        {"a control character in the core properties", replace("docProps/core.xml", "Sunrise", "Sun\x01rise"),
         "docProps/core.xml: the control character U+0001"},
        {"a relationship to a missing part",
         replace("word/_rels/document.xml.rels", "Target=\"styles.xml\"", "Target=\"style.xml\""),
         "the relationship rIdStyles points at style.xml"},
        {"a part that the content types do not cover",
         [](QMap<QString, QByteArray>& parts) {
             parts.insert(QStringLiteral("word/media/image1.png"), QByteArrayLiteral("PNG"));
         },
         "word/media/image1.png: not covered"},
        // What a parser may let through is found in the bytes.
        {"U+FFFF in the core properties", replace("docProps/core.xml", "Sunrise", "Sun\xEF\xBF\xBFrise"),
         "docProps/core.xml: the non-character U+FFFF"},
        {"a lone surrogate in the body", replace("word/document.xml", "hello", "hel\xED\xA0\x80lo"),
         "word/document.xml: the lone surrogate U+D800"},
        {"a reference to a forbidden character", replace("word/document.xml", "hello", "hel&#x1;lo"),
         "word/document.xml: a reference to U+0001"},
        {"core properties the package does not name",
         replace("_rels/.rels", "Target=\"docProps/core.xml\"", "Target=\"word/styles.xml\""),
         "docProps/core.xml: not named by _rels/.rels"},
    };
    for (const auto& c : cases) {
        QMap<QString, QByteArray> parts = good;
        c.edit(parts);
        const QStringList faults = qt::packageFaults(packed(parts));
        EXPECT_TRUE(faults.join(u'\n').contains(QLatin1String(c.found))) << c.what << ":\n"
                                                                         << faults.join(u'\n').toStdString();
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
        {QStringLiteral("whole slices.xml"), QByteArray(1 << 20, 'x')},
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
