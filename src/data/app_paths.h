#pragma once
// Where the program finds its database and pictures: beside its executable.

#include <QString>

namespace quenlo::paths {

// The folder of the executable, unless a test pointed it elsewhere.
QString applicationFolder();
void setApplicationFolder(const QString& folder);

QString databaseFile();            // <app>/Database/Quenlo Database.mdb
QString imagesFolder();            // <app>/Images
QString schoolLogoFile();          // <app>/Images/School Logo.jpg
QString schemeLogoFile();          // <app>/Images/Quenlo Logo.jpg
// A photo path is built from the number alone, never from typed text:
// <app>/Images/<AdmNo>.jpg, or the file of that name in another case
// (507.JPG) when only that one is there.
QString studentPhotoFile(qint64 admissionNumber);

}  // namespace quenlo::paths
