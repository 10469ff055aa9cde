#pragma once

#include <QByteArrayView>
#include <QStringView>

// The line grammar of a databank file: the one place that says what a line is and where
// its parts are. It reads a line's UTF-8 bytes; every mark it looks for is ASCII, so a
// character of several bytes is never split.
//
//   [Sea Tales]                    a set header: the line starts with "["
//   ; a remark   ' a remark        a comment: the line starts with ";" or "'"
//   Name|Bio|Source|M              a character: any other line that is not blank
//
// The fields of a character line are the texts between its bars: Name, Bio, Source and
// Gender; the Gender field ends at a fifth bar, and what follows it is ignored. A line with
// no bar is all Name. The gender is the Gender field's last character that is not a space
// ("M" or "F" in either case); the charset lists' gender filters read the last character of
// the whole line instead, which is the same for every well-formed line.
class DatabankLine
{
public:
    enum class Kind { Blank, Header, Comment, Character };

    static constexpr char kBar = '|';

    explicit DatabankLine(QByteArrayView utf8);

    static bool isHeader(QByteArrayView line) { return line.startsWith('['); }
    static bool isComment(QByteArrayView line) { return line.startsWith(';') || line.startsWith('\''); }
    // Empty or spaces only: the reader leaves such lines out of a load.
    static bool isBlank(QByteArrayView line);
    static Kind kindOf(QByteArrayView line);

    // The Name: the text before the first bar, the whole line without one.
    static qsizetype nameEnd(QByteArrayView line);
    static QByteArrayView nameOf(QByteArrayView line) { return line.first(nameEnd(line)); }
    // The same rule on text already decoded.
    static QStringView nameOf(QStringView line);
    // What the gender filters read: the line's last byte, upper-cased if a letter (0 for an
    // empty line).
    static char filterLetter(QByteArrayView line);

    QByteArrayView text() const { return m_line; }
    Kind kind() const { return kindOf(m_line); }
    // Every bar-separated field the line holds, a fifth and later ones included.
    qsizetype fieldCount() const { return m_bars + 1; }
    // Field 0 to 3 (Name, Bio, Source, Gender), empty where the line has none.
    QByteArrayView field(int index) const;
    // Where field 0 to 3 starts in the line, -1 where the line has none.
    qsizetype fieldStart(int index) const;
    // The gender as the program reads it: the Gender field's last character that is not a
    // space, whole (all its bytes); empty when there is none.
    QByteArrayView genderLetter() const;

private:
    QByteArrayView m_line;
    qsizetype m_bars = 0;
    // The first four bars' places; the line's length for a bar that is not there.
    qsizetype m_bar[4];
};
