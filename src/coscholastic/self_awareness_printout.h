#pragma once
// The self-awareness document of a class: for each student the title, the
// name and roll number and a table of the four texts, three students to a page.

#include <QString>
#include <QVector>

namespace quenlo::documents {
class WordReportWriter;
}

namespace quenlo::coscholastic {

struct SelfAwarenessStudent {
    QString name, roll;
    QString goal, strength, interest, responsibility;
};

inline constexpr int kSelfAwarenessPerPage = 3;

// No page break follows the last student, so the document never ends on an empty page.
void writeSelfAwareness(documents::WordReportWriter& w, const QVector<SelfAwarenessStudent>& students);

}  // namespace quenlo::coscholastic
