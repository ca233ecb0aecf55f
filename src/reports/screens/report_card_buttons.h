#pragma once
// The report cards' print buttons of the secondary report window.

namespace quenlo::reports {

class Form41;

void printReportCard(Form41& form);    // Command1: the booklet of the student in Combo1
void printReportCards(Form41& form);   // Command2: the booklets of the class
void printProfile(Form41& form);       // Command14: the profile of the student in Combo1
void printProfiles(Form41& form);      // Command15: the profiles of the class

}  // namespace quenlo::reports
