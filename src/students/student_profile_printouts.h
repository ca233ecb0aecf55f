#pragma once
// The three printouts of the student profile screen: the profile of the
// student shown, the profiles of the whole class two to a page, and the class
// register on Legal paper.

#include "documents/document_sink.h"
#include "documents/printout_frame.h"

#include <functional>

namespace quenlo::data {
class DataControl;
}

namespace quenlo::students {

enum class ProfilePrintOutcome { Printed, NoRecords, DocumentFailed };

struct ProfilePrintResult {
    ProfilePrintOutcome outcome = ProfilePrintOutcome::DocumentFailed;
    documents::DeliveryResult delivery;
};

inline constexpr const char* kEmptyClassText = "Empty Database. No record found to print.";
inline constexpr const char* kEmptyClassTitle = "Record Print : Error";

// How the screen reads the student it shows after a move (its boxes); by
// default the fields of the current row, as stored.
using ShownStudent = std::function<documents::StudentValues(const data::DataControl& rows)>;

// The profile of the student the screen shows; `recordCount` is the number of
// the class's rows (below 1: no document).
ProfilePrintResult printStudentProfilePage(const documents::StudentValues& shown, int recordCount,
                                           const documents::SchoolInfo& school);

// Every student of the class's rows, first to last, two profiles to a page.
// Afterwards the rows stand past the last one.
ProfilePrintResult printClassProfiles(data::DataControl& rows, const documents::SchoolInfo& school,
                                      const QString& className, const ShownStudent& shown = {});

// One table row per student; afterwards the rows stand on the first one.
ProfilePrintResult printClassRegister(data::DataControl& rows, const documents::SchoolInfo& school,
                                      const QString& className);

// The document content alone, for tests and the printouts above.
void writeStudentProfile(documents::WordReportWriter& w, const documents::StudentValues& s,
                         const documents::SchoolInfo& school);
void writeClassProfiles(documents::WordReportWriter& w, data::DataControl& rows, const documents::SchoolInfo& school,
                        const ShownStudent& shown);
void writeClassRegister(documents::WordReportWriter& w, data::DataControl& rows, const documents::SchoolInfo& school);

}  // namespace quenlo::students
