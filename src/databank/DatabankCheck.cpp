#include "databank/DatabankCheck.h"

#include "databank/CharacterRecord.h"
#include "platform/NumberText.h"
#include "platform/PictureFolders.h"
#include "platform/PictureName.h"
#include "platform/TextReader.h"

#include <QHash>
#include <algorithm>

namespace DatabankCheck
{

namespace
{

// Longer than this, a name or header in a message is cut: the line number finds the rest.
constexpr qsizetype kQuotedLength = 60;

QString quoted(QStringView text)
{
    if (text.size() <= kQuotedLength)
        return u'"' + text.toString() + u'"';
    qsizetype keep = kQuotedLength;
    if (text[keep - 1].isHighSurrogate())
        --keep;
    return u'"' + text.first(keep).toString() + QStringLiteral("\u2026\"");
}

QString counted(qsizetype n, const char* one, const char* many)
{
    return numberText(qint64(n)) + u' ' + QLatin1String(n == 1 ? one : many);
}

bool isBlankChar(QChar c)
{
    return c == u' ' || c == u'\t';
}

bool isGenderLetter(QChar c)
{
    return c == u'M' || c == u'm' || c == u'F' || c == u'f';
}

// The walk over the lines, one set at a time.
class Checker
{
public:
    Checker(Report& report, const PictureLookup& hasPicture) : m_report(report), m_hasPicture(hasPicture) {}

    // Findings come out in line order as they are made: no sort afterwards.
    // The lines are decoded one at a time: the read's buffer is the only copy of the text.
    void run(const TextReader::Result& read, bool anyHeader)
    {
        m_anyHeader = anyHeader;
        if (!anyHeader)
            add(1, Kind::NoSet);
        qsizetype invalidLine = read.firstWindows1252Line;
        QString line;
        for (qsizetype i = 0; i < read.lines.size(); ++i) {
            const QByteArrayView bytes = read.lines.utf8(i);
            const qsizetype number = i + 1;
            if (number == invalidLine) {
                add(number, Kind::NotUtf8).number = read.windows1252Lines - 1;
                invalidLine = 0;
            }
            line = QString::fromUtf8(bytes);
            // The reader keeps blank lines for the line numbers; the load drops them.
            if (TextReader::isBlank(line))
                continue;
            if (line.startsWith(u'['))
                header(line, bytes, number);
            else if (!line.startsWith(u';') && !line.startsWith(u'\''))
                character(line, bytes, number);
        }
        closeSet();
    }

private:
    Finding& add(qsizetype line, Kind kind)
    {
        Finding& f = m_report.findings.emplace_back();
        f.line = line;
        f.kind = kind;
        return f;
    }

    void checkLength(const QString& line, qsizetype number)
    {
        if (line.size() > kLongestShownText)
            add(number, Kind::LongLine).number = line.size();
    }

    void closeSet()
    {
        if (m_setLine == 0 || m_setCharacters > 0)
            return;
        // Behind any finding of a later comment line (bytes that are not UTF-8), so the
        // findings stay in line order.
        auto& findings = m_report.findings;
        auto at = findings.end();
        while (at != findings.begin() && (at - 1)->line > m_setLine)
            --at;
        Finding f;
        f.line = m_setLine;
        f.kind = Kind::EmptySet;
        f.text = m_setHeader;
        findings.insert(at, f);
    }

    void header(const QString& line, QByteArrayView bytes, qsizetype number)
    {
        closeSet();
        ++m_report.sets;
        m_setLine = number;
        m_setHeader = line;
        m_setCharacters = 0;
        m_names.clear();
        checkLength(line, number);
        const auto first = m_headers.constFind(bytes);
        if (first != m_headers.cend()) {
            Finding& f = add(number, Kind::RepeatedSet);
            f.text = line;
            f.number = *first;
        } else {
            m_headers.insert(bytes, number);
        }
    }

    void character(const QString& line, QByteArrayView bytes, qsizetype number)
    {
        ++m_report.characters;
        ++m_setCharacters;
        checkLength(line, number);
        if (m_setLine == 0 && m_anyHeader)
            add(number, Kind::BeforeFirstSet);

        const QStringView name = nameOfLine(line);
        if (m_setLine > 0) {
            const qsizetype bar = bytes.indexOf('|');
            const QByteArrayView nameBytes = bar < 0 ? bytes : bytes.first(bar);
            const auto first = m_names.constFind(nameBytes);
            if (first != m_names.cend()) {
                Finding& f = add(number, Kind::RepeatedName);
                f.name = keep(name);
                f.number = *first;
            } else {
                m_names.insert(nameBytes, number);
            }
        }
        gender(line, number);
        if (m_hasPicture) {
            // One string for every look-up: a databank of a million characters makes no
            // million file names just to ask.
            m_pictureKey.resize(0);
            appendStripAlpha(name, m_pictureKey);
            m_pictureKey.append(u".JPG");
            if (!m_hasPicture(m_pictureKey))
                add(number, Kind::NoPicture).name = keep(name);
        }
    }

    void gender(const QString& line, qsizetype number)
    {
        // The bars mark the fields: the fourth starts after the third and ends at a fifth.
        qsizetype bars = 0;
        qsizetype fourthStart = -1, fourthEnd = line.size();
        for (qsizetype i = 0; i < line.size(); ++i) {
            if (line[i] != u'|')
                continue;
            ++bars;
            if (bars == 3)
                fourthStart = i + 1;
            else if (bars == 4)
                fourthEnd = i;
        }
        if (bars > 3) {
            Finding& f = add(number, Kind::ExtraFields);
            f.number = bars + 1;
            f.text = line.right(1);
        }
        if (bars < 3) {
            add(number, Kind::NoGender).number = bars + 1;
            return;
        }
        QStringView field = QStringView(line).sliced(fourthStart, fourthEnd - fourthStart);
        qsizetype end = field.size();
        while (end > 0 && isBlankChar(field[end - 1]))
            --end;
        qsizetype begin = 0;
        while (begin < end && field[begin] == u' ')
            ++begin;
        const QStringView core = field.sliced(begin, end - begin);
        if (core.isEmpty()) {
            add(number, Kind::NoGender).number = bars + 1;
        } else if (core.size() > 1) {
            Finding& f = add(number, Kind::GenderWord);
            f.text = core.toString();
            // What the parser keeps: the field's last character that is not a space.
            qsizetype last = field.size();
            while (last > 1 && field[last - 1] == u' ')
                --last;
            f.detail = field.sliced(last - 1, 1).toString();
        } else if (!isGenderLetter(core[0])) {
            add(number, Kind::GenderLetter).text = core.toString();
        } else if (bars == 3 && end < field.size()) {
            add(number, Kind::GenderBlanks).text = core.toString();
        }
    }

    // A copy of a finding's name in the report's blocks.
    QStringView keep(QStringView name)
    {
        constexpr qsizetype kBlock = 1 << 16;
        auto& blocks = m_report.names;
        if (blocks.empty() || blocks.back().capacity() - blocks.back().size() < name.size()) {
            blocks.emplace_back();
            blocks.back().reserve(std::max(kBlock, name.size()));
        }
        QString& block = blocks.back();
        const qsizetype at = block.size();
        block.append(name);
        return QStringView(block).sliced(at, name.size());
    }

    Report& m_report;
    const PictureLookup& m_hasPicture;
    bool m_anyHeader = false;
    // Views into the read's buffer, which outlives the walk.
    QHash<QByteArrayView, qsizetype> m_headers; // header → its first line
    QHash<QByteArrayView, qsizetype> m_names;   // name → its first line, in the current set
    qsizetype m_setLine = 0;                    // the current set's header line, 0 before the first
    QString m_setHeader;
    qsizetype m_setCharacters = 0;
    QString m_pictureKey;
};

} // namespace

void Finding::appendMessage(QString& out) const
{
    // A databank without pictures has one of these per character: appended in pieces, with
    // no text parsed and no string made in between.
    if (kind == Kind::NoPicture) {
        static const QString pieces[3] = {
            QStringLiteral("no picture: "),
            QStringLiteral(".jpg (letter case ignored) is in no images folder the program searches, so it shows "
                           "noimage.jpg; put "),
            QStringLiteral(".jpg in the images folder beside the databank")};
        const qsizetype start = out.size();
        out.append(pieces[0]);
        const qsizetype stemAt = out.size();
        appendStripAlpha(name, out);
        const qsizetype stemLength = out.size() - stemAt;
        if (stemLength > 0) {
            // Room first, so the stem can be copied from the string itself.
            out.reserve(out.size() + pieces[1].size() + stemLength + pieces[2].size());
            out.append(pieces[1]).append(QStringView(out).sliced(stemAt, stemLength)).append(pieces[2]);
            return;
        }
        out.resize(start);
    }
    out.append(message());
}

QString Finding::message() const
{
    switch (kind) {
    case Kind::GenderWord:
        return QStringLiteral(
                   "gender written as a word, %1: the program reads only its last letter, %2%3; write M or F")
            .arg(quoted(text), quoted(detail),
                 isGenderLetter(detail.isEmpty() ? QChar() : detail.at(0))
                     ? QString()
                     : QStringLiteral(", so both gender filters list this character"));
    case Kind::GenderBlanks:
        return QStringLiteral("gender letter %1 followed by blanks: the gender filters read the line's last "
                              "character, a blank, so both list this character; remove the blanks after %1")
            .arg(quoted(text));
    case Kind::GenderLetter:
        return QStringLiteral("gender %1 is neither M nor F: both gender filters list this character; write M or F")
            .arg(quoted(text));
    case Kind::NoGender:
        return number < 4 ? QStringLiteral("no gender: the line has %1 where a character has four "
                                           "(Name|Bio|Source|Gender); end it with the fields it lacks and M or F")
                                .arg(counted(number, "field", "fields"))
                          : QStringLiteral("no gender: the fourth field is empty; end the line with M or F");
    case Kind::BeforeFirstSet:
        return QStringLiteral("character line before the first set header: it belongs to no set, so no charset "
                              "can hold it; move it below a [set] header");
    case Kind::EmptySet:
        return QStringLiteral("set %1 has no characters: choosing it adds nobody to a charset; add characters "
                              "below it or remove the header")
            .arg(quoted(text));
    case Kind::RepeatedSet:
        return QStringLiteral("set header %1 already stands on line %2: the set lists show two separate sets of "
                              "that name; merge them or rename one")
            .arg(quoted(text), numberText(qint64(number)));
    case Kind::RepeatedName:
        return QStringLiteral("%1 is already in this set, on line %2: the charset lists show the name twice; "
                              "remove one or tell them apart")
            .arg(quoted(name), numberText(qint64(number)));
    case Kind::ExtraFields:
        return QStringLiteral("%1 where a character has four (Name|Bio|Source|Gender): the fields after the fourth "
                              "are ignored, and the gender filters read the line's last character, %2; remove the "
                              "extra \"|\"")
            .arg(counted(number, "field", "fields"), quoted(text));
    case Kind::LongLine:
        return QStringLiteral("line of %1 characters, over the 32766 a line may hold: the windows show only its "
                              "first 32766; shorten it")
            .arg(numberText(qint64(number)));
    case Kind::NoPicture:
        if (StripAlpha(name).isEmpty())
            return QStringLiteral("no picture: the name has no letters A to Z to name a picture file after, so "
                                  "the program shows noimage.jpg");
        else {
            QString out; // the common one: put together by appendMessage()
            appendMessage(out);
            return out;
        }
    case Kind::NotUtf8:
        return QStringLiteral("bytes that are not valid UTF-8: this line") +
               (number > 0 ? QStringLiteral(" and ") + counted(number, "more line were", "more lines were")
                           : QStringLiteral(" was")) +
               QStringLiteral(" read as Windows-1252, so accented letters may show wrong; save the file as UTF-8");
    case Kind::NoSet:
        return QStringLiteral("no set header in the file: the set lists stay empty and no charset can be built; "
                              "add a line such as [My Set] above the characters");
    }
    return {};
}

QString Report::findingLine(const Finding& finding) const
{
    QString out;
    appendFindingLine(out, finding);
    return out;
}

void Report::appendFindingLine(QString& out, const Finding& finding) const
{
    out.append(file).append(u':').append(QString::number(finding.line)).append(u": warning: ");
    finding.appendMessage(out);
}

QString Report::summary() const
{
    return file + QStringLiteral(": ") + counted(sets, "set", "sets") + QStringLiteral(", ") +
           counted(characters, "character", "characters") + QStringLiteral(", ") +
           counted(qsizetype(findings.size()), "finding", "findings");
}

Report checkRead(const TextReader::Result& read, const PictureLookup& hasPicture)
{
    Report report;
    // Not read, or not text at all (an SQLite file, binary data): nothing to check.
    if (!read.ok) {
        report.readable = false;
        report.error = read.error;
        return report;
    }
    bool anyHeader = false;
    for (qsizetype i = 0; i < read.lines.size() && !anyHeader; ++i)
        anyHeader = read.lines.utf8(i).startsWith('[');
    Checker(report, hasPicture).run(read, anyHeader);
    return report;
}

Report checkFile(const QString& path, const QStringList& pictureFolders)
{
    const TextReader::Result read = TextReader::readFile(path, TextReader::Keep::AllLines);
    if (!read.ok) {
        Report report = checkRead(read, {});
        report.file = path;
        return report;
    }
    // One listing of the folders, then a hash look-up per character.
    const QSet<QString> pictures = PictureFolders::upperCaseFileNames(pictureFolders);
    const PictureLookup lookup = [&](const QString& file) { return pictures.contains(file); };
    Report report = checkRead(read, lookup);
    report.file = path;
    return report;
}

} // namespace DatabankCheck
