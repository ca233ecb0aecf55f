// Photos on file systems whose times have no part finer than a second: FAT's
// two-second steps (a memory card, a USB stick) and whole seconds (ext4 with
// 128-byte inodes). Each test runs again in a child whose stat calls see such
// times, through a preloaded shim (tests/support/coarse_stamps.cpp).
#include "documents/docx_probe.h"
#include "documents/word_report_writer.h"
#include "pictures/picture_file.h"
#include "support/odd_files.h"
#include "support/photo_files.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <time.h>
#include <unistd.h>
#include <gtest/gtest.h>

namespace qt = quenlo::testing;
using namespace quenlo::documents;
using namespace quenlo::pictures;

namespace {

constexpr int kFat = 2, kWholeSeconds = 1;

// The seconds a file's times step by in this process: 0 where they are as the file system keeps them.
int stampSeconds() { return qEnvironmentVariableIntValue("QUENLO_STAMP_SECONDS"); }

// Runs the current test again in a child whose files' times step by `seconds`;
// true in that child, where the test goes on.
bool inChildWithStamps(int seconds) {
    if (stampSeconds() != 0) return stampSeconds() == seconds;
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(QUENLO_COARSE_STAMPS));
    env.insert(QStringLiteral("QUENLO_STAMP_SECONDS"), QString::number(seconds));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=%1.%2").arg(QString::fromUtf8(test->test_suite_name()), QString::fromUtf8(test->name()))});
    EXPECT_TRUE(child.waitForFinished(240000));
    const QByteArray output = child.readAll();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0) << output.constData();
    std::fputs(output.constData(), stdout);
    return false;
}

// Bytes written over a file in place: no new file, no truncation.
void writeInPlace(const QString& path, const QByteArray& bytes) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(::pwrite(fd, bytes.constData(), size_t(bytes.size()), 0), bytes.size());
    ::close(fd);
}

// A phone photo over 1 MB, read from its file when packed, and another of just its length.
struct Photos {
    QByteArray own, other;
};

Photos photos() {
    const QImage picture = qt::cornersPicture({2000, 1500}, true);
    Photos p{qt::jpegBytes(picture, 95), qt::jpegBytes(qt::storedUnder(picture, 3), 95)};
    p.other = p.other.left(p.own.size()) + QByteArray(std::max<qsizetype>(0, p.own.size() - p.other.size()), '\0');
    return p;
}

// The file's times as this process sees them have no finer part, as its file system's would.
void expectCoarse(const QString& file) {
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &st), 0);
    ASSERT_EQ(st.st_mtim.tv_nsec, 0) << "the preloaded shim is not in force";
    ASSERT_EQ(st.st_mtim.tv_sec % stampSeconds(), 0);
}

WordReportWriter started() {
    WordReportWriter w;
    w.startDocument();
    w.setPageLayout(PageLayout::A4Standard);
    w.setBaseFont(12);
    w.resetParagraphSpacing();
    return w;
}

QList<QByteArray> media(const qt::Docx& d) {
    QList<QByteArray> parts;
    for (auto it = d.parts.cbegin(); it != d.parts.cend(); ++it)
        if (it.key().startsWith(QLatin1String("word/media/"))) parts << it.value();
    return parts;
}

}  // namespace

// Written over in place by another photo of its length and soon by its own
// again, over and over while it is decoded, a photo whose times are FAT's is left out or is
// the photo as it stood, never the top of one and the bottom of another.
TEST(CoarseStamps, APhotoWrittenOverInPlaceWhileItIsDecodedIsLeftOutOrWholeNeverTorn) {
    if (!inChildWithStamps(kFat)) return;
    const qt::HangGuard guard(QStringLiteral("a photo written over in place"), 200);
    QTemporaryDir dir;
    const Photos p = photos();
    ASSERT_GT(p.own.size(), 1 << 20);
    const QString file = dir.filePath(QStringLiteral("photo.jpg"));
    ASSERT_TRUE(qt::writeFile(file, p.own));
    expectCoarse(file);
    const std::optional<Picture> stable = readPictureFile(file);
    ASSERT_TRUE(stable);
    const QSize shown(500, 375);
    QElapsedTimer timer;
    timer.start();
    const QImage whole = decodePicture(*stable, shown);
    const qint64 decodeNs = std::max<qint64>(timer.nsecsElapsed(), 2000000);
    const std::optional<EmbeddedPicture> embeddedWhole = embeddedPicture(*stable, 100);
    // Just written, and read as it stands.
    ASSERT_FALSE(whole.isNull());
    ASSERT_TRUE(embeddedWhole);

    int torn = 0, wholeOnes = 0;
    constexpr int kRounds = 10;
    for (int round = 0; round < kRounds; ++round)
        for (const bool embedded : {false, true}) {
            writeInPlace(file, p.own);
            const std::optional<Picture> checked = readPictureFile(file);
            ASSERT_TRUE(checked);
            // Written over from somewhere in its decoding on, again and again until it ends.
            const auto wait = std::chrono::nanoseconds(decodeNs * (1 + round % 8) / 10);
            std::atomic<bool> done = false;
            std::thread writer([&] {
                std::this_thread::sleep_for(wait);
                do {
                    writeInPlace(file, p.other);
                    std::this_thread::sleep_for(std::chrono::nanoseconds(decodeNs / 8));
                    writeInPlace(file, p.own);
                    std::this_thread::sleep_for(std::chrono::nanoseconds(decodeNs / 4));
                } while (!done);
            });
            bool isTorn = false, isWhole = false;
            if (embedded) {
                const std::optional<EmbeddedPicture> e = embeddedPicture(*checked, 100);
                isWhole = e && e->bytes == embeddedWhole->bytes;
                isTorn = e && !isWhole;
            } else {
                const QImage image = decodePicture(*checked, shown);
                isWhole = image == whole;
                isTorn = !image.isNull() && !isWhole;
            }
            done = true;
            writer.join();
            torn += isTorn;
            wholeOnes += isWhole;
        }
    EXPECT_EQ(torn, 0) << "of " << 2 * kRounds << " decodings, " << wholeOnes << " whole";
}

// A class whose photos (FAT's times) are written over in place, one after
// another, while the class is printed has each photo whole or left out.
TEST(CoarseStamps, AClassWhosePhotosAreWrittenOverWhileItIsPrintedHasNoTornPhoto) {
    if (!inChildWithStamps(kFat)) return;
    const qt::HangGuard guard(QStringLiteral("a class written over while it is printed"), 200);
    QTemporaryDir dir;
    const Photos p = photos();
    constexpr int kPhotos = 10, kRuns = 6;
    QStringList files;
    for (int i = 0; i < kPhotos; ++i) {
        files << dir.filePath(QStringLiteral("%1.jpg").arg(700 + i));
        ASSERT_TRUE(qt::writeFile(files.back(), p.own));
    }
    expectCoarse(files.front());
    const auto printed = [&] {
        auto w = started();
        for (const QString& f : files) w.insertPicture(f, 133);
        return qt::finish(w);
    };
    const QList<QByteArray> untouched = media(printed());
    ASSERT_EQ(untouched.size(), kPhotos);
    ASSERT_EQ(std::count(untouched.cbegin(), untouched.cend(), untouched.front()), kPhotos);

    int tornRuns = 0, left = 0;
    for (int run = 0; run < kRuns; ++run) {
        std::atomic<bool> done = false;
        std::thread writer([&] {
            for (int i = 0; !done; i = (i + 1) % kPhotos) {
                writeInPlace(files[i], p.other);
                writeInPlace(files[i], p.own);
                std::this_thread::sleep_for(std::chrono::milliseconds(3));
            }
        });
        const qt::Docx d = printed();
        done = true;
        writer.join();
        const QList<QByteArray> parts = media(d);
        left += kPhotos - int(parts.size());
        tornRuns += std::any_of(parts.cbegin(), parts.cend(), [&](const QByteArray& m) { return m != untouched.front(); });
    }
    EXPECT_EQ(tornRuns, 0) << "of " << kRuns << " runs; " << left << " photos left out";
}

// A class whose photos were just written is built without the window's
// thread ever waiting for their file system's clock, and every photo is printed.
TEST(CoarseStamps, AClassWhosePhotosWereJustWrittenIsBuiltWithoutTheWindowsThreadWaiting) {
    const qt::HangGuard guard(QStringLiteral("a class just written"), 200);
    for (const int seconds : {kFat, kWholeSeconds}) {
        SCOPED_TRACE(seconds);
        if (!inChildWithStamps(seconds)) continue;
        QTemporaryDir dir;
        const Photos p = photos();
        constexpr int kPhotos = 10;
        // Written early in a step of the file system's clock, as a clerk's copy of a class often is.
        for (timespec now{}; ::clock_gettime(CLOCK_REALTIME_COARSE, &now) == 0 && (now.tv_sec % seconds != 0 || now.tv_nsec > 300000000);)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        QStringList files;
        for (int i = 0; i < kPhotos; ++i) {
            files << dir.filePath(QStringLiteral("%1.jpg").arg(800 + i));
            ASSERT_TRUE(qt::writeFile(files.back(), p.own));
        }
        expectCoarse(files.front());
        QElapsedTimer timer;
        timer.start();
        qint64 longestNs = 0;
        auto w = started();
        for (const QString& f : files) {
            QElapsedTimer one;
            one.start();
            EXPECT_TRUE(w.insertPicture(f, 133));
            longestNs = std::max(longestNs, one.nsecsElapsed());
        }
        const qint64 builtNs = timer.nsecsElapsed();
        const qt::Docx d = qt::finish(w);
        const qint64 printedNs = timer.nsecsElapsed();
        std::printf("times in %d s steps: built in %.1f ms (longest picture %.1f ms), packed by %.1f ms\n", seconds, builtNs / 1e6,
                    longestNs / 1e6, printedNs / 1e6);
        // A tick of such a clock is a second or two; a photo's check takes milliseconds.
        EXPECT_LT(longestNs, 200000000);
        EXPECT_EQ(media(d).size(), kPhotos);
    }
}
