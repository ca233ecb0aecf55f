// How long the profiles of a class of 60 take, from the open rows to the written .docx.
#include "benchmark_school.h"
#include "data/student_table_set.h"
#include "documents/document_sink.h"
#include "documents/printout_frame.h"
#include "documents/school_row.h"
#include "students/student_profile_printouts.h"
#include "students/student_rows.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace quenlo;

namespace {

// Writes each document over the last one in a folder of its own.
class FileSink : public documents::DocumentSink {
public:
    explicit FileSink(QString path) : path_(std::move(path)) {}
    documents::DeliveryResult receive(const documents::FinishedDocument& d) override {
        QFile f(path_);
        const bool ok = f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(d.bytes) == d.bytes.size();
        bytes = d.bytes.size();
        return {ok, path_, QString()};
    }
    qint64 bytes = 0;

private:
    QString path_;
};

// A school with one class of 60 students, each with a photo; made once.
struct ProfilesOf60 {
    QTemporaryDir dir;
    data::DataControl rows, settings;
    ProfilesOf60() {
        benchmarks::openDeliveredSchool(dir.path());
        data::StudentTableSet set;
        set.openSchool();
        QImage photo(240, 320, QImage::Format_RGB32);
        for (int i = 1; i <= 60; ++i) {
            set.add(QStringLiteral("Student %1").arg(i), QStringLiteral("7-A"), QString::number(1000 + i),
                    QString::number(i));
            photo.fill(QColor::fromHsv(i * 5, 120, 200));
            photo.save(paths::studentPhotoFile(1000 + i), "JPEG", 85);
        }
        data::Database::shared().exec(
            QStringLiteral("UPDATE StudentProfile SET Sex = 'Girl', DOB = '05-03-2010', House = 'Red', "
                           "MotherName = 'Mother', FatherName = 'Father', Mobile = '9800000000', "
                           "Address = 'Main Road' || char(13) || 'Town', Height = '140', Weight = '35'"));
        data::openClassRows(rows, QStringLiteral("StudentProfile"), QStringLiteral("7-A"));
        settings.setRecordSource(QStringLiteral("Settings"));
        settings.refresh();
    }
};

void ClassProfilesOf60ToDocx(benchmark::State& state) {
    static ProfilesOf60 school;
    paths::setApplicationFolder(school.dir.path());
    auto sink = std::make_shared<FileSink>(school.dir.filePath(QStringLiteral("profiles.docx")));
    documents::ScopedDocumentSink scope(sink);
    const documents::SchoolInfo info = documents::loadSchoolInfo(data::Database::shared());
    for (auto _ : state) {
        documents::WordReportWriter w;
        students::writeClassProfiles(w, students::loadClassStudents(school.rows), info);
        if (!documents::deliverDocument(w, students::classProfilesName(QStringLiteral("7-A"))).ok)
            state.SkipWithError("not printed");
    }
    state.counters["docx_bytes"] = double(sink->bytes);
}
BENCHMARK(ClassProfilesOf60ToDocx)->Unit(benchmark::kMillisecond);

}  // namespace
