#pragma once
// The opener of each screen the menus open. It is defined in the screen's
// own file, inside namespace quenlo, as in
//     void app::openForm12(const app::ScreenContext& c) { c.open<students::Form12>(); }
// and its line in screen_registry.cpp is taken out of the comments.

#include "app/screen_catalog.h"

namespace quenlo::app {

// Login
void openForm1(const ScreenContext&);   // "Login - Administrator"
void openForm2(const ScreenContext&);   // "Login - User"
void openForm3(const ScreenContext&);   // "Change Password"

// Entry
void openForm12(const ScreenContext&);  // "Manage Student Records"
void openForm4(const ScreenContext&);   // "Student Profile"
void openForm14(const ScreenContext&);  // "Primary [1-5] English"
void openForm15(const ScreenContext&);  // "Primary [1-5] : Hindi / Mother Tongue"
void openForm16(const ScreenContext&);  // "Primary [1-5] : Mathematics"
void openForm17(const ScreenContext&);  // "Primary EVS / Computer"
void openForm18(const ScreenContext&);  // "Primary : CCA"
void openForm19(const ScreenContext&);  // "Primary : Personality Development"
void openForm20(const ScreenContext&);  // "Primary : Health / Attendance / Remarks"
void openForm21(const ScreenContext&);  // "Primary : Report Cards / Grade Slips" (two items)
void openForm10(const ScreenContext&);  // "Original Marks Entry Form"
void openForm13(const ScreenContext&);  // "Assessment Marks [Misc Subjects]"
void openForm22(const ScreenContext&);  // "English ASL Marks [Class: 9 - 10]"
void openForm36(const ScreenContext&);  // "Self Awareness"
void openForm29(const ScreenContext&);  // "Life Skills"
void openForm6(const ScreenContext&);   // "Life Skills [Class: 9-10]"
void openForm30(const ScreenContext&);  // "2B - Work Education"
void openForm31(const ScreenContext&);  // "2C - Visual and Performing Arts"
void openForm32(const ScreenContext&);  // "2D - [1] Attitude"
void openForm33(const ScreenContext&);  // "2D - [2] Value System"
void openForm34(const ScreenContext&);  // "3A - Co-Curricular Activities"
void openForm35(const ScreenContext&);  // "3B - Health and Physical Education"
void openForm37(const ScreenContext&);  // "Descriptive Indicators to be printed on Report Card"

// View-Print
void openForm38(const ScreenContext&);  // "View Original Marks"
void openForm39(const ScreenContext&);  // "View Converted Marks"
void openForm40(const ScreenContext&);  // "View Converted Grades"
void openForm44(const ScreenContext&);  // "Result Analysis"
void openForm9(const ScreenContext&);   // "Upscaling Grades"
void openForm41(const ScreenContext&);  // "Print Mark Slips and Report Cards"

// Setting
void openForm62(const ScreenContext&);  // "Class Details Setting"
void openForm7(const ScreenContext&);   // "Grading System"
void openForm8(const ScreenContext&);   // "School Information"

}  // namespace quenlo::app
