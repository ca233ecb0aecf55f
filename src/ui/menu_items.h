/*
 * Holds the string identifier of each menu and item as a character array, grouped under the top
 * menus. The constants are inline, so every source file that includes the header shares one array
 * per name. The strings are all different, and a lookup by string needs them to stay so. A
 * constant's name and its string often differ in wording, so use the constant and never build the
 * string from its name.
 */
#pragma once
// The names of the menus and menu items, shared by the menu tree of the main
// window and the screens that the items open.

namespace quenlo::ui::menu {

// Top menus
inline constexpr char kLogin[] = "mnulogin";
inline constexpr char kEntry[] = "mnuentry";
// The string is shorter than the constant's name: it stops at view.
inline constexpr char kViewPrint[] = "mnuview";
inline constexpr char kSetting[] = "mnusetting";

// Login
inline constexpr char kAdministratorLogin[] = "mnuadmin";
inline constexpr char kUserLogin[] = "mnuuser";
inline constexpr char kChangePassword[] = "mnuchangepass";
inline constexpr char kExit[] = "mnuexit";

// Entry
inline constexpr char kManageStudentRecords[] = "mnustudententry";
inline constexpr char kStudentProfile[] = "mnustudentprofile";
inline constexpr char kPrimarySection[] = "mnuprimarysection";
inline constexpr char kPrimaryEnglish[] = "mnuprimaryenglish";
inline constexpr char kPrimaryHindi[] = "mnuprimaryhindi";
inline constexpr char kPrimaryMathematics[] = "mnuprimarymaths";
inline constexpr char kPrimaryEvsComputer[] = "mnuprimaryevscomputer";
inline constexpr char kPrimaryCca[] = "mnuprimarycca";
inline constexpr char kPrimaryPersonality[] = "mnuprimarypersonality";
inline constexpr char kPrimaryHealth[] = "mnuprimaryhealth";
// Not the same item as kPrimaryReportCardsView in the View-Print group: the two strings differ,
// and the suffixes keep the constants apart.
inline constexpr char kPrimaryReportCardsEntry[] = "mnuprimaryreportcards";
inline constexpr char kSecondarySection[] = "mnusecondarysection";
inline constexpr char kMainSubjectsMarks[] = "mnuassessmentmarks";
inline constexpr char kMiscSubjectsMarks[] = "mnuassgradesmiscsub";
inline constexpr char kEnglishAsl[] = "mnuenglishasl";
inline constexpr char kSelfAwareness[] = "mnuselfawareness";
inline constexpr char kLifeSkills[] = "mnu2a1lifeskills";
// The string has only the digits 68 where the constant says 6to8; kLifeSkills9to10 is shortened in
// the same way, to 910.
inline constexpr char kLifeSkills6to8[] = "mnuclass68";
inline constexpr char kLifeSkills9to10[] = "mnuclass910";
inline constexpr char kWorkEducation[] = "mnu2bworkeducation";
inline constexpr char kVisualPerformingArts[] = "mnu2cvisualperformingarts";
inline constexpr char kAttitude[] = "mnu2d1attitude";
inline constexpr char kValueSystem[] = "mnu2d2valuesystem";
inline constexpr char kCoCurricularActivities[] = "mnu3acocurricularactivities";
inline constexpr char kHealthPhysicalEducation[] = "mnu3bhealthphysicaleducation";
inline constexpr char kIndicatorsForReportCard[] = "mnuselectdiforreportcard";

// View-Print
inline constexpr char kViewOriginalMarks[] = "mnuvieworiginalmarks";
inline constexpr char kViewConvertedMarks[] = "mnuconvertedmarks";
inline constexpr char kViewScholasticGrades[] = "mnuscholasticgrades";
inline constexpr char kResultAnalysis[] = "mnuresultanalysisview";
inline constexpr char kUpscaling[] = "mnuupscaling";
inline constexpr char kSlipsAndReportCards[] = "mnumarkslipreportcards";
inline constexpr char kPrimaryReportCardsView[] = "mnugradereportcardprimary";
inline constexpr char kSecondaryReportCards[] = "mnugradereportcardsecondary";

// Setting
inline constexpr char kClassDetails[] = "mnuclassdetails";
inline constexpr char kGradeValueAndPoint[] = "mnugradevaluepoint";
inline constexpr char kSchoolInformation[] = "mnuschoolinformation";

}  // namespace quenlo::ui::menu
