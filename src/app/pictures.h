#pragma once
// The program's own pictures, drawn at run time at the size they are shown.

#include <QIcon>
#include <QPixmap>
#include <QSize>

namespace quenlo::app {

QPixmap splashBackground(QSize size);  // the product title, behind the start-up window
QPixmap bannerPicture(QSize size);     // the start-up and background banner
QPixmap titlePicture(QSize size);      // the product title on a coloured background
QPixmap padlockPicture(QSize size);    // the login windows
QPixmap securityPicture(QSize size);   // the password window
QIcon programIcon();

}  // namespace quenlo::app
