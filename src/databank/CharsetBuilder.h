#pragma once

#include "platform/CharsetSide.h"
#include "platform/TextLines.h"

#include <QList>
#include <QStringList>
#include <vector>

class Databank;

// One charset as the selector builds it: the whole databank lines in sorted order, as
// indices into the text of the load they came from. Copies share both, and the text stays
// as it was read however often the selector loads or rebuilds.
struct Charset {
    TextLines text;
    QList<qint32> lines;

    qsizetype size() const { return lines.size(); }
    bool isEmpty() const { return lines.isEmpty(); }
    QByteArrayView utf8Line(qsizetype k) const { return text.utf8(lines.at(k)); }
    QByteArrayView utf8Name(qsizetype k) const;
    // Decoded, for what is shown or written.
    QString line(qsizetype k) const { return text.at(lines.at(k)); }
    QString name(qsizetype k) const { return QString::fromUtf8(utf8Name(k)); }
    QStringList names() const;
    QStringList wholeLines() const;
    // The positions of this list in the order of the file its lines came from, which no
    // locale changes: what a draw counts in, so a seed replays the same characters wherever
    // it is run. Linear in the file's lines; lines listed twice keep their list order.
    QList<qint32> fileOrder() const;

    // A charset of the lines given, in that order (tests and tools).
    static Charset fromLines(const QStringList& lines);
};

enum class GenderFilter { Males, Females, Both };

// The charset of the chosen sets under a gender filter. A line's gender is its last
// character, upper-cased: "Males only" admits every line not ending in F, "Females only"
// every line not ending in M. Nothing is removed as a duplicate.
Charset buildCharset(const Databank& databank, const std::vector<bool>& selectedSets, GenderFilter filter);
