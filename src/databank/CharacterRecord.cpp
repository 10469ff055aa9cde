/*
 * Splits one databank line into the fields of a CharacterRecord, by encoding it to UTF-8,
 * splitting the bytes with DatabankLine and decoding each field back; it also gives a line's Name
 * and cuts long text for display.
 */
#include "databank/CharacterRecord.h"

#include "databank/DatabankLine.h"

#include <QCoreApplication>

void Splitter(QStringView SplitMe, QString& Name, QString& Bio, QString& Source, QString& Gender)
{
    const QByteArray bytes = SplitMe.toUtf8();
    const DatabankLine line(bytes);
    Name.append(QString::fromUtf8(line.field(0)));
    Bio.append(QString::fromUtf8(line.field(1)));
    Source.append(QString::fromUtf8(line.field(2)));
    // With three fields or fewer, Gender keeps what the caller passed, which fromLine leaves
    // empty.
    if (line.fieldCount() > 3)
        Gender = QString::fromUtf8(line.genderLetter());
    if (Gender == u"M" || Gender == u"m")
        Gender = QCoreApplication::translate("CharacterRecord", "Male");
    else if (Gender == u"F" || Gender == u"f")
        Gender = QCoreApplication::translate("CharacterRecord", "Female");
}

CharacterRecord CharacterRecord::fromLine(QStringView line)
{
    CharacterRecord r;
    Splitter(line, r.Name, r.Bio, r.Source, r.Gender);
    return r;
}

QStringView nameOfLine(QStringView line)
{
    return DatabankLine::nameOf(line);
}

QString shownText(const QString& text, qsizetype longest)
{
    // Short text returns the same QString, with no new text built.
    return text.size() <= longest ? text : shownText(QStringView(text), longest);
}

QString shownText(QStringView text, qsizetype longest)
{
    if (text.size() <= longest)
        return text.toString();
    qsizetype keep = longest;
    // With longest 5 and a high surrogate at index 4, keep becomes 4, so the result is 4 units
    // plus the ellipsis.
    if (text[keep - 1].isHighSurrogate())
        --keep; // never half a character
    return text.first(keep).toString() + u'\u2026';
}
