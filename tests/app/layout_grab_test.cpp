// The designed layouts: each window grabbed to a picture under the build
// folder, its size as designed, its visible controls inside it and apart.
#include "shell_fixture.h"

#include "app/screens/admin_login_form.h"
#include "app/background_window.h"
#include "app/screens/class_details_form.h"
#include "app/screens/password_form.h"
#include "app/splash_window.h"
#include "app/screens/user_login_form.h"
#include "ui/twips.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QRadioButton>

#ifndef QUENLO_GRAB_DIR
#define QUENLO_GRAB_DIR "grabs"
#endif

namespace quenlo::app {
namespace {

using testing::ShellTest;

void grabTo(QWidget* w, const QString& file) {
    QDir().mkpath(QStringLiteral(QUENLO_GRAB_DIR));
    const QString path = QStringLiteral(QUENLO_GRAB_DIR) + u'/' + file;
    EXPECT_TRUE(w->grab().save(path)) << path.toStdString();
}

// The controls a user reads or works: not frames, shapes or pictures.
QList<QWidget*> workingControls(QWidget* form) {
    QList<QWidget*> out;
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(form) || w->objectName().isEmpty()) continue;
        const auto* label = qobject_cast<QLabel*>(w);
        if (label && (!label->pixmap().isNull() || label->text().isEmpty())) continue;
        if (label || qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w)) {
            // The edit line inside a combo box is the combo box.
            if (qobject_cast<QComboBox*>(w->parentWidget())) continue;
            out << w;
        }
    }
    return out;
}

QRect inForm(QWidget* form, QWidget* w) { return QRect(w->mapTo(form, QPoint(0, 0)), w->size()); }

void expectLaidOut(QWidget* form) {
    const QList<QWidget*> controls = workingControls(form);
    EXPECT_FALSE(controls.isEmpty());
    for (QWidget* w : controls) {
        const QRect r = inForm(form, w);
        EXPECT_TRUE(form->rect().contains(r)) << w->objectName().toStdString() << " leaves the window";
        if (auto* label = qobject_cast<QLabel*>(w); label && !label->wordWrap())
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width())
                << w->objectName().toStdString() << " cuts its caption";
        if (auto* option = qobject_cast<QRadioButton*>(w))
            EXPECT_LE(option->sizeHint().width(), option->width()) << w->objectName().toStdString();
    }
    for (int i = 0; i < controls.size(); ++i)
        for (int j = i + 1; j < controls.size(); ++j)
            EXPECT_FALSE(inForm(form, controls[i]).intersects(inForm(form, controls[j])))
                << controls[i]->objectName().toStdString() << " overlaps " << controls[j]->objectName().toStdString();
}

class LayoutTest : public ShellTest {};

TEST_F(LayoutTest, MainWindowWithItsBackground) {
    main->resize(1024, 720);
    QCoreApplication::processEvents();
    grabTo(main.get(), QStringLiteral("MDIMain.png"));
    QWidget* client = main->area()->viewport();
    EXPECT_EQ(main->background()->size(), client->size());
    auto* banner = main->background()->findChild<QLabel*>(QStringLiteral("Image3"));
    EXPECT_TRUE(QRect(QPoint(0, 0), client->size()).contains(banner->geometry()));
}

TEST_F(LayoutTest, LoginAndPasswordWindows) {
    loginAsAdministrator();
    const struct {
        const char* item;
        const char* form;
        QSize designed;
    } windows[] = {
        {"mnuadmin", "Form1", ui::twipsSize(6465, 2430)},
        {"mnuuser", "Form2", ui::twipsSize(6390, 1920)},
        {"mnuchangepass", "Form3", ui::twipsSize(8565, 3285)},
    };
    for (const auto& w : windows) {
        choose(w.item);
        QWidget* form = screen(w.form);
        ASSERT_NE(form, nullptr) << w.form;
        if (QLatin1String(w.form) == QLatin1String("Form3")) find<QAbstractButton>(form, "Option1")->click();
        EXPECT_EQ(form->size(), w.designed) << w.form;
        grabTo(form, QString::fromLatin1(w.form) + QStringLiteral(".png"));
        expectLaidOut(form);
    }
    // Two sizes in twips: 6465 x 2430 and 6390 x 1920.
    EXPECT_EQ(windows[0].designed, QSize(431, 162));
    EXPECT_EQ(windows[1].designed, QSize(426, 128));
}

TEST_F(LayoutTest, ClassDetailsInEachMode) {
    loginAsAdministrator();
    choose("mnuclassdetails");
    auto* form = qobject_cast<Form62*>(screen("Form62"));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->size(), ui::twipsSize(14430, 7680));
    for (const char* cls : {"6-A", "3-A"}) {
        find<QComboBox>(form, "Combo1")->setEditText(QString::fromLatin1(cls));
        find<QPushButton>(form, "Command3")->click();
        grabTo(form, QStringLiteral("Form62-%1.png").arg(QLatin1String(cls)));
        expectLaidOut(form);
    }
}

TEST_F(LayoutTest, SettingsScreensAndStartUp) {
    loginAsAdministrator();
    for (const char* item : {"mnuschoolinformation", "mnugradevaluepoint"}) {
        choose(item);
        QWidget* form = main->area()->activeSubWindow()->widget();
        grabTo(form, form->objectName() + QStringLiteral(".png"));
        expectLaidOut(form);
    }
    frmSplash splash([] {});
    splash.show();
    grabTo(&splash, QStringLiteral("frmSplash.png"));
    expectLaidOut(&splash);
}

}  // namespace
}  // namespace quenlo::app
