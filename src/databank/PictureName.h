#pragma once

#include <QString>

// The stem of a character's picture file: the letters A to Z of the name, upper-cased,
// at most 14 of them ("Ann-Marie O'Neil" gives ANNMARIEONEIL).
QString StripAlpha(QStringView name);
// The same, appended to `out` (for callers that reuse one string for many names).
void appendStripAlpha(QStringView name, QString& out);
// The same as Latin-1 bytes (the stem is only ever A to Z) into `stem`; how many there are.
int stripAlphaInto(QStringView name, char (&stem)[14]);
// StripAlpha(name) + ".jpg"
QString pictureFileName(QStringView name);
