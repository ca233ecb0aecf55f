#pragma once
// The teachers' records' print buttons of the secondary report window.

namespace quenlo::reports {

class Form41;

void printTeachersRecord68(Form41& form);    // Command3: the record of the student in Combo2
void printTeachersRecords68(Form41& form);   // Command4: the records of the class
void printTeachersRecord910(Form41& form);   // Command16: the record of the student in Combo2
void printTeachersRecords910(Form41& form);  // Command17: the records of the class

}  // namespace quenlo::reports
