#pragma once
// "Result Analysis for ...": the school header, the analysis and class lines,
// the grade counts and subject scores as a table, and the signatories.

#include "analysis/result_analysis.h"
#include "documents/printout_frame.h"
#include "documents/school_row.h"

#include <QString>

namespace quenlo::data {
class Database;
}

namespace quenlo::analysis {

struct AnalysisPrintout {
    documents::SchoolInfo school;
    QString className, classTeacher;  // of the loaded class
    GradeDistribution distribution;   // the analysis the window shows
};

// With the school's row read afresh: printing writes nothing.
AnalysisPrintout analysisPrintout(const AnalysisClass& cls, const GradeDistribution& shown, data::Database& db);

void writeResultAnalysis(documents::WordReportWriter& w, const AnalysisPrintout& content);

// "Result Analysis - 6-A"
QString resultAnalysisDocumentName(const QString& className);

}  // namespace quenlo::analysis
