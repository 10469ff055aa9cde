#pragma once

#include <QPixmap>
#include <QString>

// One of the program's compiled-in pictures (":/digits/digit1.png"). On a screen of device
// pixel ratio above 1 it is the twin drawn for twice the density (":/digits/digit1@2x.png"),
// carrying ratio 2: QPixmap itself does not look for @2x files in Qt 6.4, only QIcon does.
QPixmap appPicture(const QString& path);
