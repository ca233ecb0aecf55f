// The secondary report window over a few students, as its tests open it.
#pragma once

#include "marks/marks_fixture.h"
#include "reports/screens/report_window.h"

#include <initializer_list>
#include <memory>

namespace quenlo::reports {

class ReportWindowTest : public marks::testing::MarksTest {
protected:
    struct Pupil {
        const char* name;
        const char* cls;
        int admNo, roll;
    };
    void openWith(std::initializer_list<Pupil> pupils) {
        for (const Pupil& p : pupils)
            addStudent(QString::fromLatin1(p.name), QString::fromLatin1(p.cls), p.admNo, p.roll);
        form = std::make_unique<Form41>();
        showActive(form.get());
    }
    // Types the class and presses Go; what the window said stays to be read.
    void pressGo(const QString& cls) {
        typeInto(form.get(), "Combo3", cls);
        click(form.get(), "Command13");
    }
    // Loads a class that has to load, with nothing said.
    void go(const QString& cls) {
        pressGo(cls);
        ASSERT_TRUE(form->hasLoadedClass()) << cls.toStdString();
        sink.clear();
    }
    QStringList documentNames() const {
        QStringList out;
        for (const auto& d : documents->documents) out << d.fileName;
        return out;
    }
    std::unique_ptr<Form41> form;
};

}  // namespace quenlo::reports
