#pragma once

#include <QString>

// One character of the databank: the fields of one "Name|Bio|Source|Gender" line.
struct CharacterRecord {
    QString Name;
    QString Bio;
    QString Source;
    QString Gender; // "Male", "Female", empty, or the unrecognised last letter

    static CharacterRecord fromLine(QStringView line);
};

// Splits one databank line. Name, Bio and Source are appended to (callers pass them
// empty); Gender is overwritten with the last non-blank character of the fourth field,
// then M/m becomes "Male" and F/f "Female". Fields after the fourth are ignored.
void Splitter(QStringView SplitMe, QString& Name, QString& Bio, QString& Source, QString& Gender);

// The name that the charset lists show: everything before the first "|".
QStringView nameOfLine(QStringView line);

// Databank text as a window shows it: at most kLongestShownText characters, then "…". The
// format never meant a field to be longer, and laying out megabytes of wrapped text would
// freeze the window for minutes. A place that holds less text passes its own `longest`.
constexpr qsizetype kLongestShownText = 32766;
QString shownText(QStringView text, qsizetype longest = kLongestShownText);
// The same for a whole string: a cheap copy when it is short enough.
QString shownText(const QString& text, qsizetype longest = kLongestShownText);
