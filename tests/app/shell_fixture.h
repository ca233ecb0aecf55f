/*
 * Drives a shown main window by object name, over a test database of its own. The members db and
 * messages exist before SetUp builds the window, and TearDown destroys it while both are still
 * alive, so start, saving and closing find their database and their message recorder. Actions go
 * through choose, windows are looked up with find and screen, and login joins the two. What the
 * program wrote is read back with stored.
 */
#pragma once
// The main window over a fresh delivered database, with message boxes
// recorded instead of shown.

#include "app/main_window.h"
#include "support/test_database.h"
#include "ui/messages.h"

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace quenlo::app::testing {

// Closed windows are deleted by the event loop; tests let it run.
inline void dropClosedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        main = std::make_unique<MDIMain>();
        // The handler only counts, so a test can choose Exit and then go on examining the window.
        main->setExitHandler([this] { ++exits; });
        main->resize(1280, 900);
        main->show();
    }
    void TearDown() override {
        main.reset();
        dropClosedWindows();
    }

    QAction* item(const char* name) const { return main->findChild<QAction*>(QString::fromLatin1(name)); }
    bool menuEnabled(const char* name) const {
        // A menu that is not found reads as disabled.
        auto* menu = main->findChild<QMenu*>(QString::fromLatin1(name));
        return menu && menu->menuAction()->isEnabled();
    }
    void choose(const char* name) {
        QAction* a = item(name);
        // A failed ASSERT leaves just this helper; the calling test runs on.
        ASSERT_NE(a, nullptr) << name;
        a->trigger();
    }

    template <class W = QWidget>
    W* find(const QString& name) const {
        return main->findChild<W*>(name);
    }
    template <class W = QWidget>
    W* find(QWidget* in, const char* name) const {
        return in ? in->findChild<W*>(QString::fromLatin1(name)) : nullptr;
    }
    QWidget* screen(const char* name) const { return find(QString::fromLatin1(name)); }
    int openScreens() const {
        int n = 0;
        for (QMdiSubWindow* w : main->area()->subWindowList())
            if (w->isVisible()) ++n;
        return n;
    }
    void closeScreen(QWidget* form) {
        // The parent of a screen is its QMdiSubWindow, so the frame closes with its content; form
        // is not to be used afterwards.
        form->parentWidget()->close();
        dropClosedWindows();
    }

    // Types the password into a login window and presses its button.
    void login(const char* item, const char* password) {
        choose(item);
        QWidget* form = screen(QLatin1String(item) == QLatin1String("mnuadmin") ? "Form1" : "Form2");
        ASSERT_NE(form, nullptr);
        auto* box = find<QLineEdit>(form, "Text1");
        box->setText(QString::fromLatin1(password));
        find<QPushButton>(form, "Command1")->click();
        dropClosedWindows();
    }
    void loginAsAdministrator() { login("mnuadmin", quenlo::testing::kTestAdminPassword); }

    // What the file holds, read past every snapshot.
    QVariant stored(const char* table, const char* column, const char* where = nullptr, const QVariant& key = {}) {
        // SQL cannot bind identifiers, so table, column and where are put into the text and key
        // alone is bound. A failed query, no row and a Null cell all come back as a null QVariant.
        QString sql = QStringLiteral("SELECT \"%1\" FROM \"%2\"").arg(QLatin1String(column), QLatin1String(table));
        QVariantList params;
        if (where) {
            sql += QStringLiteral(" WHERE ") + QLatin1String(where) + QStringLiteral(" = ?");
            params << key;
        }
        const auto rows = db.db().select(sql, params);
        return rows && !rows->isEmpty() ? rows->first().value(0) : QVariant();
    }

    quenlo::testing::TestDatabase db;
    ui::MessageSink messages;
    std::unique_ptr<MDIMain> main;
    int exits = 0;
};

}  // namespace quenlo::app::testing
