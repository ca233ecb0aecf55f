// The start-up window, the main window's menus and its background.
#include "app/background_window.h"
#include "app/splash_window.h"
#include "app/start_up.h"
#include "data/app_paths.h"
#include "data/app_settings.h"
#include "data/database.h"
#include "data/student_table_set.h"
#include "shell_fixture.h"
#include "support/odd_files.h"
#include "support/photo_files.h"
#include "support/test_database.h"
#include "ui/twips.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QAction>
#include <QSignalSpy>
#include <QTimer>
#include <functional>

namespace quenlo::app {
namespace {

using testing::ShellTest;

QTimer* timerOf(QWidget* splash) { return splash->findChild<QTimer*>(QStringLiteral("Timer1")); }

// Emits the signal by name, so the connected slots run at once and no test waits out the interval.
// The timer itself is not stopped by this: where a test then finds it inactive, the window's code
// stopped it.
void fire(QTimer* timer) { QMetaObject::invokeMethod(timer, "timeout"); }

QString labelText(QWidget* w, const char* name) {
    auto* l = w->findChild<QLabel*>(QString::fromLatin1(name));
    return l ? l->text() : QStringLiteral("<missing>");
}

TEST(SplashTest, ShowsTheSchoolAndOpensTheMainWindowWhenItsTimerFires) {
    quenlo::testing::TestDatabase db;
    ASSERT_TRUE(db.db().exec(QStringLiteral("UPDATE Settings SET SchoolName = ?, SchoolAddress3 = ?"),
                             {QStringLiteral("Hill View School"), QStringLiteral("Pin 560001")}));
    int opened = 0;
    frmSplash splash([&] { ++opened; });
    splash.show();
    EXPECT_EQ(splash.size(), ui::twipsSize(9390, 5685));
    EXPECT_EQ(labelText(&splash, "Label1"), QStringLiteral("Hill View School"));
    EXPECT_EQ(labelText(&splash, "Label4"), QStringLiteral("Pin 560001"));
    EXPECT_EQ(labelText(&splash, "Label5"), QStringLiteral("Version: 14.3"));

    QTimer* timer = timerOf(&splash);
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 3000);
    // Qt's default coarse timer may be off by 5 percent, which is 150 ms of these 3000.
    EXPECT_EQ(timer->timerType(), Qt::PreciseTimer);
    EXPECT_TRUE(timer->isActive()) << "the timer starts when the window is shown";
    EXPECT_EQ(opened, 0);
    fire(timer);
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(splash.isVisible());
    EXPECT_FALSE(timer->isActive()) << "it fires once";
}

TEST(SplashTest, AKeyThatMakesACharacterClosesItAloneWithoutTheMainWindow) {
    // Return and Escape make the control characters 13 and 27, so they count like a letter; Shift
    // makes none.
    for (const Qt::Key key : {Qt::Key_A, Qt::Key_Return, Qt::Key_Escape}) {
        int opened = 0;
        frmSplash splash([&] { ++opened; });
        splash.show();
        QTest::keyClick(&splash, Qt::Key_Shift);
        EXPECT_TRUE(splash.isVisible()) << "a key without a character is passed over";
        QTest::keyClick(&splash, key);
        EXPECT_FALSE(splash.isVisible()) << key;
        // A timer left running would still open the main window after the splash has gone from
        // view.
        EXPECT_FALSE(timerOf(&splash)->isActive());
        EXPECT_EQ(opened, 0);
    }
}

TEST(SplashTest, AKeyPressEndsTheProgram) {
    frmSplash splash([] {});
    splash.show();
    QSignalSpy ended(qApp, &QGuiApplication::lastWindowClosed);
    // Quitting works on a running loop alone, so the key press is queued here and is delivered
    // once exec() has started.
    QTimer::singleShot(0, &splash, [&] { QTest::keyClick(&splash, Qt::Key_Q); });
    // Only a stuck program meets this guard.
    QTimer guard;
    guard.setSingleShot(true);
    // Exit code 1 keeps a run ended by the guard apart from the 0 that exec() returns when the
    // last window closes.
    QObject::connect(&guard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    guard.start(30000);
    // Another visible top-level window would hold the loop open, so tests before this one must
    // have closed theirs.
    EXPECT_EQ(QCoreApplication::exec(), 0) << "the event loop ends with the last window";
    EXPECT_EQ(ended.count(), 1);
}

TEST(SplashTest, WithoutDatabaseOrLogoShowsItsDesignTextsAndStillOpens) {
    // No test database: the shared connection finds no file.
    int opened = 0;
    frmSplash splash([&] { ++opened; });
    splash.show();
    EXPECT_EQ(labelText(&splash, "Label1"), QStringLiteral("School Name"));
    EXPECT_EQ(labelText(&splash, "Label2"), QStringLiteral("Address Line 1"));
    EXPECT_TRUE(splash.findChild<QLabel*>(QStringLiteral("Image1"))->pixmap().isNull());
    fire(timerOf(&splash));
    EXPECT_EQ(opened, 1);
}

TEST(SplashTest, ALogoThatIsNoPictureFileLeavesTheBoxEmptyWithoutWaitingAndTheProgramStarts) {
    quenlo::testing::TestDatabase db;
    QImage photo(600, 800, QImage::Format_RGB32);
    photo.fill(Qt::darkGreen);
    ASSERT_TRUE(photo.save(paths::schoolLogoFile(), "JPEG"));
    {
        // The window is not shown here: the picture is in its label as soon as the constructor
        // returns. The block ends the window before the file is replaced below.
        frmSplash splash([] {});
        // A passport-sized logo is shown at the size of its box.
        const QLabel* image = splash.findChild<QLabel*>(QStringLiteral("Image1"));
        EXPECT_EQ(image->pixmap().size(), image->contentsRect().size());
    }
    for (const quenlo::testing::OddFileKind& odd : quenlo::testing::oddFiles()) {
        SCOPED_TRACE(odd.name);
        ASSERT_TRUE(quenlo::testing::putOddFile(paths::schoolLogoFile(), odd.kind));
        // Built ahead of the window, because the constructor reads the logo and a wait on an odd
        // file would happen there.
        quenlo::testing::HangGuard guard(QStringLiteral("the start-up window over %1").arg(QLatin1String(odd.name)));
        int opened = 0;
        frmSplash splash([&] { ++opened; });
        splash.show();
        EXPECT_TRUE(splash.findChild<QLabel*>(QStringLiteral("Image1"))->pixmap().isNull());
        fire(timerOf(&splash));
        EXPECT_EQ(opened, 1);
    }
}

TEST(SplashTest, ATaggedLogoStandsUprightInItsBoxLargeOrSmall) {
    quenlo::testing::TestDatabase db;
    namespace qt = quenlo::testing;
    // Each corner has its own colour, so a turn or a mirroring changes the order in which
    // cornerColours names them.
    const QImage small = qt::cornersPicture({150, 200}), large = qt::cornersPicture({2400, 3200}, true);
    for (const bool isLarge : {false, true}) {
        const QImage& upright = isLarge ? large : small;
        // EXIF orientation 3 is a half turn, 6 and 8 are quarter turns and 5 is a mirroring with a
        // quarter turn. Quarter turns swap the sides, so an upright 150 by 200 picture is stored
        // as 200 by 150. The IFD1 entry holds the picture already upright, with a 6 that belongs
        // to the thumbnail: obeying it would lay the picture on its side.
        const std::pair<const char*, QByteArray> logos[] = {
            {"tag 3", qt::taggedJpeg(upright, 3)},
            {"tag 6", qt::taggedJpeg(upright, 6)},
            {"tag 8", qt::taggedJpeg(upright, 8)},
            {"tag 5, little-endian", qt::taggedJpeg(upright, 5, 90, true)},
            // The thumbnail's directory turns nothing; an XMP before the EXIF hides nothing.
            {"6 in IFD1 alone", qt::withSegments(qt::jpegBytes(upright), qt::exifSegment(6, false, qt::ExifDirectory::Ifd1Only))},
            {"XMP before EXIF 6", qt::withSegments(qt::jpegBytes(qt::storedUnder(upright, 6)), qt::xmpSegment() + qt::exifSegment(6))},
        };
        for (const auto& [name, bytes] : logos) {
            SCOPED_TRACE(::testing::Message() << name << (isLarge ? ", large" : ", small"));
            ASSERT_TRUE(qt::writeFile(paths::schoolLogoFile(), bytes));
            frmSplash splash([] {});
            splash.show();
            QLabel* image = splash.findChild<QLabel*>(QStringLiteral("Image1"));
            // Grabbing the label checks what is drawn, after turning and scaling, and not just the
            // pixmap it was given.
            EXPECT_EQ(qt::cornerColours(image->grab().toImage()), QStringLiteral("red green blue yellow"));
        }
    }
}

TEST(SplashTest, APaletteLogoIsStretchedInFullColour) {
    quenlo::testing::TestDatabase db;
    QImage drawn(600, 600, QImage::Format_RGB32);
    // Red grows from 0 to 255 across and green from 0 to 255 down. Blue stays within a byte: (x -
    // y) / 8 runs from -74 to 74, giving 54 to 202.
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 600; ++x) drawn.setPixel(x, y, qRgb(x * 255 / 599, y * 255 / 599, 128 + (x - y) / 8));
    const QImage palette = drawn.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    ASSERT_TRUE(palette.save(paths::schoolLogoFile(), "PNG"));
    frmSplash splash([] {});
    const QImage shown = splash.findChild<QLabel*>(QStringLiteral("Image1"))->pixmap().toImage();
    ASSERT_FALSE(shown.isNull());
    // The reference turns to RGB before scaling, since smooth scaling mixes neighbouring colours
    // and the mixtures need not be in the palette.
    const QImage full =
        palette.convertToFormat(QImage::Format_RGB32).scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // With a peak of 255, 35 dB is a root mean square error of about 4.5 levels a channel.
    EXPECT_GE(quenlo::testing::psnr(shown, full), 35);
}

// Starts the program as a user does and lets its timer open the main window.
MDIMain* startThroughTheSplash() {
    // startProgram hands back no window, so the splash and then the main window are searched for
    // among the top-level widgets. Only visible ones count, and the last match wins; a caller must
    // therefore close its main window before the next start.
    startProgram();
    frmSplash* splash = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* s = qobject_cast<frmSplash*>(w); s && s->isVisible()) splash = s;
    EXPECT_NE(splash, nullptr);
    // ASSERT macros need a void function, so the failure is recorded with EXPECT and null is
    // returned for the caller to assert on.
    if (!splash) return nullptr;
    fire(timerOf(splash));
    QCoreApplication::processEvents();
    MDIMain* main = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<MDIMain*>(w); m && m->isVisible()) main = m;
    return main;
}

TEST(StartUpTest, AMissingDatabaseGivesOneMessageAndTheProgramGoesOn) {
    ui::MessageSink messages;
    MDIMain* main = startThroughTheSplash();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->windowState() & Qt::WindowMaximized);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().text, data::Database::openFailureMessage(data::OpenStatus::Missing));
    EXPECT_EQ(messages.last().title, QStringLiteral("Tamrel Quenlo Software"));
    main->close();
    testing::dropClosedWindows();
}

QByteArray bytesOf(const QString& file) {
    QFile f(file);
    // The marker keeps an unreadable file apart from an empty one, which gives no bytes at all.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// The school's file, a wrong key, an empty file and a database that is not the school's are
// each told apart at start-up; the last two are named and never written to.
TEST(StartUpTest, EveryKindOfFileIsToldApartAndAForeignOneIsLeftAsItIs) {
    const QString key = QString::fromLatin1(settings::kDeliveredDatabasePassword);
    // Each case changes a fresh delivered file with make, then starts the program with password.
    // status is what opening must report, and named tells whether the message contains the file's
    // path; it also selects the files whose bytes are compared.
    const struct {
        const char* what;
        std::function<void(quenlo::testing::TestDatabase&)> make;
        QString password;
        data::OpenStatus status;
        bool named;
    } cases[] = {
        {"the school's file", [](auto&) {}, key, data::OpenStatus::Ok, false},
        {"a wrong key", [](auto&) {}, QStringLiteral("not the key"), data::OpenStatus::NotOpenable, false},
        {"an empty file", [](auto& t) { QFile(t.file()).resize(0); }, key, data::OpenStatus::Empty, true},
        {"a keyed database without Settings1",
         [](auto& t) { ASSERT_TRUE(t.db().exec(QStringLiteral("DROP TABLE Settings1"))); }, key,
         data::OpenStatus::NotSchool, true},
        {"a plain database",
         [](auto& t) {
             // The replacement is built through the open connection, beside the delivered file. It
             // does hold a Settings1 table, with a single column, and must still be reported as
             // NotSchool.
             const QString plain = t.folder() + QStringLiteral("/plain.db");
             ASSERT_TRUE(QFile(plain).open(QIODevice::WriteOnly));  // the connection creates no file
             ASSERT_TRUE(t.db().exec(QStringLiteral("ATTACH DATABASE ? AS plain KEY ''"), {plain})) << t.db().lastError().toStdString();
             ASSERT_TRUE(t.db().exec(QStringLiteral("CREATE TABLE plain.Settings1 (PG1Grade TEXT)")));
             ASSERT_TRUE(t.db().exec(QStringLiteral("DETACH DATABASE plain")));
             // The connection lets go of the file before the swap: an open handle blocks the
             // removal on Windows, and elsewhere it would go on reading the removed file.
             data::Database::resetShared();
             ASSERT_TRUE(QFile::remove(t.file()));
             ASSERT_TRUE(QFile::rename(plain, t.file()));
         },
         key, data::OpenStatus::NotSchool, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        quenlo::testing::TestDatabase t;
        c.make(t);
        data::Database::configureShared(t.file(), c.password);
        // Taken after make, so the altered file is the state to be preserved.
        const QByteArray before = bytesOf(t.file());
        ui::MessageSink messages;
        MDIMain* main = startThroughTheSplash();
        ASSERT_NE(main, nullptr);
        EXPECT_EQ(data::Database::shared().lastOpenStatus(), c.status);
        if (c.status == data::OpenStatus::Ok) {
            EXPECT_EQ(messages.count(), 0);
        } else {
            ASSERT_EQ(messages.count(), 1);
            EXPECT_EQ(messages.last().text, data::Database::openFailureMessage(c.status, t.file()));
            // Compares both ways: the path must be there for a named kind and absent for a wrong
            // key.
            EXPECT_EQ(messages.last().text.contains(t.file()), c.named);
            EXPECT_FALSE(data::Database::shared().isOpen());
        }
        if (c.status != data::OpenStatus::Ok) {
            // The right password is never answered as a wrong one: the login names the file's fault.
            main->findChild<QAction*>(QStringLiteral("mnuadmin"))->trigger();
            auto* form = main->findChild<QWidget*>(QStringLiteral("Form1"));
            ASSERT_NE(form, nullptr);
            form->findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("admin"));
            form->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
            EXPECT_EQ(messages.last().text, data::Database::openFailureMessage(c.status, t.file()));
            EXPECT_EQ(messages.last().title, QStringLiteral("Attention"));
        }
        if (c.named) {
            EXPECT_EQ(bytesOf(t.file()), before) << "never written to";
        }
        // The window has to be gone before t, which goes at the end of this pass.
        main->close();
        testing::dropClosedWindows();
    }
    const QString empty = data::Database::openFailureMessage(data::OpenStatus::Empty, QStringLiteral("/x/a.mdb"));
    const QString foreign = data::Database::openFailureMessage(data::OpenStatus::NotSchool, QStringLiteral("/x/a.mdb"));
    EXPECT_NE(empty, foreign);
    for (const QString& m : {empty, foreign}) EXPECT_NE(m, data::Database::openFailureMessage(data::OpenStatus::NotOpenable));
}

class MainWindowTest : public ShellTest {};

TEST_F(MainWindowTest, StartsWithTheLoginMenuAloneEnabled) {
    EXPECT_EQ(main->objectName(), QStringLiteral("MDIMain"));
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Tamrel Quenlo Software VELTRA"));
    EXPECT_TRUE(menuEnabled("mnulogin"));
    // A missing menu would pass here as disabled; the menu tree test asserts that these three
    // exist.
    for (const char* menu : {"mnuentry", "mnuview", "mnusetting"}) EXPECT_FALSE(menuEnabled(menu)) << menu;
    EXPECT_EQ(openScreens(), 0);
}

TEST_F(MainWindowTest, MenuTreeHasEveryItemUnderItsMenu) {
    // item, the menu holding it, caption
    const struct {
        const char *name, *menu, *caption;
    } samples[] = {
        {"mnuadmin", "mnulogin", "Administrator"},
        {"mnuexit", "mnulogin", "Exit"},
        {"mnustudententry", "mnuentry", "Manage Student Records"},
        {"mnuprimaryreportcards", "mnuprimarysection", "Report Card / Grade List"},
        {"mnuassessmentmarks", "mnusecondarysection", "Main Subjcts Marks Entry"},
        {"mnuclass68", "mnu2a1lifeskills", "Class 6 - 8"},
        {"mnuclass910", "mnu2a1lifeskills", "Class 9 - 10"},
        {"mnu2bworkeducation", "mnusecondarysection", "2B Work Education"},
        {"mnuupscaling", "mnuview", "Upscaling"},
        {"mnugradereportcardprimary", "mnumarkslipreportcards", "Primary Section [1-5]"},
        {"mnugradereportcardsecondary", "mnumarkslipreportcards", "Secondary Section [6-10]"},
        {"mnuschoolinformation", "mnusetting", "School Information"},
    };
    for (const auto& s : samples) {
        QAction* a = item(s.name);
        ASSERT_NE(a, nullptr) << s.name;
        EXPECT_EQ(a->text(), QString::fromLatin1(s.caption));
        EXPECT_TRUE(a->isEnabled()) << "items are enabled; their top menu governs them";
        auto* menu = find<QMenu>(QString::fromLatin1(s.menu));
        ASSERT_NE(menu, nullptr) << s.menu;
        // actions() lists direct entries alone, so an item placed in a submenu or a neighbouring
        // menu fails.
        EXPECT_TRUE(menu->actions().contains(a)) << s.name << " under " << s.menu;
    }
    for (const char* sub : {"mnuprimarysection", "mnusecondarysection", "mnu2a1lifeskills"})
        EXPECT_TRUE(find<QMenu>(QStringLiteral("mnuentry"))->findChild<QMenu*>(QString::fromLatin1(sub))) << sub;
    EXPECT_TRUE(item("mnue")->isSeparator());
    EXPECT_TRUE(item("mnuprimaryrc")->isSeparator());

    int named = 0;
    // Counts by the prefix of the object name, so unnamed actions are left out; adding or removing
    // a named entry changes the 55.
    for (QAction* a : main->findChildren<QAction*>())
        if (a->objectName().startsWith(QStringLiteral("mnu"))) ++named;
    EXPECT_EQ(named, 55) << "every item, separator and menu of the tree";
}

TEST_F(MainWindowTest, ItemsOfADisabledMenuOpenNothing) {
    // No one has logged in. The items themselves are enabled, as the tree test shows, so the
    // disabled top menu must be what stops them.
    choose("mnuschoolinformation");
    choose("mnuclassdetails");
    EXPECT_EQ(openScreens(), 0);
    EXPECT_EQ(screen("Form8"), nullptr);
}

TEST_F(MainWindowTest, ExitClosesTheScreensEachWritingWhatItHoldsThenEndsTheProgram) {
    data::StudentTableSet set;
    ASSERT_TRUE(set.openSchool());
    // Adding through the table set gives the student a row in FinalGrade too, which the screen can
    // then update.
    ASSERT_EQ(set.add(QStringLiteral("Asha"), QStringLiteral("6-A"), QStringLiteral("101"), QStringLiteral("1")),
              data::AddOutcome::Added);
    loginAsAdministrator();
    choose("mnuassgradesmiscsub");
    QWidget* form = screen("Form13");
    ASSERT_NE(form, nullptr);
    find<QComboBox>(form, "Combo1")->setCurrentText(QStringLiteral("6-A"));
    find<QPushButton>(form, "Command6")->click();
    // Key events go through the box as typing does. No save is asked for before Exit is chosen.
    QTest::keyClicks(find<QLineEdit>(form, "Text2"), QStringLiteral("64"));
    choose("mnuchangepass");
    ASSERT_EQ(openScreens(), 2);

    choose("mnuexit");
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(openScreens(), 0);
    EXPECT_EQ(stored("FinalGrade", "MiscSub1T1", "AdmNo", 101).toDouble(), 64) << "the typed mark is kept";
    // Form13 is looked up by name again below; the closed one has to be deleted first, or it could
    // be found in place of the new one.
    testing::dropClosedWindows();

    // A screen whose row cannot be written, kept open by its user, keeps the program.
    choose("mnuassgradesmiscsub");
    form = screen("Form13");
    find<QComboBox>(form, "Combo1")->setCurrentText(QStringLiteral("6-A"));
    find<QPushButton>(form, "Command6")->click();
    QTest::keyClicks(find<QLineEdit>(form, "Text3"), QStringLiteral("71"));
    // The row goes away beneath the open screen, so the typed 71 has nowhere to be written.
    ASSERT_TRUE(db.db().exec(QStringLiteral("DELETE FROM FinalGrade WHERE AdmNo = 101")));
    messages.clear();
    // The answer is No to closing all the same, so the exit handler is not called again and exits
    // stays at the 1 from before.
    messages.answerNext(false);
    choose("mnuexit");
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(openScreens(), 1);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().text, QStringLiteral("The current record could not be saved. Close the window all the same?"));
}

TEST_F(MainWindowTest, BackgroundFillsTheClientAreaWithTheBannerNearItsFoot) {
    Form11* background = main->background();
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(main->findChild<QWidget*>(QStringLiteral("Form11")), background);
    auto* image1 = background->findChild<QLabel*>(QStringLiteral("Image1"));
    auto* image3 = background->findChild<QLabel*>(QStringLiteral("Image3"));
    ASSERT_TRUE(image1 && image3);
    const QSize banner = ui::twipsSize(6315, 3330);
    const int gap = ui::twips(500);

    for (const QSize size : {QSize(1100, 800), QSize(900, 700)}) {
        main->resize(size);
        QWidget* client = main->area()->viewport();
        // The layout may arrive with later events, so this waits; once the geometry fits, the
        // checks below can be made at once.
        QTRY_COMPARE(background->geometry(), QRect(QPoint(0, 0), client->size()));
        EXPECT_EQ(image1->geometry(), background->rect());
        EXPECT_EQ(image3->size(), banner);
        // Each half is cut to a whole pixel by itself. With a client 1000 wide and a banner 421
        // wide, x is 500 - 210 = 290, where (1000 - 421) / 2 would give 289.
        EXPECT_EQ(image3->x(), client->width() / 2 - banner.width() / 2);
        EXPECT_EQ(image3->y() + banner.height(), client->height() - gap);
    }
    // Lower than the banner and its gap: the banner rises above the top.
    background->resize(800, banner.height());
    EXPECT_LT(image3->y(), 0);

    choose("mnuadmin");
    // Qt keeps sibling widgets in their parent's child list in stacking order, lowest first.
    const QObjectList stack = main->area()->viewport()->children();
    EXPECT_LT(stack.indexOf(background), stack.indexOf(main->area()->subWindowList().first()))
        << "the background stays under the screens";
}

}  // namespace
}  // namespace quenlo::app
