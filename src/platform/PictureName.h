#pragma once

#include <QString>

// The stem of a character's picture file: the letters A to Z of the name, upper-cased,
// at most 14 of them ("Ann-Marie O'Neil" gives ANNMARIEONEIL).
QString StripAlpha(QStringView name);
// StripAlpha(name) + ".jpg"
QString pictureFileName(QStringView name);
