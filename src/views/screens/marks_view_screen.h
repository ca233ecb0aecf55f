#pragma once
// The design of the view windows: a class's rows of one table, one student
// at a time, in bound read-only labels and boxes, with Find and the
// consolidated printouts of the current student and of the whole class.

#include "ui/one_student_screen.h"
#include "views/marks_views.h"

#include <QVector>

class QLabel;
class QLineEdit;

namespace quenlo::views {

class MarksViewScreen : public ui::OneStudentScreen {
    Q_OBJECT
protected:
    MarksViewScreen(QWidget* parent, MarksView view, const QString& name, const QString& caption, int width,
                    int height);

    ui::ClassLoad loadClass(const QString& typed, QString& className) override;
    void entryShown(bool shown) override;

    void buildOriginalMarks();
    void buildResults();

private:
    QLabel* cell(const char* name, const QString& text, ui::Place place, bool bold = false);
    void bindStudent();
    void clearCaptions();
    void print(bool wholeClass);

    MarksView view_;
    data::DataControl* rows_ = nullptr;
    data::DataControl* details_ = nullptr;
    ViewClass class_;
    QLabel* name_ = nullptr;
    QLabel* classSec_ = nullptr;
    QLabel* roll_ = nullptr;
    QLabel* admNo_ = nullptr;
    QVector<QLabel*> subjects_;   // Label1(1) to Label1(7)
    QVector<QLabel*> captions_;   // the grid's column captions, left to right
    QVector<QLineEdit*> boxes_;   // in box order, from Text1(1)
    QLineEdit* overall_ = nullptr;  // Text1(0), never shown
    QLabel* overallCaption_ = nullptr;
};

// "View Original Marks"
class Form38 : public MarksViewScreen {
    Q_OBJECT
public:
    explicit Form38(QWidget* parent = nullptr);
};

// "View Converted Marks"
class Form39 : public MarksViewScreen {
    Q_OBJECT
public:
    explicit Form39(QWidget* parent = nullptr);
};

// "View Converted Grades"
class Form40 : public MarksViewScreen {
    Q_OBJECT
public:
    explicit Form40(QWidget* parent = nullptr);
};

}  // namespace quenlo::views
