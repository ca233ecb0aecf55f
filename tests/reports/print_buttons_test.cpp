// Every print button of the secondary report window, pressed as a clerk
// would: what each says when its document cannot be written or its student
// cannot be found, and the photo each student of a class document gets.
#include "data/app_paths.h"
#include "documents/docx_probe.h"
#include "reports/report_window_fixture.h"
#include "support/odd_files.h"

#include <QComboBox>
#include <QFile>
#include <QImage>
#include <functional>
#include <string>
#include <vector>

namespace quenlo::reports {
namespace {

namespace qt = quenlo::testing;

class PrintButtons : public ReportWindowTest {
protected:
    void SetUp() override {
        openWith({{"Asha", "6-A", 601, 1}, {"Asha", "6-A", 602, 2}, {"Bina", "6-A", 603, 3}, {"Dev", "9-B", 901, 1},
                  {"Eka", "9-B", 902, 2}});
    }
    void go(const char* cls) { ReportWindowTest::go(QString::fromLatin1(cls)); }
    // The student lists stand on their first student, so that a one-student
    // button has its student.
    void chooseFirstStudent() {
        for (const char* list : {"Combo1", "Combo2"}) get<QComboBox>(form.get(), list)->setCurrentIndex(0);
    }
};

TEST_F(PrintButtons, EveryButtonSaysWhenItsDocumentCannotBeWritten) {
    const struct {
        const char* cls;
        const char* button;
    } cases[] = {
        {"6-A", "Command5"},  {"6-A", "Command6"},  {"6-A", "Command7"},  {"6-A", "Command8"},
        {"6-A", "Command9"},  {"6-A", "Command10"}, {"6-A", "Command11"}, {"6-A", "Command12"},
        {"6-A", "Command1"},  {"6-A", "Command2"},  {"6-A", "Command3"},  {"6-A", "Command4"},
        {"9-B", "Command14"}, {"9-B", "Command15"}, {"9-B", "Command16"}, {"9-B", "Command17"},
    };
    documents->refuse = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        go(c.cls);
        chooseFirstStudent();
        ASSERT_TRUE(get<QPushButton>(form.get(), c.button)->isVisible());
        click(form.get(), c.button);
        EXPECT_EQ(texts(), QStringList({"The document could not be written."}));
        EXPECT_EQ(titles(), QStringList({"Attention"}));
    }
    EXPECT_TRUE(documents->documents.empty());
}

TEST_F(PrintButtons, AOneStudentButtonPrintsNothingForANameNoStudentBears) {
    const struct {
        const char* cls;
        const char* button;
        const char* list;
    } cases[] = {
        {"6-A", "Command1", "Combo1"},
        {"6-A", "Command3", "Combo2"},
        {"9-B", "Command14", "Combo1"},
        {"9-B", "Command16", "Combo2"},
    };
    for (const auto& c : cases) {
        for (const char* typed : {"Nobody", " Dev", "Asha "}) {
            SCOPED_TRACE(std::string(c.button) + " '" + typed + "'");
            go(c.cls);
            typeInto(form.get(), c.list, QString::fromLatin1(typed));
            click(form.get(), c.button);
            EXPECT_EQ(texts(), QStringList({"Record for selected student not found."}));
            EXPECT_EQ(titles(), QStringList({"Attention"}));
        }
    }
    EXPECT_TRUE(documents->documents.empty());
}

// What prints is the class of the last Go, whatever the class box says since.
TEST_F(PrintButtons, TheLoadedClassPrintsNotTheTextOfTheClassBox) {
    const struct {
        const char* button;
        QString document;
    } cases[] = {
        {"Command5", QStringLiteral("Blank Mark Slip - 6-A.docx")},
        {"Command6", QStringLiteral("Grade Slip Term 1 - 6-A.docx")},
        {"Command12", QStringLiteral("Mark Grade Slip SA-2 - 6-A.docx")},
        {"Command2", QStringLiteral("Report Cards - 6-A.docx")},
        {"Command4", QStringLiteral("Teachers' Records - 6-A.docx")},
    };
    go("6-A");
    typeInto(form.get(), "Combo3", QStringLiteral("9-B"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        click(form.get(), c.button);
        EXPECT_TRUE(sink.shown().isEmpty()) << texts().join(u';').toStdString();
        ASSERT_FALSE(documents->documents.empty());
        EXPECT_EQ(documents->documents.back().fileName, c.document);
        const QString text = qt::textOf(qt::finish(*documents->documents.back().model).body());
        EXPECT_TRUE(text.contains(QStringLiteral("Bina")));
        EXPECT_FALSE(text.contains(QStringLiteral("Dev")));
    }
}

// The values a clerk stored reach the card and the record of the student
// printed, and none of another student's.
TEST_F(PrintButtons, TheStoredValuesOfTheChosenStudentStandOnHisDocuments) {
    for (int admNo : {602, 902}) {
        ASSERT_TRUE(db.db().exec(QStringLiteral("UPDATE StudentProfile SET Height = '141 cm', BloodGroup = 'B+', "
                                                "Term1TotalAttendance = 77, Term1TotalMeeting = 99 WHERE AdmNo = ?"),
                                 {admNo}));
        ASSERT_TRUE(db.db().exec(QStringLiteral("UPDATE FinalGrade SET LS1DI = 'Listens well.', Goal = 'Doctor', "
                                                "Strength = 'Patience' WHERE AdmNo = ?"),
                                 {admNo}));
        for (const char* table : {"Grades", "UpscaledGrades"})
            ASSERT_TRUE(db.db().exec(QStringLiteral("UPDATE %1 SET FA1Sub1 = 'A2*' WHERE AdmNo = ?")
                                         .arg(QString::fromLatin1(table)),
                                     {admNo}));
    }
    const struct {
        const char* cls;
        const char* button;
        const char* list;
        bool selfAwareness;  // the teachers' records have none
    } cases[] = {
        {"6-A", "Command1", "Combo1", true},
        {"6-A", "Command3", "Combo2", false},
        {"9-B", "Command14", "Combo1", true},
        {"9-B", "Command16", "Combo2", false},
    };
    const int withValues = 1;  // the second Asha, Eka
    for (const auto& c : cases) {
        QStringList stored{QStringLiteral("141 cm"), QStringLiteral("B+"), QStringLiteral("77"), QStringLiteral("99"),
                           QStringLiteral("Listens well."), QStringLiteral("A2*")};
        if (c.selfAwareness) stored << QStringLiteral("Doctor") << QStringLiteral("Patience");
        for (int item : {withValues, 0}) {
            SCOPED_TRACE(std::string(c.button) + " item " + std::to_string(item));
            go(c.cls);
            get<QComboBox>(form.get(), c.list)->setCurrentIndex(item);
            click(form.get(), c.button);
            EXPECT_TRUE(sink.shown().isEmpty()) << texts().join(u';').toStdString();
            ASSERT_FALSE(documents->documents.empty());
            const QString text = qt::textOf(qt::finish(*documents->documents.back().model).body());
            for (const QString& value : stored) EXPECT_EQ(text.contains(value), item == withValues) << value.toStdString();
        }
    }
}

// Each student of a whole-class document is shown with his own photo, or the
// placeholder where he has none; no student gets another's picture.
TEST_F(PrintButtons, EachStudentOfAClassDocumentGetsHisOwnPhotoOrThePlaceholder) {
    QImage photo(60, 80, QImage::Format_RGB32);
    photo.fill(Qt::darkGreen);
    for (int admNo : {602, 902}) ASSERT_TRUE(photo.save(paths::studentPhotoFile(admNo), "JPG"));
    const struct {
        const char* cls;
        const char* button;
        int students;
        const char* owner;
        std::vector<const char*> others;  // admission numbers of the students without a photo
    } cases[] = {
        {"6-A", "Command2", 3, "602", {"601", "603"}},
        {"6-A", "Command4", 3, "602", {"601", "603"}},
        {"9-B", "Command15", 2, "902", {"901"}},
        {"9-B", "Command17", 2, "902", {"901"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        go(c.cls);
        const size_t before = documents->documents.size();
        click(form.get(), c.button);
        EXPECT_TRUE(sink.shown().isEmpty()) << texts().join(u';').toStdString();
        ASSERT_EQ(documents->documents.size(), before + 1);
        const qt::Docx d = qt::finish(*documents->documents.back().model);
        EXPECT_EQ(qt::descendants(d.body(), QStringLiteral("w:drawing")).size(), 1) << "no logo in this folder";
        EXPECT_EQ(qt::textOf(d.body()).count(QStringLiteral("[Student Photo]")), c.students - 1);
        // The photo stands beside the details of the student who owns it, the second.
        QStringList withPicture;
        for (QDomElement e = d.body().firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
            if (!qt::descendants(e, QStringLiteral("w:drawing")).isEmpty()) withPicture << qt::textOf(e);
        ASSERT_EQ(withPicture.size(), 1);
        EXPECT_TRUE(withPicture[0].contains(QString::fromLatin1(c.owner)));
        for (const char* other : c.others) EXPECT_FALSE(withPicture[0].contains(QString::fromLatin1(other))) << other;
    }
}

// A photo file that holds no picture (a failed copy, an empty file) is left
// out: the photo cell stays empty, as on the other printouts that show a
// photo, and every document is still made and valid.
// A slip leaves the photo cell empty; a report card or a record prints the
// placeholder, as for a student without a photo.
// A photo file that is no picture, and a FIFO, a link to /dev/zero or a
// directory in the place of every photo and both logos, is left out; no
// printout waits on it.
TEST_F(PrintButtons, APhotoFileThatIsNoPictureIsLeftOutAndTheDocumentMade) {
    const struct {
        const char* cls;
        const char* button;
        bool placeholder;
    } cases[] = {
        {"6-A", "Command6", false}, {"6-A", "Command7", false},  {"6-A", "Command12", false},
        {"6-A", "Command2", true},  {"6-A", "Command4", true},   {"9-B", "Command15", true},
        {"9-B", "Command17", true},
    };
    struct StandIn {
        std::string name;
        std::function<bool(const QString&)> put;
        bool logosToo;
    };
    std::vector<StandIn> standIns;
    for (const QByteArray& bytes : {QByteArray(), QByteArray("\xFF\xD8\xFF\xE0garbage", 12)})
        standIns.push_back({"bytes " + bytes.toHex().toStdString(), [bytes](const QString& path) {
                                QFile f(path);
                                return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
                            }, false});
    for (const qt::OddFileKind& odd : qt::oddFiles())
        standIns.push_back({odd.name, [kind = odd.kind](const QString& path) { return qt::putOddFile(path, kind); }, true});
    for (const StandIn& standIn : standIns) {
        for (int admNo : {601, 602, 603, 901, 902}) ASSERT_TRUE(standIn.put(paths::studentPhotoFile(admNo)));
        if (standIn.logosToo) {
            for (const QString& logo : {paths::schoolLogoFile(), paths::schemeLogoFile()}) ASSERT_TRUE(standIn.put(logo));
        }
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.button) + " over " + standIn.name);
            qt::HangGuard guard(QString::fromStdString(std::string(c.button) + " over " + standIn.name));
            go(c.cls);
            const size_t before = documents->documents.size();
            click(form.get(), c.button);
            EXPECT_TRUE(sink.shown().isEmpty()) << texts().join(u';').toStdString();
            ASSERT_EQ(documents->documents.size(), before + 1);
            const qt::Docx d = qt::finish(*documents->documents.back().model);
            EXPECT_TRUE(qt::descendants(d.body(), QStringLiteral("w:drawing")).isEmpty());
            EXPECT_EQ(qt::textOf(d.body()).contains(QStringLiteral("[Student Photo]")), c.placeholder);
        }
    }
}

}  // namespace
}  // namespace quenlo::reports
