// The menu item of every screen. A screen that is built takes its line out
// of the comments; one line a screen, so screens hook in without touching
// each other's lines.
#include "app/screen_openers.h"

namespace quenlo::app {
namespace {

ScreenCatalog makeCatalog() {
    ScreenCatalog c;
    // Login
    c.add(QStringLiteral("mnuadmin"), openForm1);
    c.add(QStringLiteral("mnuuser"), openForm2);
    c.add(QStringLiteral("mnuchangepass"), openForm3);

    // Entry
    c.add(QStringLiteral("mnustudententry"), openForm12);
    c.add(QStringLiteral("mnustudentprofile"), openForm4);
    // c.add(QStringLiteral("mnuprimaryenglish"), openForm14);
    // c.add(QStringLiteral("mnuprimaryhindi"), openForm15);
    // c.add(QStringLiteral("mnuprimarymaths"), openForm16);
    // c.add(QStringLiteral("mnuprimaryevscomputer"), openForm17);
    // c.add(QStringLiteral("mnuprimarycca"), openForm18);
    // c.add(QStringLiteral("mnuprimarypersonality"), openForm19);
    // c.add(QStringLiteral("mnuprimaryhealth"), openForm20);
    // c.add(QStringLiteral("mnuprimaryreportcards"), openForm21);
    c.add(QStringLiteral("mnuassessmentmarks"), openForm10);
    c.add(QStringLiteral("mnuassgradesmiscsub"), openForm13);
    c.add(QStringLiteral("mnuenglishasl"), openForm22);
    // c.add(QStringLiteral("mnuselfawareness"), openForm36);
    // c.add(QStringLiteral("mnuclass68"), openForm29);
    // c.add(QStringLiteral("mnuclass910"), openForm6);
    // c.add(QStringLiteral("mnu2bworkeducation"), openForm30);
    // c.add(QStringLiteral("mnu2cvisualperformingarts"), openForm31);
    // c.add(QStringLiteral("mnu2d1attitude"), openForm32);
    // c.add(QStringLiteral("mnu2d2valuesystem"), openForm33);
    // c.add(QStringLiteral("mnu3acocurricularactivities"), openForm34);
    // c.add(QStringLiteral("mnu3bhealthphysicaleducation"), openForm35);
    // c.add(QStringLiteral("mnuselectdiforreportcard"), openForm37);

    // View-Print
    // c.add(QStringLiteral("mnuvieworiginalmarks"), openForm38);
    // c.add(QStringLiteral("mnuconvertedmarks"), openForm39);
    // c.add(QStringLiteral("mnuscholasticgrades"), openForm40);
    // c.add(QStringLiteral("mnuresultanalysisview"), openForm44);
    // c.add(QStringLiteral("mnuupscaling"), openForm9);
    // c.add(QStringLiteral("mnugradereportcardprimary"), openForm21);
    // c.add(QStringLiteral("mnugradereportcardsecondary"), openForm41);

    // Setting
    c.add(QStringLiteral("mnuclassdetails"), openForm62);
    c.add(QStringLiteral("mnugradevaluepoint"), openForm7);
    c.add(QStringLiteral("mnuschoolinformation"), openForm8);
    return c;
}

}  // namespace

const ScreenCatalog& screenCatalog() {
    static const ScreenCatalog catalog = makeCatalog();
    return catalog;
}

}  // namespace quenlo::app
