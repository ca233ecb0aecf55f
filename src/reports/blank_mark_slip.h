#pragma once
// The blank mark slip: the class list on which a teacher writes the marks of
// one examination by hand.

#include "documents/printout_frame.h"
#include "reports/secondary_class.h"

#include <QStringList>
#include <QVector>

namespace quenlo::reports {

struct BlankMarkSlipContent {
    documents::SchoolInfo school;
    QVector<QStringList> rows;  // roll, admission number, name
};

BlankMarkSlipContent blankMarkSlip(const SecondaryClass& cls);
void writeBlankMarkSlip(documents::WordReportWriter& w, const BlankMarkSlipContent& content);

}  // namespace quenlo::reports
