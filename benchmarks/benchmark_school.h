#pragma once
// What the benchmarks share: the delivered database, made as the build makes
// it and opened as the program opens it, and a main under a Qt application.

#include "data/app_paths.h"
#include "data/app_settings.h"
#include "data/database.h"
#include "data/database_builder.h"
#include "data/school_schema.h"
#include "data/student_table_set.h"
#include "documents/document_sink.h"
#include "support/photo_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QColor>
#include <QImage>
#include <QThread>
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <malloc.h>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace quenlo::benchmarks {

// The delivered database at `file`, as the shared connection.
inline void openDeliveredDatabase(const QString& file) {
    data::DeliveredDatabaseOptions o{file, QStringLiteral(QUENLO_SCHEMA_DIR),
                                     QString::fromLatin1(settings::kDeliveredDatabasePassword), "a", "u", 1000};
    data::buildDeliveredDatabase(o);
    data::Database::configureShared(file, o.databasePassword);
}

// `folder` as the application folder, with its Database and Images folders
// and the delivered database in its place.
inline void openDeliveredSchool(const QString& folder) {
    paths::setApplicationFolder(folder);
    QDir(folder).mkpath(QStringLiteral("Database"));
    QDir(folder).mkpath(QStringLiteral("Images"));
    openDeliveredDatabase(paths::databaseFile());
}

// Students 1 to `count` of `classSec`, added as the entry screen adds them;
// student i has AdmNo `admNoBase` + i and roll i.
inline void addStudents(const QString& classSec, int count, int admNoBase = 0) {
    data::StudentTableSet set;
    set.openSchool();
    for (int i = 1; i <= count; ++i)
        set.add(QStringLiteral("Student %1").arg(i), classSec, QString::number(admNoBase + i), QString::number(i));
}

// The same students' rows written straight into every student table, in one transaction.
inline void insertStudentRows(const QString& classSec, int count, int admNoBase = 0) {
    data::Database& db = data::Database::shared();
    data::Transaction t(db);
    for (int roll = 1; roll <= count; ++roll)
        for (const QString& table : data::studentTables())
            db.exec("INSERT INTO " + data::quoteIdentifier(table) +
                        " (StudentName, ClassSec, AdmNo, Roll) VALUES (?, ?, ?, ?)",
                    {QStringLiteral("Student %1").arg(admNoBase + roll), classSec, admNoBase + roll, roll});
    t.commit();
}

// The photos a school may have: the small test photo of one colour, a
// scanned passport photo (600 x 800, about 110 kB), a phone photo (3000 x
// 4000, about 1.5 MB), the same stored 4000 x 3000 with the EXIF orientation
// tag 6 as phones store a portrait, and saved progressive, as many editors
// and messaging apps save it; all but the first photographic (gradients and
// grain). The next kinds are what an office also meets: progressive
// photos of 6000 x 8000, phone photos saved as BMP, scans saved as PNG, and
// progressive 3000 x 4000 with full colour resolution (4:4:4), as editors
// save at quality 90 and above. Then come classes of phone photos but for the
// first student's (the first six's where it says so), which is damaged or
// unusual (see oddPhoto); and last, phone photos that each carry 3.9 MB of
// extended XMP, and a class that mixes progressive 4:4:4 and 4:2:0, baseline
// and tagged photos; after them, three more classes whose first photo is odd.
enum class Photos {
    Test = 0, Scans = 1, Phone = 2, TaggedPhone = 3, Progressive = 4, LargeProgressive = 5, Bmp = 6, Png = 7,
    FullColourProgressive = 8, Stating20000 = 9, Stating40000 = 10, Comments1MB = 11, Comments60MB = 12,
    BaselineStating20000 = 13, BaselineStating40000 = 14, Stating12000 = 15, ThousandScans = 16,
    LongComments60MB = 17, SixLongComments60MB = 18, Restarts60MB = 19, StrayZeros60MB = 20, Tems60MB = 21,
    PngTexts = 22, PngChunkPastItsEnd = 23, SecondFrame = 24, SamplingOf5 = 25, Jpg0Marker = 26,
    LosslessFrame = 27, TwelveBits = 28, OrientationLong = 29, OrientationTwoShorts = 30,
    ExtendedXmpPhones = 31, Mixed = 32, ArithmeticStating12000 = 33, FlatStating12000 = 34, DamagedRestarts = 35
};

// Each photo kind of every class document as a benchmark argument: "photos:0" to "photos:4".
inline void withEveryPhotoKind(benchmark::internal::Benchmark* b) {
    b->ArgName("photos");
    for (Photos p : {Photos::Test, Photos::Scans, Photos::Phone, Photos::TaggedPhone, Photos::Progressive}) b->Arg(int(p));
}

// Those and the other kinds an office meets, "photos:5" to "photos:35", for one document.
inline void withOddPhotoKindsToo(benchmark::internal::Benchmark* b) {
    withEveryPhotoKind(b);
    for (int p = int(Photos::LargeProgressive); p <= int(Photos::DamagedRestarts); ++p) b->Arg(p);
}

// How many students of a class of phone photos have the odd one, the first ones.
inline int oddPhotos(Photos kind) {
    if (kind == Photos::SixLongComments60MB) return 6;
    return (kind >= Photos::Stating20000 && kind <= Photos::OrientationTwoShorts) || kind >= Photos::ArithmeticStating12000 ? 1 : 0;
}

// Whether a class's odd photo is printed (as a viewer shows it) rather than left out.
inline bool oddPhotoPrinted(Photos kind) {
    return kind == Photos::LongComments60MB || kind == Photos::SixLongComments60MB || kind == Photos::StrayZeros60MB ||
           kind == Photos::PngTexts || kind == Photos::OrientationLong || kind == Photos::OrientationTwoShorts ||
           kind == Photos::DamagedRestarts;
}

// The odd photos a clerk meets among a class's, each as one student's file:
// - a 1 KB header stating 20000 or 40000 pixels a side, progressive (9, 10)
//   or baseline, as a flipped bit in a phone photo's height makes it (13, 14);
// - a 1 KB progressive header stating 12000 x 12000, whose coefficients just
//   fit the decode budget (15), and that header with its first scan repeated
//   to 1,000 scans (16);
// - a scan behind 1 MB or 60 MB of empty comment segments (11, 12), or behind
//   1,000 comments of 60 KB (17; the first six students' in 18);
// - a scan behind 60 MB of restart markers (19) or TEM markers (21), or of
//   0xFF 0x00, which libjpeg passes over as stray bytes (20);
// - a PNG scan with 120 zTXt chunks of 8 MB of zeros each, as much as libpng
//   inflates (22), and a 17 kB
//   PNG whose text chunk after its data states 1,700,885,541 bytes (23);
// - what libjpeg refuses: a second frame (24), a sampling factor of 5 (25), a
//   JPG0 marker (26), a lossless frame (27), a precision of 12 bits (28);
// - a phone photo stored turned whose Orientation 6 is a LONG (29) or a SHORT
//   of count 2 (30);
// - a 405-byte arithmetic-coded progressive header stating 12000 x 12000
//   (33), and a 422 KB progressive one whose first scan codes each of its
//   3.4 million blocks in a bit, as a flat picture of that size is coded (34);
// - a 3648 x 2736 camera photo with a restart marker before each row of units
//   whose scan has 16 KB written over with 0xFF, which libjpeg decodes from
//   the next restart on (35).
inline QByteArray oddPhoto(Photos kind, const QImage& phone) {
    QImage flat(600, 800, QImage::Format_RGB32);
    flat.fill(QColor(90, 120, 150));
    const QByteArray scan = testing::jpegBytes(flat, 90);
    QImage small(30, 40, QImage::Format_RGB32);
    small.fill(QColor(120, 90, 60));
    const qsizetype sof = scan.indexOf(QByteArray("\xFF\xC0", 2));
    const auto patched = [&](qsizetype at, const QByteArray& bytes) { return QByteArray(scan).replace(at, bytes.size(), bytes); };
    switch (kind) {
    case Photos::Stating20000:
    case Photos::Stating40000:
    case Photos::BaselineStating20000:
    case Photos::BaselineStating40000: {
        const int side = kind == Photos::Stating20000 || kind == Photos::BaselineStating20000 ? 20000 : 40000;
        return testing::statingSize(testing::jpegBytes(small, 90, kind <= Photos::Stating40000), side, side);
    }
    case Photos::Stating12000: return testing::statingSize(testing::jpegBytes(small, 90, true), 12000, 12000);
    case Photos::ThousandScans:
        return testing::repeatingFirstScan(testing::statingSize(testing::jpegBytes(small, 90, true), 12000, 12000), 1000);
    case Photos::Comments1MB:
    case Photos::Comments60MB: {
        const qsizetype bytes = (kind == Photos::Comments1MB ? qsizetype(1) : qsizetype(60)) << 20;
        return testing::withSegments(scan, testing::commentSegments(int((bytes - scan.size()) / 4), 4));
    }
    case Photos::LongComments60MB:
    case Photos::SixLongComments60MB: return testing::withSegments(scan, testing::commentSegments(1000, 60 << 10));
    case Photos::Restarts60MB:
    case Photos::StrayZeros60MB:
    case Photos::Tems60MB: {
        QByteArray markers;
        for (int i = 0; i < 8; ++i) {
            markers += char(0xFF);
            markers += char(kind == Photos::Restarts60MB ? 0xD0 + i : kind == Photos::Tems60MB ? 0x01 : 0);
        }
        return testing::withSegments(scan, markers.repeated((qsizetype(60) << 20) / markers.size()));
    }
    case Photos::PngTexts: {
        QByteArray texts;
        const QByteArray text = testing::compressedTextChunk(7999000);
        for (int i = 0; i < 120; ++i) texts += text;
        return testing::withPngChunks(testing::imageBytes(flat, "PNG"), texts);
    }
    case Photos::PngChunkPastItsEnd: {
        QImage grainy = testing::cornersPicture({90, 90}, true);
        return testing::withPngChunks(testing::imageBytes(grainy, "PNG"), QByteArray("\x65\x61\x74\x25tEXtComment\0", 16), true);
    }
    case Photos::SecondFrame: {
        const qsizetype length = (quint8(scan[sof + 2]) << 8 | quint8(scan[sof + 3])) + 2;
        return QByteArray(scan).insert(sof + length, scan.mid(sof, length));
    }
    case Photos::SamplingOf5: return patched(sof + 11, QByteArray("\x52", 1));  // the first component's
    case Photos::Jpg0Marker: return QByteArray(scan).insert(sof, QByteArray("\xFF\xF0\x00\x04\x00\x00", 6));
    case Photos::LosslessFrame: return patched(sof + 1, QByteArray("\xC3", 1));
    case Photos::TwelveBits: return patched(sof + 4, QByteArray("\x0C", 1));
    case Photos::OrientationLong:
    case Photos::OrientationTwoShorts:
        return testing::withSegments(testing::jpegBytes(testing::storedUnder(phone, 6)),
                                     testing::exifSegment(6, false, testing::ExifDirectory::Ifd0,
                                                          kind == Photos::OrientationLong ? testing::ExifForm::Long
                                                                                          : testing::ExifForm::TwoShorts));
    case Photos::ArithmeticStating12000: return testing::statingSize(testing::arithmeticJpeg(small, true), 12000, 12000);
    case Photos::FlatStating12000: {
        // At a bit a block: the first scan's units of six blocks each.
        constexpr qsizetype kBlocks = 750 * 750 * 6;
        return testing::statingSize(testing::withLongFirstScan(testing::jpegBytes(small, 90, true), kBlocks / 8), 12000, 12000);
    }
    case Photos::DamagedRestarts:
        return testing::withFfRun(testing::restartJpeg(phone.scaled(3648, 2736, Qt::IgnoreAspectRatio, Qt::FastTransformation)), 16 << 10);
    default: return {};
    }
}

// Student `student`'s own photo of that kind, upright, as a school keeps it at 72 dpi.
inline QImage photoOf(Photos kind, int student) {
    if (kind == Photos::Test) {
        QImage photo(240, 320, QImage::Format_RGB32);
        photo.fill(QColor::fromHsv(student * 5, 120, 200));
        return photo;
    }
    const QSize size = kind == Photos::Scans || kind == Photos::Png ? QSize(600, 800)
                       : kind == Photos::LargeProgressive           ? QSize(6000, 8000)
                                                                    : QSize(3000, 4000);
    QImage photo(size, QImage::Format_RGB32);
    const int w = size.width(), h = size.height(), cell = w / 250;
    quint32 grain = quint32(student) * 2654435761u + 1;
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < w; ++x) {
            grain = grain * 1664525u + 1013904223u;
            const int n = int(grain >> 29);
            line[x] = qRgb((x / cell + student * 11 + n) & 255, (y / (cell + 1) + n) & 255, ((x + y) / (2 * cell + 3) + n) & 255);
        }
    }
    photo.setDotsPerMeterX(2835);
    photo.setDotsPerMeterY(2835);
    return photo;
}

// The photo kind each class's students have now, by their first AdmNo.
inline std::map<int, Photos>& photosInPlace() {
    static std::map<int, Photos> kinds;
    return kinds;
}

// Student `student`'s photo of the class kind `kind` saved as `file`, in its own file kind.
inline void savePhoto(Photos kind, int student, const QString& file) {
    if (student <= oddPhotos(kind)) {
        testing::writeFile(file, oddPhoto(kind, kind >= Photos::OrientationLong ? photoOf(Photos::Phone, student) : QImage()));
        return;
    }
    // A class of odd photos is one of phone photos besides; a mixed one takes four kinds in turn.
    static constexpr Photos kMixed[] = {Photos::FullColourProgressive, Photos::Progressive, Photos::Phone, Photos::TaggedPhone};
    if (oddPhotos(kind) > 0) kind = Photos::Phone;
    if (kind == Photos::Mixed) kind = kMixed[student % 4];
    const QImage photo = photoOf(kind == Photos::ExtendedXmpPhones ? Photos::Phone : kind, student);
    switch (kind) {
    case Photos::TaggedPhone: testing::writeFile(file, testing::taggedJpeg(photo, 6)); break;
    case Photos::Progressive:
    case Photos::LargeProgressive: testing::writeFile(file, testing::jpegBytes(photo, 90, true)); break;
    case Photos::FullColourProgressive: testing::writeFile(file, testing::fullColourJpeg(photo, 90, true)); break;
    case Photos::ExtendedXmpPhones:
        testing::writeFile(file, testing::withSegments(testing::jpegBytes(photo, 90), testing::extendedXmp(3900000)));
        break;
    case Photos::Bmp: photo.save(file, "BMP"); break;
    case Photos::Png: photo.save(file, "PNG"); break;
    default: photo.save(file, "JPEG", kind == Photos::Test ? 85 : 90);
    }
}

// A photo of its own for each of those students, in the Images folder; the
// large ones are made side by side.
inline void addStudentPhotos(int count, int admNoBase, Photos kind = Photos::Test) {
    std::atomic<int> next{1};
    auto work = [&] {
        for (int i; (i = next++) <= count;) savePhoto(kind, i, paths::studentPhotoFile(admNoBase + i));
    };
    std::vector<std::thread> threads;
    // On the cores the run has (taskset), each thread holding one large photo.
    for (int t = 1; kind != Photos::Test && t < QThread::idealThreadCount(); ++t) threads.emplace_back(work);
    work();
    for (std::thread& t : threads) t.join();
    // What the photos were made in goes back to the system: the peaks measured are the program's alone.
    malloc_trim(0);
    photosInPlace()[admNoBase] = kind;
}

// Gives those students photos of that kind unless they have them already.
inline void usePhotos(Photos kind, int count, int admNoBase) {
    const auto now = photosInPlace().find(admNoBase);
    if (now == photosInPlace().end() || now->second != kind) addStudentPhotos(count, admNoBase, kind);
}

// What a class document costs beyond the time: the first build of the
// process (as the first printout after the program starts) and the memory
// the builds take at their peak above what the process held before them,
// for each student printed.
class DocumentCosts {
public:
    // `what` and the photo kind name the document for its first build.
    DocumentCosts(benchmark::State& state, const char* what, int students)
        : state_(state), name_(std::string(what) + "/" + std::to_string(state.range(0))), students_(students) {
        resetPeak();
        start_ = residentKb("VmRSS:");
    }
    // Around each build.
    void built(double milliseconds) {
        static std::map<std::string, double> firsts;
        state_.counters["first_ms"] = firsts.try_emplace(name_, milliseconds).first->second;
    }
    ~DocumentCosts() {
        const qint64 peak = residentKb("VmHWM:");
        state_.counters["peak_kb_per_student"] = double(peak - start_) / students_;
        // The whole process at its peak, as the office's computer sees it.
        state_.counters["peak_mb"] = double(peak) / 1024;
        // The cores it ran on, which taskset may make fewer than the machine's.
        state_.counters["cores"] = QThread::idealThreadCount();
    }

private:
    static void resetPeak() {
        QFile clear(QStringLiteral("/proc/self/clear_refs"));
        if (clear.open(QIODevice::WriteOnly)) clear.write("5");
    }
    static qint64 residentKb(const char* field) {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly)) return 0;
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith(field)) return line.mid(qsizetype(qstrlen(field))).trimmed().split(' ').value(0).toLongLong();
        return 0;
    }
    benchmark::State& state_;
    std::string name_;
    int students_;
    qint64 start_ = 0;
};

// Times one build for DocumentCosts.
template <typename Build>
void timedBuild(DocumentCosts& costs, Build build) {
    const auto from = std::chrono::steady_clock::now();
    build();
    costs.built(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - from).count());
}

// "A = value, B = value, ..." over the columns, for an UPDATE.
inline QString setAll(const QStringList& columns, const QString& value) {
    QStringList out;
    for (const QString& c : columns) out << data::quoteIdentifier(c) + QStringLiteral(" = ") + value;
    return out.join(QStringLiteral(", "));
}

// The converted-mark and grade columns of slots 1 to `subjects`, every scope.
inline QStringList resultColumns(int subjects) {
    QStringList out;
    for (int slot = 1; slot <= subjects; ++slot)
        for (schema::Scope s : schema::kScopes) out << schema::resultColumn(s, slot);
    return out;
}

// Classes 7-A and 9-A of 60 students each (AdmNo from 1001 and 2001), every
// one with a photo, the profile's details and B1 in every grade of five subjects.
inline void addGradedSecondaryClasses() {
    for (const auto& [classSec, admNoBase] : {std::pair{QStringLiteral("7-A"), 1000}, {QStringLiteral("9-A"), 2000}}) {
        addStudents(classSec, 60, admNoBase);
        addStudentPhotos(60, admNoBase);
    }
    data::Database& db = data::Database::shared();
    db.exec(QStringLiteral("UPDATE StudentProfile SET Sex = 'Girl', DOB = '05-03-2010', House = 'Red', "
                           "MotherName = 'Mother', FatherName = 'Father', Height = '140', Weight = '35'"));
    for (const char* table : {"Grades", "UpscaledGrades"})
        db.exec(QStringLiteral("UPDATE ") + QLatin1String(table) + QStringLiteral(" SET ") +
                setAll(resultColumns(5), QStringLiteral("'B1'")) + QStringLiteral(", CGPA = 7.4"));
}

// With QUENLO_DOCX_OUT naming a folder, a benchmark's document is left there
// too, as `fileName`, to be opened and measured (class_documents.py).
inline void keepDocument(const QByteArray& bytes, const QString& fileName) {
    const QString folder = qEnvironmentVariable("QUENLO_DOCX_OUT");
    if (folder.isEmpty()) return;
    QFile out(folder + u'/' + fileName);
    if (out.open(QIODevice::WriteOnly | QIODevice::Truncate)) out.write(bytes);
}

// Writes each document over the last one in a file of its own.
class FileSink : public documents::DocumentSink {
public:
    explicit FileSink(QString path) : path_(std::move(path)) {}
    documents::DeliveryResult receive(const documents::FinishedDocument& d) override {
        QFile f(path_);
        const bool ok = f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(d.bytes) == d.bytes.size();
        keepDocument(d.bytes, path_.section(u'/', -1));
        bytes = d.bytes.size();
        return {ok, path_, QString()};
    }
    qint64 bytes = 0;

private:
    QString path_;
};

// A benchmark measures on the cores an office PC has when run under `taskset -c 0-1` (or 0-3): Qt's
// QThread::idealThreadCount() follows the processors the process may run on, and the picture threads,
// the package's threads, the decodes' budget and Qt's own threads all take their number from it.
// on_cores.py runs the class documents so, against a baseline build.
inline int runBenchmarks(int argc, char** argv) {
    // As the program does in its main (app/main.cpp), so that peak memory is the program's.
    mallopt(M_ARENA_MAX, 1);
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

}  // namespace quenlo::benchmarks
