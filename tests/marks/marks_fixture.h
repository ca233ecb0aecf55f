#pragma once
// A fresh database with a few students, and the moves a user makes on a screen.

#include "data/student_table_set.h"
#include "documents/document_sink.h"
#include "support/test_database.h"
#include "ui/messages.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace quenlo::marks::testing {

// The editor a grid has open; closed ones linger hidden until deleted.
inline QLineEdit* openEditor(QWidget* view) {
    for (QLineEdit* e : view->findChildren<QLineEdit*>())
        if (e->isVisible()) return e;
    return nullptr;
}

class MarksTest : public ::testing::Test {
protected:
    void addStudent(const QString& name, const QString& cls, int admNo, int roll) {
        data::StudentTableSet set;
        ASSERT_TRUE(set.openSchool());
        ASSERT_EQ(set.add(name, cls, QString::number(admNo), QString::number(roll)), data::AddOutcome::Added);
    }

    QVariant stored(const char* table, int admNo, const QString& column) {
        const auto r = db.db().select(QStringLiteral("SELECT %1 FROM %2 WHERE AdmNo = ?")
                                          .arg(data::quoteIdentifier(column), QString::fromLatin1(table)),
                                      {admNo});
        return r && !r->isEmpty() ? r->first().value(0) : QVariant();
    }

    void setClassDetail(const QString& cls, const QString& column, const QVariant& value) {
        ASSERT_TRUE(db.db().exec(
            QStringLiteral("UPDATE ClassDetails SET %1 = ? WHERE ClassName = ?").arg(data::quoteIdentifier(column)),
            {value, cls}));
    }

    template <class W>
    W* get(QWidget* form, const char* name) {
        W* w = form->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    void click(QWidget* form, const char* button) {
        QTest::mouseClick(get<QPushButton>(form, button), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    // Puts a text into an editable list's box and leaves it; like typing, it
    // chooses no entry of the list (typeAndTab types it key by key).
    void typeInto(QWidget* form, const char* combo, const QString& text) {
        auto* box = get<QComboBox>(form, combo);
        box->setFocus();
        box->setCurrentText(text);
        box->clearFocus();
        QCoreApplication::processEvents();
    }
    void showActive(QWidget* form) {
        form->show();
        QApplication::setActiveWindow(form);
        QCoreApplication::processEvents();
    }
    // Typed key by key into the box, which has the focus, and left by Tab, as a clerk does.
    void typeAndTab(QWidget* form, const char* box, const QString& text) {
        auto* w = get<QWidget>(form, box);
        w->setFocus(Qt::TabFocusReason);
        QWidget* focused = QApplication::focusWidget();
        ASSERT_TRUE(focused == w || w->isAncestorOf(focused)) << box;
        QTest::keyClicks(focused, text);
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    // Picks an entry of the list, which runs the screen's choice handler.
    void choose(QWidget* form, const char* combo, const QString& text) {
        auto* box = get<QComboBox>(form, combo);
        const int i = box->findText(text);
        ASSERT_GE(i, 0) << text.toStdString();
        box->setCurrentIndex(i);
        emit box->textActivated(text);
    }
    void typeKeys(QWidget* form, const char* box, const QString& text) {
        auto* w = get<QLineEdit>(form, box);
        w->setFocus();
        w->selectAll();
        QTest::keyClick(w, Qt::Key_Delete);
        QTest::keyClicks(w, text);
    }
    // Types at the cursor and leaves the box by Tab, as a clerk does.
    static void typeThenTab(QLineEdit* box, const QString& text) {
        box->setFocus();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Tab);
    }
    QStringList texts() const {
        QStringList out;
        for (const auto& m : sink.shown()) out << m.text;
        return out;
    }
    QStringList titles() const {
        QStringList out;
        for (const auto& m : sink.shown()) out << m.title;
        return out;
    }

    quenlo::testing::TestDatabase db;
    ui::MessageSink sink;
    std::shared_ptr<documents::RecordingDocumentSink> documents = std::make_shared<documents::RecordingDocumentSink>();
    documents::ScopedDocumentSink documentScope{documents};
};

}  // namespace quenlo::marks::testing
