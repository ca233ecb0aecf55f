#pragma once
// The teachers' records of classes 6-8 and 9-10: the class teacher's copy of
// the report card with the marks behind every grade, two landscape pages a
// student, each a spread of a left half, an empty gutter and a right half.
// Page 1 holds the co-scholastic grades and the cover, page 2 the converted
// and original marks and the scholastic grades with what follows them.

#include "reports/report_card_rows.h"
#include "reports/teachers_record_content.h"

#include <QVector>

namespace quenlo::reports {

enum class RecordRun { OneStudent, WholeClass };

// One student's two pages at the cursor, which stands on an empty paragraph
// at the top of a page of a document set up by a frame below. The cursor ends
// on the paragraph below page 2. Booklet is the record of classes 6-8,
// Profile that of 9-10.
void writeTeachersRecordPages(documents::WordReportWriter& w, CardKind kind, const RecordClass& cls,
                              const StudentRecord& student, RecordRun run);

void writeTeachersRecord(documents::WordReportWriter& w, CardKind kind, const RecordClass& cls,
                         const StudentRecord& student);
// Every student's record, in the order given, in one document set up once.
void writeClassTeachersRecords(documents::WordReportWriter& w, CardKind kind, const RecordClass& cls,
                               const QVector<StudentRecord>& students);

QString teachersRecordName(const StudentRecord& student);
QString classTeachersRecordsName(const RecordClass& cls);

}  // namespace quenlo::reports
