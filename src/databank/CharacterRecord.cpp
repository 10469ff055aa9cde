#include "databank/CharacterRecord.h"

void Splitter(QStringView SplitMe, QString& Name, QString& Bio, QString& Source, QString& Gender)
{
    // Field boundaries first, so each field is appended in one piece.
    qsizetype field = 0;
    qsizetype start = 0;
    const qsizetype n = SplitMe.size();
    for (qsizetype i = 0; i <= n && field < 3; ++i) {
        if (i < n && SplitMe[i] != u'|')
            continue;
        const QStringView piece = SplitMe.sliced(start, i - start);
        if (field == 0)
            Name.append(piece);
        else if (field == 1)
            Bio.append(piece);
        else
            Source.append(piece);
        ++field;
        start = i + 1;
    }
    if (field == 3 && start <= n) {
        // Fourth field: its last non-blank character, up to a fifth "|".
        QStringView fourth = SplitMe.sliced(start);
        const qsizetype bar = fourth.indexOf(u'|');
        if (bar >= 0)
            fourth = fourth.first(bar);
        for (qsizetype i = fourth.size() - 1; i >= 0; --i) {
            if (fourth[i] != u' ') {
                Gender = QString(fourth[i]);
                break;
            }
        }
    }
    if (Gender == u"M" || Gender == u"m")
        Gender = QStringLiteral("Male");
    else if (Gender == u"F" || Gender == u"f")
        Gender = QStringLiteral("Female");
}

CharacterRecord CharacterRecord::fromLine(QStringView line)
{
    CharacterRecord r;
    Splitter(line, r.Name, r.Bio, r.Source, r.Gender);
    return r;
}

QStringView nameOfLine(QStringView line)
{
    const qsizetype bar = line.indexOf(u'|');
    return bar < 0 ? line : line.first(bar);
}

QString shownText(const QString& text, qsizetype longest)
{
    return text.size() <= longest ? text : shownText(QStringView(text), longest);
}

QString shownText(QStringView text, qsizetype longest)
{
    if (text.size() <= longest)
        return text.toString();
    qsizetype keep = longest;
    if (text[keep - 1].isHighSurrogate())
        --keep; // never half a character
    return text.first(keep).toString() + u'\u2026';
}
