#include "databank/DatabankCheck.h"

#include "databank/CharacterRecord.h"
#include "databank/DatabankLine.h"
#include "databank/PictureName.h"
#include "platform/NumberText.h"
#include "platform/PictureFolders.h"
#include "platform/TextReader.h"
#include "platform/Translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <cstring>
#include <limits>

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

// A count as the plural forms of a translation take it.
int pluralCount(qsizetype n)
{
    return int(std::clamp<qsizetype>(n, 0, std::numeric_limits<int>::max()));
}

// The checker's words in the user's language. A message can stand on every line of a big
// databank, and a look-up in the catalogues costs about a microsecond: each text, and each
// count of a text that counts, is looked up once per language and kept (per thread: the
// check window checks on a thread of its own).
QString words(const char* source, int n = -1)
{
    struct Kept {
        int generation = -1;
        QHash<std::pair<const char*, int>, QString> texts;
    };
    thread_local Kept kept;
    const int generation = Translations::generation();
    if (kept.generation != generation) {
        kept.texts.clear();
        kept.generation = generation;
    }
    const std::pair<const char*, int> key{source, n};
    auto it = kept.texts.constFind(key);
    if (it == kept.texts.cend())
        it = kept.texts.insert(key, QCoreApplication::translate("DatabankCheck", source, nullptr, n));
    return *it;
}

bool isBlankChar(QChar c)
{
    return c == u' ' || c == u'\t';
}

bool isGenderLetter(QChar c)
{
    return c == u'M' || c == u'm' || c == u'F' || c == u'f';
}

// The walk over the lines, one set at a time. Findings are handed on in line order as
// they are made; the only one that waits is what follows a set header until the set is
// known to hold a character (at most the one finding of bytes that are not UTF-8, on a
// comment line), since an empty set's finding stands on its header line.
class Checker
{
public:
    Checker(Report& report, const PictureLookup& hasPicture, const FindingSink& sink, const Progress& progress)
        : m_report(report), m_hasPicture(hasPicture), m_sink(sink), m_progress(progress)
    {
    }

    // The lines are decoded one at a time: the read's buffer is the only copy of the text.
    void run(const TextReader::Result& read, bool anyHeader)
    {
        m_anyHeader = anyHeader;
        if (!anyHeader)
            add(1, Kind::NoSet);
        qsizetype invalidLine = read.firstWindows1252Line;
        QString line;
        const qsizetype lines = read.lines.size();
        for (qsizetype i = 0; i < lines; ++i) {
            if ((i & 0xFFFF) == 0 && m_progress && !m_progress(Stage::Checking, i, lines)) {
                m_report.cancelled = true;
                return;
            }
            const QByteArrayView bytes = read.lines.utf8(i);
            const qsizetype number = i + 1;
            if (number == invalidLine) {
                Finding f = make(number, Kind::NotUtf8);
                f.number = read.windows1252Lines - 1;
                add(f);
                invalidLine = 0;
            }
            // The reader keeps blank lines for the line numbers; the load drops them.
            switch (DatabankLine::kindOf(bytes)) {
            case DatabankLine::Kind::Header:
                line = QString::fromUtf8(bytes);
                header(line, bytes, number);
                break;
            case DatabankLine::Kind::Character:
                // Only the Name is decoded: the rest is read as bytes, and a line decodes to
                // at most as many UTF-16 units as it has bytes.
                line = QString::fromUtf8(DatabankLine::nameOf(bytes));
                character(line, DatabankLine(bytes), number);
                break;
            case DatabankLine::Kind::Blank:
            case DatabankLine::Kind::Comment:
                break;
            }
        }
        closeSet();
    }

private:
    static Finding make(qsizetype line, Kind kind)
    {
        Finding f;
        f.line = line;
        f.kind = kind;
        return f;
    }

    void add(qsizetype line, Kind kind) { add(make(line, kind)); }

    void add(const Finding& f)
    {
        if (m_setLine > 0 && m_setCharacters == 0 && f.line > m_setLine) {
            m_waiting.push_back(f);
            m_waiting.back().name = {}; // only findings without a name wait
            return;
        }
        ++m_report.findingCount;
        m_sink(f);
    }

    void handOnWaiting()
    {
        std::vector<Finding> waiting;
        waiting.swap(m_waiting);
        for (const Finding& f : waiting) {
            ++m_report.findingCount;
            m_sink(f);
        }
    }

    void checkLength(QByteArrayView bytes, qsizetype number)
    {
        if (bytes.size() <= kLongestShownText)
            return;
        const qsizetype length = QStringView(QString::fromUtf8(bytes)).size();
        if (length > kLongestShownText) {
            Finding f = make(number, Kind::LongLine);
            f.number = length;
            add(f);
        }
    }

    void closeSet()
    {
        if (m_setLine > 0 && m_setCharacters == 0) {
            Finding f = make(m_setLine, Kind::EmptySet);
            f.text = m_setHeader;
            m_setLine = 0; // so that the finding itself does not wait
            add(f);
        }
        handOnWaiting();
    }

    void header(const QString& line, QByteArrayView bytes, qsizetype number)
    {
        closeSet();
        ++m_report.sets;
        m_setLine = number;
        m_setHeader = line;
        m_setCharacters = 0;
        m_names.clear();
        checkLength(bytes, number);
        const auto first = m_headers.constFind(bytes);
        if (first != m_headers.cend()) {
            Finding f = make(number, Kind::RepeatedSet);
            f.text = line;
            f.number = *first;
            add(f);
        } else {
            m_headers.insert(bytes, number);
        }
    }

    // `name` is the line's Name, decoded.
    void character(const QString& name, const DatabankLine& parts, qsizetype number)
    {
        ++m_report.characters;
        if (m_setCharacters++ == 0)
            handOnWaiting();
        checkLength(parts.text(), number);
        if (m_setLine == 0 && m_anyHeader)
            add(number, Kind::BeforeFirstSet);

        if (m_setLine > 0) {
            const QByteArrayView nameBytes = parts.field(0);
            const auto first = m_names.constFind(nameBytes);
            if (first != m_names.cend()) {
                Finding f = make(number, Kind::RepeatedName);
                f.name = name;
                f.number = *first;
                add(f);
            } else {
                m_names.insert(nameBytes, number);
            }
        }
        characterAlone(name, parts, number);
    }

public:
    // What one line shows whatever stands around it: its length and, on a character line,
    // its fields, gender and picture (the databank editor re-checks only the line typed in).
    void lineAlone(QByteArrayView bytes, qsizetype number)
    {
        switch (DatabankLine::kindOf(bytes)) {
        case DatabankLine::Kind::Header:
            checkLength(bytes, number);
            break;
        case DatabankLine::Kind::Character: {
            const DatabankLine parts(bytes);
            checkLength(bytes, number);
            characterAlone(QString::fromUtf8(DatabankLine::nameOf(bytes)), parts, number);
            break;
        }
        case DatabankLine::Kind::Blank:
        case DatabankLine::Kind::Comment:
            break;
        }
    }

private:
    void characterAlone(const QString& name, const DatabankLine& parts, qsizetype number)
    {
        gender(parts, number);
        if (m_hasPicture) {
            // One string for every look-up: a databank of a million characters makes no
            // million file names just to ask.
            m_pictureKey.resize(0);
            m_pictureKey.reserve(18); // 14 letters and ".JPG": one allocation for a line checked alone
            appendStripAlpha(name, m_pictureKey);
            m_pictureKey.append(u".JPG");
            if (!m_hasPicture(m_pictureKey)) {
                Finding f = make(number, Kind::NoPicture);
                f.name = name;
                add(f);
            }
        }
    }

    void gender(const DatabankLine& parts, qsizetype number)
    {
        const qsizetype fields = parts.fieldCount();
        if (fields > 4) {
            Finding f = make(number, Kind::ExtraFields);
            f.number = fields;
            // The line's last character, all its bytes (continuation bytes are 10xxxxxx).
            const QByteArrayView text = parts.text();
            qsizetype start = text.size() - 1;
            while (start > 0 && (uchar(text[start]) & 0xC0) == 0x80)
                --start;
            f.text = QString::fromUtf8(text.sliced(start));
            add(f);
        }
        if (fields < 4) {
            Finding f = make(number, Kind::NoGender);
            f.number = fields;
            add(f);
            return;
        }
        const QString fourth = QString::fromUtf8(parts.field(3));
        const QStringView field(fourth);
        qsizetype end = field.size();
        while (end > 0 && isBlankChar(field[end - 1]))
            --end;
        qsizetype begin = 0;
        while (begin < end && field[begin] == u' ')
            ++begin;
        const QStringView core = field.sliced(begin, end - begin);
        Finding f;
        if (core.isEmpty()) {
            f = make(number, Kind::NoGender);
            f.number = fields;
        } else if (core.size() > 1) {
            f = make(number, Kind::GenderWord);
            f.text = core.toString();
            // What the load keeps: the field's last character that is not a space.
            f.detail = QString::fromUtf8(parts.genderLetter());
        } else if (!isGenderLetter(core[0])) {
            f = make(number, Kind::GenderLetter);
            f.text = core.toString();
        } else if (fields == 4 && end < field.size()) {
            f = make(number, Kind::GenderBlanks);
            f.text = core.toString();
        } else {
            return;
        }
        add(f);
    }

    Report& m_report;
    const PictureLookup& m_hasPicture;
    const FindingSink& m_sink;
    const Progress& m_progress;
    std::vector<Finding> m_waiting;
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

// The message of a missing picture in pieces around its %1 (the picture's name without its
// extension, as often as the text names it), in UTF-16 and in UTF-8: looked up once per
// language, not once per character.
struct Finding::NoPictureWords {
    int generation = -1;
    QString translated;
    QList<QStringView> pieces; // into translated
    QByteArrayList utf8Pieces;
};

const Finding::NoPictureWords& Finding::noPictureWords()
{
    thread_local NoPictureWords words;
    const int generation = Translations::generation();
    if (words.generation != generation) {
        words.translated = noPictureText();
        words.pieces = QStringView(words.translated).split(QStringView(u"%1"));
        words.utf8Pieces.clear();
        for (QStringView piece : std::as_const(words.pieces))
            words.utf8Pieces.append(piece.toUtf8());
        words.generation = generation;
    }
    return words;
}

void Finding::appendMessage(QString& out) const
{
    // A databank without pictures has one of these per character: appended in pieces, with
    // no text parsed and no string made in between.
    if (kind == Kind::NoPicture) {
        const QList<QStringView>& pieces = noPictureWords().pieces;
        char stem[14];
        const int stemLength = stripAlphaInto(name, stem);
        if (stemLength > 0) {
            out.append(pieces.constFirst());
            for (qsizetype k = 1; k < pieces.size(); ++k)
                out.append(QLatin1StringView(stem, stemLength)).append(pieces.at(k));
            return;
        }
    }
    out.append(message());
}

void Finding::appendMessageUtf8(QByteArray& out) const
{
    if (kind == Kind::NoPicture) {
        const QByteArrayList& pieces = noPictureWords().utf8Pieces;
        char stem[14];
        const int stemLength = stripAlphaInto(name, stem);
        if (stemLength > 0) {
            // Room for the whole message first, then each piece copied in.
            qsizetype length = qsizetype(stemLength) * (pieces.size() - 1);
            for (const QByteArray& piece : pieces)
                length += piece.size();
            qsizetype at = out.size();
            out.resize(at + length);
            char* to = out.data() + at;
            for (qsizetype k = 0; k < pieces.size(); ++k) {
                if (k > 0) {
                    std::memcpy(to, stem, size_t(stemLength));
                    to += stemLength;
                }
                const QByteArray& piece = pieces.at(k);
                std::memcpy(to, piece.constData(), size_t(piece.size()));
                to += piece.size();
            }
            return;
        }
    }
    out.append(message().toUtf8());
}

QString Finding::message() const
{
    switch (kind) {
    case Kind::GenderWord:
        return (isGenderLetter(detail.isEmpty() ? QChar() : detail.at(0))
                    ? words(QT_TRANSLATE_NOOP("DatabankCheck", "gender written as a word, %1: the program reads "
                                                               "only its last letter, %2; write M or F"))
                    : words(QT_TRANSLATE_NOOP("DatabankCheck",
                                              "gender written as a word, %1: the program reads only its last "
                                              "letter, %2, so both gender filters list this character; write M "
                                              "or F")))
            .arg(quoted(text), quoted(detail));
    case Kind::GenderBlanks:
        return words(QT_TRANSLATE_NOOP("DatabankCheck",
                                       "gender letter %1 followed by blanks: the gender filters read the line's "
                                       "last character, a blank, so both list this character; remove the blanks "
                                       "after %1"))
            .arg(quoted(text));
    case Kind::GenderLetter:
        return words(QT_TRANSLATE_NOOP(
                         "DatabankCheck",
                         "gender %1 is neither M nor F: both gender filters list this character; write M or F"))
            .arg(quoted(text));
    case Kind::NoGender:
        return number < 4 ? words(QT_TRANSLATE_N_NOOP("DatabankCheck",
                                                      "no gender: the line has %n field(s) where a character has "
                                                      "four (Name|Bio|Source|Gender); end it with the fields it "
                                                      "lacks and M or F"),
                                  pluralCount(number))
                          : words(QT_TRANSLATE_NOOP("DatabankCheck",
                                                    "no gender: the fourth field is empty; end the line with M or F"));
    case Kind::BeforeFirstSet:
        return words(QT_TRANSLATE_NOOP("DatabankCheck",
                                       "character line before the first set header: it belongs to no set, so no "
                                       "charset can hold it; move it below a [set] header"));
    case Kind::EmptySet:
        return words(QT_TRANSLATE_NOOP("DatabankCheck",
                                       "set %1 has no characters: choosing it adds nobody to a charset; add "
                                       "characters below it or remove the header"))
            .arg(quoted(text));
    case Kind::RepeatedSet:
        return words(QT_TRANSLATE_NOOP("DatabankCheck",
                                       "set header %1 already stands on line %2: the set lists show two separate "
                                       "sets of that name; merge them or rename one"))
            .arg(quoted(text), numberText(qint64(number)));
    case Kind::RepeatedName:
        return words(QT_TRANSLATE_NOOP("DatabankCheck",
                                       "%1 is already in this set, on line %2: the charset lists show the name "
                                       "twice; remove one or tell them apart"))
            .arg(quoted(name), numberText(qint64(number)));
    case Kind::ExtraFields:
        // Always more than four: the English never says "1 field" here.
        return words(QT_TRANSLATE_NOOP("DatabankCheck",
                                       "%1 fields where a character has four (Name|Bio|Source|Gender): the fields "
                                       "after the fourth are ignored, and the gender filters read the line's last "
                                       "character, %2; remove the extra \"|\""))
            .arg(numberText(qint64(number)), quoted(text));
    case Kind::LongLine:
        return words(QT_TRANSLATE_NOOP("DatabankCheck",
                                       "line of %1 characters, over the 32766 a line may hold: the windows show "
                                       "only its first 32766; shorten it"))
            .arg(numberText(qint64(number)));
    case Kind::NoPicture:
        if (StripAlpha(name).isEmpty())
            return words(QT_TRANSLATE_NOOP("DatabankCheck",
                                           "no picture: the name has no letters A to Z to name a picture file "
                                           "after, so the program shows noimage.jpg"));
        else {
            QString out; // the common one: put together by appendMessage()
            appendMessage(out);
            return out;
        }
    case Kind::NotUtf8:
        return number > 0 ? words(QT_TRANSLATE_N_NOOP("DatabankCheck",
                                                      "bytes that are not valid UTF-8: this line and %n more "
                                                      "line(s) were read as Windows-1252, so accented letters may "
                                                      "show wrong; save the file as UTF-8"),
                                  pluralCount(number))
                          : words(QT_TRANSLATE_NOOP("DatabankCheck",
                                                    "bytes that are not valid UTF-8: this line was read as "
                                                    "Windows-1252, so accented letters may show wrong; save the "
                                                    "file as UTF-8"));
    case Kind::NoSet:
        return words(QT_TRANSLATE_NOOP("DatabankCheck",
                                       "no set header in the file: the set lists stay empty and no charset can "
                                       "be built; add a line such as [My Set] above the characters"));
    case Kind::SamePicture:
        return words(QT_TRANSLATE_NOOP("DatabankCheck",
                                       "%1 is shown with the picture %2.jpg, as the character on line %3 is: both "
                                       "show the same picture; tell the names apart by a letter A to Z"))
            .arg(quoted(name), text, numberText(qint64(number)));
    }
    return {};
}

QString Finding::noPictureText()
{
    return QCoreApplication::translate("DatabankCheck",
                                       "no picture: %1.jpg (letter case ignored) is in no images folder the program "
                                       "searches, so it shows noimage.jpg; put %1.jpg in the images folder beside "
                                       "the databank");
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
    return file + QStringLiteral(": ") + counts();
}

QString Report::counts() const
{
    return QCoreApplication::translate("DatabankCheck", "%n set(s)", nullptr, pluralCount(sets)) +
           QStringLiteral(", ") +
           QCoreApplication::translate("DatabankCheck", "%n character(s)", nullptr, pluralCount(characters)) +
           QStringLiteral(", ") +
           QCoreApplication::translate("DatabankCheck", "%n finding(s)", nullptr, pluralCount(findingCount));
}

namespace
{

// A sink that keeps every finding, its name copied into the report's blocks.
FindingSink collector(Report& report)
{
    return [&report](const Finding& finding) {
        Finding& kept = report.findings.emplace_back(finding);
        if (finding.name.isEmpty())
            return;
        constexpr qsizetype kBlock = 1 << 16;
        auto& blocks = report.names;
        const qsizetype size = finding.name.size();
        if (blocks.empty() || blocks.back().capacity() - blocks.back().size() < size) {
            blocks.emplace_back();
            blocks.back().reserve(std::max(kBlock, size));
        }
        QString& block = blocks.back();
        const qsizetype at = block.size();
        block.append(finding.name);
        kept.name = QStringView(block).sliced(at, size);
    };
}

} // namespace

void checkLineAlone(QByteArrayView utf8, qsizetype number, const PictureLookup& hasPicture, const FindingSink& sink)
{
    Report report;
    Checker(report, hasPicture, sink, {}).lineAlone(utf8, number);
}

Report checkRead(const TextReader::Result& read, const PictureLookup& hasPicture)
{
    Report report;
    Report collected = checkRead(read, hasPicture, collector(report));
    collected.findings = std::move(report.findings);
    collected.names = std::move(report.names);
    return collected;
}

Report checkRead(const TextReader::Result& read, const PictureLookup& hasPicture, const FindingSink& sink,
                 const Progress& progress)
{
    Report report;
    // Not read, or not text at all (an SQLite file, binary data): nothing to check.
    if (!read.ok) {
        report.readable = false;
        report.cancelled = read.cancelled;
        report.error = read.error;
        return report;
    }
    bool anyHeader = false;
    for (qsizetype i = 0; i < read.lines.size() && !anyHeader; ++i)
        anyHeader = DatabankLine::isHeader(read.lines.utf8(i));
    Checker(report, hasPicture, sink, progress).run(read, anyHeader);
    return report;
}

Report checkFile(const QString& path, const QStringList& pictureFolders)
{
    Report report;
    Report collected = checkFile(QFile::encodeName(path), pictureFolders, collector(report));
    collected.file = path;
    collected.findings = std::move(report.findings);
    collected.names = std::move(report.names);
    return collected;
}

Report checkFile(const QByteArray& nativePath, const QStringList& pictureFolders, const FindingSink& sink,
                 const Progress& progress)
{
    TextReader::Options options;
    options.keep = TextReader::Keep::AllLines;
    // The check holds the text and its offsets, and for each line at most a place in the
    // hashes of names and headers.
    options.bytesPerLine = 24;
    qint64 total = 0;
    if (progress) {
        const QFileInfo info(QFile::decodeName(nativePath));
        total = info.size();
        options.progress = [&](qint64 done) { return progress(Stage::Reading, done, total); };
    }
    const TextReader::Result read = TextReader::readFile(nativePath, options);
    Report report;
    if (!read.ok) {
        report = checkRead(read, {}, sink, progress);
    } else {
        // One listing of the folders, then a hash look-up per character.
        const QSet<QString> pictures = PictureFolders::upperCaseFileNames(pictureFolders);
        const PictureLookup lookup = [&](const QString& file) { return pictures.contains(file); };
        report = checkRead(read, lookup, sink, progress);
    }
    report.file = QFile::decodeName(nativePath);
    return report;
}

} // namespace DatabankCheck
