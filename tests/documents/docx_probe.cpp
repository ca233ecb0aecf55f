#include "documents/docx_probe.h"

#include "documents/docx_writer.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <zip.h>

namespace quenlo::testing {

QDomElement Docx::body() const { return document.documentElement().firstChildElement(QStringLiteral("w:body")); }

std::optional<Docx> readDocx(const QByteArray& bytes) {
    zip_error_t ze;
    zip_error_init(&ze);
    zip_source_t* src = zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &ze);
    zip_t* za = src ? zip_open_from_source(src, ZIP_RDONLY, &ze) : nullptr;
    if (!za) {
        if (src) zip_source_free(src);
        return std::nullopt;
    }
    Docx docx;
    for (zip_int64_t i = 0; i < zip_get_num_entries(za, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(za, zip_uint64_t(i), 0, &st);
        zip_file_t* f = zip_fopen_index(za, zip_uint64_t(i), 0);
        QByteArray data(qsizetype(st.size), '\0');
        if (f) {
            zip_fread(f, data.data(), st.size);
            zip_fclose(f);
        }
        docx.parts.insert(QString::fromUtf8(st.name), data);
    }
    zip_close(za);
    if (!docx.document.setContent(docx.parts.value(QStringLiteral("word/document.xml")))) return std::nullopt;
    return docx;
}

Validation validateDocx(const QByteArray& bytes, const QString& name) {
    Validation v;
    const QString configured = qEnvironmentVariable("QUENLO_VALIDATE_DOCX");
    const QString tool = configured.isEmpty() ? QStringLiteral(QUENLO_VALIDATE_DOCX) : configured;
    if (!QFile::exists(tool)) {
        v.output = QStringLiteral("the document validator is missing: ") + tool;
        return v;
    }
    QTemporaryDir dir;
    const QString file = dir.filePath(name + QStringLiteral(".docx"));
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) {
        v.output = QStringLiteral("the document could not be written for the validator: ") + file;
        return v;
    }
    out.close();
    QProcess p;
    p.start(QStringLiteral("bash"), {tool, file});
    if (!p.waitForFinished(120000)) {
        v.output = QStringLiteral("the document validator did not finish: ") + tool;
        return v;
    }
    v.ran = true;
    v.output = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
    v.valid = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    return v;
}

void expectValid(const QByteArray& bytes, const QString& name) {
    const Validation v = validateDocx(bytes, name);
    ASSERT_TRUE(v.ran) << v.output.toStdString();
    EXPECT_TRUE(v.valid) << v.output.toStdString();
}

void keepForLooking(const QByteArray& bytes, const QString& fileName) {
    const QString folder = qEnvironmentVariable("QUENLO_DOCX_OUT");
    if (folder.isEmpty()) return;
    QFile out(folder + u'/' + fileName);
    if (out.open(QIODevice::WriteOnly)) out.write(bytes);
}

namespace {
// Named for the test that made it.
void keepUnderTestName(const QByteArray& bytes) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    if (!info) return;
    static int count = 0;
    keepForLooking(bytes, QStringLiteral("%1.%2-%3.docx")
                              .arg(QString::fromUtf8(info->test_suite_name()), QString::fromUtf8(info->name()))
                              .arg(++count));
}
}  // namespace

Docx finish(const documents::Document& doc) {
    QString why;
    const auto bytes = documents::docxBytes(doc, &why);
    if (!bytes) {
        ADD_FAILURE() << "no package: " << why.toStdString();
        return {};
    }
    expectValid(*bytes);
    keepUnderTestName(*bytes);
    auto docx = readDocx(*bytes);
    if (!docx) {
        ADD_FAILURE() << "the package cannot be read back";
        return {};
    }
    return *docx;
}

Docx finish(const documents::WordReportWriter& w) {
    if (!w.document()) {
        ADD_FAILURE() << "no document";
        return {};
    }
    return finish(*w.document());
}

QList<QDomElement> children(const QDomElement& parent, const QString& tag) {
    QList<QDomElement> out;
    for (QDomElement e = parent.firstChildElement(tag); !e.isNull(); e = e.nextSiblingElement(tag)) out << e;
    return out;
}

QList<QDomElement> descendants(const QDomElement& parent, const QString& tag) {
    QList<QDomElement> out;
    const QDomNodeList list = parent.elementsByTagName(tag);
    for (int i = 0; i < list.size(); ++i) out << list.at(i).toElement();
    return out;
}

QString textOf(const QDomElement& element) {
    QString s;
    QList<QDomElement> runs = descendants(element, QStringLiteral("w:r"));
    if (element.tagName() == QLatin1String("w:r")) runs.prepend(element);
    for (const QDomElement& r : runs) {
        for (QDomElement c = r.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
            if (c.tagName() == QLatin1String("w:t")) s += c.text();
            if (c.tagName() == QLatin1String("w:tab")) s += u'\t';
        }
    }
    return s;
}

QStringList paragraphTexts(const QDomElement& container) {
    QStringList out;
    for (const QDomElement& p : children(container, QStringLiteral("w:p"))) out << textOf(p);
    return out;
}

QDomElement cellOf(const QDomElement& table, int row, int column) {
    const auto rows = children(table, QStringLiteral("w:tr"));
    if (row < 1 || row > rows.size()) return {};
    const auto cells = children(rows[row - 1], QStringLiteral("w:tc"));
    if (column < 1 || column > cells.size()) return {};
    return cells[column - 1];
}

QDomElement child(const QDomElement& parent, const QString& path) {
    QDomElement e = parent;
    for (const QString& step : path.split(u'/')) {
        if (e.isNull()) break;
        e = e.firstChildElement(step);
    }
    return e;
}

QString attribute(const QDomElement& parent, const QString& path, const QString& name) {
    const QDomElement e = child(parent, path);
    return e.isNull() ? QString() : e.attribute(name);
}

bool isBold(const QDomElement& run) { return !child(run, QStringLiteral("w:rPr/w:b")).isNull(); }

QList<QDomElement> textRuns(const QDomElement& container) {
    QList<QDomElement> out;
    for (const QDomElement& r : descendants(container, QStringLiteral("w:r")))
        if (!r.firstChildElement(QStringLiteral("w:t")).isNull()) out << r;
    return out;
}

QList<QDomElement> tables(const QDomElement& container) { return children(container, QStringLiteral("w:tbl")); }
QList<QDomElement> rows(const QDomElement& table) { return children(table, QStringLiteral("w:tr")); }

QString cellText(const QDomElement& table, int row, int column) { return textOf(cellOf(table, row, column)); }

QStringList rowTexts(const QDomElement& table, int row) {
    QStringList out;
    for (const QDomElement& c : children(rows(table).value(row - 1), QStringLiteral("w:tc"))) out << textOf(c);
    return out;
}

QStringList gridWidths(const QDomElement& table) {
    QStringList out;
    for (const QDomElement& col : descendants(child(table, QStringLiteral("w:tblGrid")), QStringLiteral("w:gridCol")))
        out << col.attribute(QStringLiteral("w:w"));
    return out;
}

int pageBreaks(const QDomElement& container) {
    int n = 0;
    for (const QDomElement& br : descendants(container, QStringLiteral("w:br")))
        if (br.attribute(QStringLiteral("w:type")) == QLatin1String("page")) ++n;
    return n;
}

}  // namespace quenlo::testing
