#include "databank/DatabankDocument.h"

#include "databank/CharacterRecord.h"
#include "databank/DatabankLine.h"
#include "databank/PictureName.h"
#include "platform/RegularFile.h"
#include "platform/TextCodec.h"
#include "platform/TextReader.h"
#include "platform/TextWriter.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QVarLengthArray>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

using DatabankCheck::Finding;
using DatabankCheck::Kind;

namespace
{

const QByteArray kUtf8Mark = QByteArrayLiteral("\xEF\xBB\xBF");

// Typing a set's name merges into one step as typing a field does.
constexpr int kHeaderField = 4;

// What no line may hold, for a field and a set's header alike.
QString breakProblem(const QString& text)
{
    if (text.contains(u'\r') || text.contains(u'\n'))
        return DatabankDocument::tr("A field cannot hold a line break: each character is one line of the file. The "
                                    "break can become a space.");
    if (text.contains(QChar(0)))
        return DatabankDocument::tr("A field cannot hold a NUL character: the file would no longer read as text.");
    return {};
}

QString tooLong(qsizetype length)
{
    return DatabankDocument::tr("The line would be %1 characters long, over the %2 a line may hold.")
        .arg(length)
        .arg(kLongestShownText);
}

QString fellToUtf8()
{
    return DatabankDocument::tr("The text has characters that Windows-1252 lacks, so its line is written in UTF-8; "
                                "the rest of the file stays Windows-1252.");
}

// How the file's bytes make characters: lines of bytes (each UTF-8 or Windows-1252, as the
// reader takes them) or UTF-16 after its byte-order mark.
enum class Unit { Bytes, Utf16LE, Utf16BE };

// One line of the file as it stands there. The lines of the file as opened are views into
// the document's copy of its bytes (QByteArray::fromRawData): opening makes no array per line.
struct Line {
    QByteArray raw; // without its line end
    QByteArray end; // "\r\n", "\n", "\r", or empty on a last line without one

    bool operator==(const Line&) const = default;
};

// A character's picture name (StripAlpha: at most 14 letters A to Z) as a number: every
// character of a file is filed under it, and a number is kept, hashed and compared without
// an allocation of its own.
struct PictureStem {
    quint64 letters = 0; // the first 13 letters, each 1 to 26, in base 27 (no digit is 0)
    quint8 last = 0;     // the 14th, 1 to 26, or 0

    bool isEmpty() const { return letters == 0; }
    bool operator==(const PictureStem&) const = default;

    static PictureStem of(QStringView stripped)
    {
        PictureStem stem;
        for (qsizetype k = 0; k < std::min<qsizetype>(stripped.size(), 13); ++k)
            stem.letters = stem.letters * 27 + quint64(stripped[k].unicode() - u'A' + 1);
        if (stripped.size() > 13)
            stem.last = quint8(stripped[13].unicode() - u'A' + 1);
        return stem;
    }

    QString text() const
    {
        char16_t out[14];
        qsizetype n = 0;
        for (quint64 rest = letters; rest != 0; rest /= 27)
            out[n++] = char16_t(u'A' + rest % 27 - 1);
        std::reverse(out, out + n);
        if (last != 0)
            out[n++] = char16_t(u'A' + last - 1);
        return QString(reinterpret_cast<const QChar*>(out), n);
    }
};

size_t qHash(const PictureStem& stem, size_t seed = 0)
{
    return qHashMulti(seed, stem.letters, stem.last);
}

// What a line reads as, kept beside it so that a change re-reads only the lines it made.
// What the line shows on its own is checked again whenever its findings are made: most
// lines' findings are made once, and keeping them would cost an array a line.
struct LineInfo {
    QByteArray utf8; // as the reader hands it on: decoded, a leading byte-order mark dropped
    DatabankLine::Kind kind = DatabankLine::Kind::Blank;
    bool windows1252 = false; // read as Windows-1252
    bool wideUtf8 = false;    // valid UTF-8 beyond ASCII
    QString text;             // the header line, or a character's Name
    PictureStem stem;         // a character's picture name
};

// Eight bytes at a time: every line of a file is asked.
bool isAscii(QByteArrayView bytes)
{
    const char* p = bytes.data();
    qsizetype n = bytes.size();
    for (; n >= 8; p += 8, n -= 8) {
        quint64 word;
        std::memcpy(&word, p, 8);
        if (word & 0x8080808080808080ULL)
            return false;
    }
    for (; n > 0; ++p, --n)
        if (uchar(*p) >= 0x80)
            return false;
    return true;
}

// A set of changes to the lines: `removed` at `at` replaced by `inserted`.
struct Splice {
    qsizetype at = 0;
    std::vector<Line> removed;
    std::vector<Line> inserted;
};

struct Step {
    const char* name = nullptr; // what the Undo and Redo commands say, untranslated
    std::vector<Splice> splices;
    // Typing merges into the step while it types into the same field of the same line.
    qsizetype typingLine = -1;
    int typingField = -1;
};

} // namespace

struct DatabankDocument::Data {
    // The bytes opened, never changed: the lines read from them are views into them.
    QByteArray opened;
    Unit unit = Unit::Bytes;
    QByteArray mark; // the byte-order mark the file opens with
    std::vector<Line> lines;
    std::vector<LineInfo> info;
    QByteArray newLineEnd = QByteArrayLiteral("\r\n");
    bool prefer1252 = false; // new text goes in as Windows-1252 while it fits

    std::vector<qsizetype> headers;                 // each set's header line (index)
    std::vector<std::vector<qsizetype>> characters; // each set's character lines (indices)

    std::vector<Step> undo;
    std::vector<Step> redo;
    qsizetype cleanAt = 0; // undo.size() when the lines were as saved; -1 when out of reach
    bool typingOpen = false;
    qsizetype changedLine = 0;

    DatabankCheck::PictureLookup hasPicture;
    std::vector<Finding> findings; // by line

    // What a line's findings need from the lines around it, kept from one change to the
    // next so that typing re-checks only the lines whose findings it can change. The keys
    // share the lines' own decoded texts.
    // Most names stand once: their line is held without an allocation of its own.
    using Group = QVarLengthArray<qsizetype, 1>;
    std::vector<QHash<QString, Group>> names; // per set: Name -> its lines
    QHash<PictureStem, Group> stems;          // picture name -> its lines
    // The picture names findings have told, made once for all the lines that share them.
    mutable QHash<PictureStem, QString> stemTexts;
    std::vector<qsizetype> firstHeader;      // per set: the line its header first stood on
    std::vector<qsizetype> windows1252Lines; // in order

    QString notice;

    // ---- reading
    void split(const QByteArray& bytes);
    QByteArray decode(QByteArrayView raw, bool* windows1252 = nullptr) const;
    QByteArray decode(const QByteArray& raw, bool* windows1252 = nullptr) const;
    QByteArray encode(const QString& text, bool* fell = nullptr) const;
    void read(qsizetype i);
    void readAll();
    void scan();
    void rebuild();
    void reshape(qsizetype at, qsizetype removed, const std::vector<Line>& inserted);
    void refind(std::vector<qsizetype>& changed);
    std::vector<qsizetype> headerFirsts() const;
    void retitle(qsizetype i, const Line& line);
    // The first line of a line's Name in its set and of its picture name.
    using Fronts = std::pair<qsizetype, qsizetype>;
    void index(qsizetype i, bool in, std::vector<qsizetype>* moved, Fronts* fronts = nullptr);
    void lineFindings(qsizetype i, std::vector<Finding>& out, const Fronts* fronts = nullptr) const;
    void retype(qsizetype i, const Line& line);

    // ---- changing
    qsizetype markLength(qsizetype i) const;
    void apply(const Splice& s, bool forward);
    bool replace(qsizetype from, qsizetype to, std::vector<Line> by, const char* name, qsizetype typingLine = -1,
                 int typingField = -1);
    qsizetype placeFor(int set, int row, qsizetype leaving = -1) const;
    void joinLastSteps();
    std::optional<QByteArray> withField(qsizetype i, int index, const QString& text, QString* why);
};

// ---- reading ------------------------------------------------------------------------------

void DatabankDocument::Data::split(const QByteArray& given)
{
    lines.clear();
    mark.clear();
    unit = Unit::Bytes;
    // The lines point into the bytes for as long as the document lives: shared with the
    // caller's array, or copied when the caller only lent them (an array made by fromRawData
    // owns nothing, so it has no capacity).
    opened = given.capacity() > 0 ? given : QByteArray(given.constData(), given.size());
    const QByteArray& bytes = opened;
    const auto view = [&bytes](qsizetype from, qsizetype length) {
        return QByteArray::fromRawData(bytes.constData() + from, length);
    };
    static const QByteArray endCrLf = QByteArrayLiteral("\r\n");
    static const QByteArray endLf = QByteArrayLiteral("\n");
    static const QByteArray endCr = QByteArrayLiteral("\r");
    qsizetype pos = 0;
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        unit = bytes.startsWith("\xFF\xFE") ? Unit::Utf16LE : Unit::Utf16BE;
        pos = 2;
    } else if (bytes.startsWith(kUtf8Mark)) {
        pos = 3;
    }
    mark = bytes.first(pos);
    const qsizetype n = bytes.size();
    if (unit == Unit::Bytes) {
        const char* p = bytes.constData();
        const char* const stop = p + n;
        // About a line a line feed (a file of CRs alone grows the list as it goes).
        qsizetype feeds = 1;
        for (const char* f = p + pos; (f = static_cast<const char*>(std::memchr(f, '\n', size_t(stop - f)))); ++f)
            ++feeds;
        lines.reserve(size_t(feeds));
        while (pos < n) {
            // The line ends at its first CR or LF.
            const auto* lf = static_cast<const char*>(std::memchr(p + pos, '\n', size_t(n - pos)));
            const char* upTo = lf ? lf : stop;
            const auto* cr = static_cast<const char*>(std::memchr(p + pos, '\r', size_t(upTo - (p + pos))));
            const qsizetype e = (cr ? cr : upTo) - p;
            Line& line = lines.emplace_back();
            line.raw = view(pos, e - pos);
            const qsizetype endLength = e >= n ? 0 : (p[e] == '\r' && e + 1 < n && p[e + 1] == '\n') ? 2 : 1;
            if (endLength == 2)
                line.end = endCrLf;
            else if (endLength == 1)
                line.end = p[e] == '\n' ? endLf : endCr;
            pos = e + endLength;
        }
        return;
    }
    // UTF-16: the same ends, as 16-bit units; an odd last byte stays on the last line.
    const bool little = unit == Unit::Utf16LE;
    const auto at = [&](qsizetype k) -> char16_t {
        const uchar a = uchar(bytes[k]), b = uchar(bytes[k + 1]);
        return little ? char16_t(a | (b << 8)) : char16_t((a << 8) | b);
    };
    while (pos < n) {
        qsizetype e = pos;
        while (e + 1 < n && at(e) != u'\r' && at(e) != u'\n')
            e += 2;
        if (e + 1 >= n)
            e = n;
        Line& line = lines.emplace_back();
        line.raw = view(pos, e - pos);
        qsizetype endLength = 0;
        if (e < n)
            endLength = (at(e) == u'\r' && e + 3 < n && at(e + 2) == u'\n') ? 4 : 2;
        if (endLength > 0)
            line.end = view(e, endLength);
        pos = e + endLength;
    }
}

// A line that is UTF-8 already shares its bytes.
QByteArray DatabankDocument::Data::decode(const QByteArray& raw, bool* windows1252) const
{
    if (unit == Unit::Bytes && !raw.startsWith(kUtf8Mark) && raw.isValidUtf8()) {
        if (windows1252)
            *windows1252 = false;
        return raw;
    }
    return decode(QByteArrayView(raw), windows1252);
}

QByteArray DatabankDocument::Data::decode(QByteArrayView raw, bool* windows1252) const
{
    if (windows1252)
        *windows1252 = false;
    QByteArray utf8;
    if (unit == Unit::Bytes) {
        if (raw.startsWith(kUtf8Mark))
            raw = raw.sliced(3);
        if (raw.isValidUtf8())
            return raw.toByteArray();
        TextCodec::appendWindows1252AsUtf8(raw, utf8);
        if (windows1252)
            *windows1252 = true;
        return utf8;
    }
    QStringDecoder decoder(unit == Unit::Utf16LE ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE,
                           QStringDecoder::Flag::Stateless);
    // An odd byte at the end of the file is half a character: the reader leaves it out.
    utf8 = QString(decoder.decode(raw.size() % 2 ? raw.chopped(1) : raw)).toUtf8();
    if (utf8.startsWith(kUtf8Mark))
        utf8.remove(0, 3);
    return utf8;
}

// New text in the file's own encoding: Windows-1252 where the file is written in it and the
// text fits (and does not happen to read back as UTF-8), UTF-8 otherwise.
QByteArray DatabankDocument::Data::encode(const QString& text, bool* fell) const
{
    if (fell)
        *fell = false;
    if (unit != Unit::Bytes) {
        QStringEncoder encoder(unit == Unit::Utf16LE ? QStringEncoder::Utf16LE : QStringEncoder::Utf16BE,
                               QStringEncoder::Flag::Stateless);
        return encoder.encode(text);
    }
    if (prefer1252) {
        if (TextCodec::fitsWindows1252(text)) {
            QByteArray bytes = TextCodec::encodeWindows1252(text);
            if (isAscii(bytes) || !bytes.isValidUtf8())
                return bytes;
        } else if (fell) {
            *fell = true;
        }
    }
    return text.toUtf8();
}

void DatabankDocument::Data::read(qsizetype i)
{
    LineInfo& in = info[size_t(i)];
    in.utf8 = decode(lines[size_t(i)].raw, &in.windows1252);
    in.wideUtf8 = !in.windows1252 && !isAscii(in.utf8);
    in.kind = DatabankLine::kindOf(in.utf8);
    in.stem = {};
    in.text.clear();
    if (in.kind == DatabankLine::Kind::Header) {
        in.text = QString::fromUtf8(in.utf8);
    } else if (in.kind == DatabankLine::Kind::Character) {
        in.text = QString::fromUtf8(DatabankLine::nameOf(in.utf8));
        thread_local QString stripped; // keeps its room from one line to the next
        stripped.resize(0);
        appendStripAlpha(in.text, stripped);
        in.stem = PictureStem::of(stripped);
    }
}

void DatabankDocument::Data::readAll()
{
    info.assign(lines.size(), LineInfo());
    for (qsizetype i = 0; i < qsizetype(lines.size()); ++i)
        read(i);
}

// Where the sets and their characters stand.
void DatabankDocument::Data::scan()
{
    headers.clear();
    characters.clear();
    for (qsizetype i = 0; i < qsizetype(info.size()); ++i) {
        switch (info[size_t(i)].kind) {
        case DatabankLine::Kind::Header:
            headers.push_back(i);
            characters.emplace_back();
            break;
        case DatabankLine::Kind::Character:
            if (!characters.empty())
                characters.back().push_back(i);
            break;
        default:
            break;
        }
    }
}

void DatabankDocument::Data::rebuild()
{
    scan();
    names.assign(headers.size(), {});
    for (size_t set = 0; set < headers.size(); ++set)
        names[set].reserve(qsizetype(characters[set].size()));
    stems.clear();
    stems.reserve(qsizetype(info.size()));
    stemTexts.clear();
    windows1252Lines.clear();
    firstHeader = headerFirsts();
    for (qsizetype i = 0; i < qsizetype(info.size()); ++i)
        if (info[size_t(i)].windows1252)
            windows1252Lines.push_back(i);
    findings.clear();
    // A line's findings go in as it is checked: room for two a line (a file without its
    // pictures has one on every character) saves moving them all as the list grows. Room
    // that is never written to takes no memory.
    findings.reserve(2 * info.size() + 1);
    if (info.empty() && headers.empty()) {
        Finding& f = findings.emplace_back();
        f.line = 1;
        f.kind = Kind::NoSet;
    }
    for (qsizetype i = 0; i < qsizetype(info.size()); ++i) {
        Fronts fronts{-1, -1};
        index(i, true, nullptr, &fronts);
        lineFindings(i, findings, &fronts);
    }
    if (findings.capacity() > 2 * findings.size() + 1024)
        findings.shrink_to_fit();
}

// For each set, the line its header first stood on.
std::vector<qsizetype> DatabankDocument::Data::headerFirsts() const
{
    std::vector<qsizetype> firsts(headers.size(), 0);
    QHash<QByteArrayView, qsizetype> headerLines;
    headerLines.reserve(qsizetype(headers.size()));
    for (size_t s = 0; s < headers.size(); ++s) {
        const qsizetype number = headers[s] + 1;
        const QByteArrayView header(info[size_t(headers[s])].utf8);
        const auto first = headerLines.constFind(header);
        firsts[s] = first == headerLines.cend() ? number : *first;
        if (first == headerLines.cend())
            headerLines.insert(header, number);
    }
    return firsts;
}

// A set's header changed for another (typing its name): the sets stay, and only the headers
// whose first stand changes are checked again.
void DatabankDocument::Data::retitle(qsizetype i, const Line& line)
{
    lines[size_t(i)] = line;
    read(i);
    std::vector<qsizetype> firsts = headerFirsts();
    std::vector<qsizetype> changed{i};
    for (size_t s = 0; s < headers.size(); ++s)
        if (firsts[s] != firstHeader[s])
            changed.push_back(headers[s]);
    firstHeader = std::move(firsts);
    refind(changed);
}

// Puts line i into the indexes or takes it out. `moved` gets the lines whose findings change
// with it: the others of a group whose first line it is, or becomes. A load puts the lines
// in in order, so the first of each group is known as each line goes in: `fronts` gets it
// (and the Windows-1252 lines are then left to the caller).
void DatabankDocument::Data::index(qsizetype i, bool in, std::vector<qsizetype>* moved, Fronts* fronts)
{
    const LineInfo& line = info[size_t(i)];
    // The others of a group whose first line this is, or becomes, change with it.
    // Each name is hashed once on the way in (a hash of 100,000 names costs most of a load).
    const auto file = [&](auto& groups, const auto& key, qsizetype* front) {
        if (in) {
            Group& group = groups[key];
            if (group.empty() || group.back() < i)
                group.append(i); // a load goes in line order
            else
                group.insert(std::lower_bound(group.begin(), group.end(), i), i);
            if (moved && group.front() == i)
                moved->insert(moved->end(), group.begin(), group.end());
            if (front)
                *front = group.front();
            return;
        }
        const auto group = groups.find(key);
        group->erase(std::lower_bound(group->begin(), group->end(), i));
        if (moved && (group->empty() || group->front() > i))
            moved->insert(moved->end(), group->begin(), group->end());
        if (group->empty())
            groups.erase(group);
    };
    if (line.windows1252 && !fronts) {
        const auto at = std::lower_bound(windows1252Lines.begin(), windows1252Lines.end(), i);
        if (in)
            windows1252Lines.insert(at, i);
        else
            windows1252Lines.erase(at);
    }
    // The first Windows-1252 line carries the finding and the count: told before the line
    // goes in and after it went in, it is told whenever it changes.
    if (moved && !windows1252Lines.empty())
        moved->push_back(windows1252Lines.front());
    if (line.kind != DatabankLine::Kind::Character)
        return;
    const int set = int(std::upper_bound(headers.begin(), headers.end(), i) - headers.begin()) - 1;
    if (set >= 0)
        file(names[size_t(set)], line.text, fronts ? &fronts->first : nullptr);
    if (!line.stem.isEmpty())
        file(stems, line.stem, fronts ? &fronts->second : nullptr);
}

// Line i's findings, in the order the checker gives them for the whole file: the encoding
// first, then the line's length, then what needs the lines around it, then the rest of what
// the line shows on its own.
void DatabankDocument::Data::lineFindings(qsizetype i, std::vector<Finding>& out, const Fronts* fronts) const
{
    const LineInfo& in = info[size_t(i)];
    const qsizetype number = i + 1;
    const auto add = [&](Kind kind) -> Finding& {
        Finding& f = out.emplace_back();
        f.line = number;
        f.kind = kind;
        return f;
    };
    if (i == 0 && headers.empty())
        add(Kind::NoSet);
    if (!windows1252Lines.empty() && windows1252Lines.front() == i)
        add(Kind::NotUtf8).number = qsizetype(windows1252Lines.size()) - 1;
    if (in.kind != DatabankLine::Kind::Header && in.kind != DatabankLine::Kind::Character)
        return;
    // What the line shows on its own comes first; what needs the lines around it goes in
    // after its length (the first of them, when the line is too long).
    const size_t aloneFrom = out.size();
    DatabankCheck::checkLineAlone(in.utf8, number, hasPicture, [&](const Finding& f) {
        Finding& kept = out.emplace_back(f);
        kept.name = f.kind == Kind::NoPicture ? QStringView(in.text) : QStringView();
    });
    size_t between = aloneFrom;
    while (between < out.size() && out[between].kind == Kind::LongLine)
        ++between;
    const auto aloneBehind = [&out, between, after = out.size() - between] {
        std::rotate(out.begin() + qsizetype(between), out.begin() + qsizetype(between + after), out.end());
    };
    const int set = int(std::upper_bound(headers.begin(), headers.end(), i) - headers.begin()) - 1;
    if (in.kind == DatabankLine::Kind::Header) {
        if (firstHeader[size_t(set)] != number) {
            Finding& f = add(Kind::RepeatedSet);
            f.text = in.text;
            f.number = firstHeader[size_t(set)];
        }
        if (characters[size_t(set)].empty())
            add(Kind::EmptySet).text = in.text;
        aloneBehind();
    } else {
        bool repeated = false;
        if (set < 0 && !headers.empty())
            add(Kind::BeforeFirstSet);
        if (set >= 0) {
            const qsizetype first = fronts ? fronts->first : names[size_t(set)].constFind(in.text)->front();
            if (first != i) {
                Finding& f = add(Kind::RepeatedName);
                f.name = in.text;
                f.number = first + 1;
                repeated = true;
            }
        }
        aloneBehind();
        if (!in.stem.isEmpty()) {
            const qsizetype first = fronts ? fronts->second : stems.constFind(in.stem)->front();
            if (first != i && !repeated) {
                Finding& f = add(Kind::SamePicture);
                f.name = in.text;
                auto text = stemTexts.find(in.stem);
                if (text == stemTexts.end())
                    text = stemTexts.insert(in.stem, in.stem.text());
                f.text = *text;
                f.number = first + 1;
            }
        }
    }
}

// One character line changed for another: the indexes are told, and only the findings of
// the lines that change with it are made again.
void DatabankDocument::Data::retype(qsizetype i, const Line& line)
{
    std::vector<qsizetype> moved{i};
    index(i, false, &moved);
    lines[size_t(i)] = line;
    read(i);
    index(i, true, &moved);
    refind(moved);
}

// Makes the findings of these lines again (indices; sorted and made unique here).
void DatabankDocument::Data::refind(std::vector<qsizetype>& changed)
{
    std::sort(changed.begin(), changed.end());
    changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
    std::vector<Finding> made;
    const auto byLine = [](const Finding& f, qsizetype number) { return f.line < number; };
    for (qsizetype k : changed) {
        made.clear();
        lineFindings(k, made);
        const auto from = std::lower_bound(findings.begin(), findings.end(), k + 1, byLine);
        auto to = from;
        while (to != findings.end() && to->line == k + 1)
            ++to;
        const size_t had = size_t(to - from);
        const size_t at = size_t(from - findings.begin());
        std::move(made.begin(), made.begin() + qsizetype(std::min(had, made.size())), from);
        if (made.size() < had)
            findings.erase(findings.begin() + qsizetype(at + made.size()), findings.begin() + qsizetype(at + had));
        else if (made.size() > had)
            findings.insert(findings.begin() + qsizetype(at + had),
                            std::make_move_iterator(made.begin() + qsizetype(had)),
                            std::make_move_iterator(made.end()));
    }
}

// Lines without a set header among them taken out at `at` and others put in: the sets stay
// as they were, so the indexes are moved along instead of made again, and only the lines
// whose findings can change are checked again.
void DatabankDocument::Data::reshape(qsizetype at, qsizetype removed, const std::vector<Line>& inserted)
{
    std::vector<qsizetype> changed;
    for (qsizetype k = at; k < at + removed; ++k)
        index(k, false, &changed);
    const auto byLine = [](const Finding& f, qsizetype number) { return f.line < number; };
    findings.erase(std::lower_bound(findings.begin(), findings.end(), at + 1, byLine),
                   std::lower_bound(findings.begin(), findings.end(), at + removed + 1, byLine));

    lines.erase(lines.begin() + at, lines.begin() + at + removed);
    lines.insert(lines.begin() + at, inserted.begin(), inserted.end());
    info.erase(info.begin() + at, info.begin() + at + removed);
    info.insert(info.begin() + at, inserted.size(), LineInfo());

    // Every place past the change moves by the same amount.
    const qsizetype past = at + removed;
    const qsizetype delta = qsizetype(inserted.size()) - removed;
    const auto shifted = [&](qsizetype i) { return i >= past ? i + delta : i; };
    for (auto& groups : names)
        for (Group& group : groups)
            for (qsizetype& i : group)
                i = shifted(i);
    for (Group& group : stems)
        for (qsizetype& i : group)
            i = shifted(i);
    for (qsizetype& i : windows1252Lines)
        i = shifted(i);
    for (qsizetype& number : firstHeader)
        number = shifted(number - 1) + 1;
    for (Finding& f : findings) {
        f.line = shifted(f.line - 1) + 1;
        if (f.kind == Kind::RepeatedName || f.kind == Kind::RepeatedSet || f.kind == Kind::SamePicture)
            f.number = shifted(f.number - 1) + 1;
    }
    std::vector<qsizetype> moved;
    for (qsizetype i : changed)
        if (i < at || i >= past)
            moved.push_back(shifted(i));
    for (qsizetype k = at; k < at + qsizetype(inserted.size()); ++k)
        read(k);
    scan();
    // The first Windows-1252 line as it was: the new lines may take its finding.
    if (!windows1252Lines.empty())
        moved.push_back(windows1252Lines.front());
    for (qsizetype k = at; k < at + qsizetype(inserted.size()); ++k) {
        index(k, true, &moved);
        moved.push_back(k);
    }
    // A set that gains its first character or loses its last: its header's finding.
    const int set = int(std::upper_bound(headers.begin(), headers.end(), at) - headers.begin()) - 1;
    if (set >= 0)
        moved.push_back(headers[size_t(set)]);
    // The file's first line carries the finding of a file without sets.
    if (headers.empty() && !info.empty())
        moved.push_back(0);
    refind(moved);
}

// ---- changing -----------------------------------------------------------------------------

// The byte-order mark a line starts with (a file joined from two), which stays in front.
qsizetype DatabankDocument::Data::markLength(qsizetype i) const
{
    const QByteArray& raw = lines[size_t(i)].raw;
    if (unit == Unit::Bytes)
        return raw.startsWith(kUtf8Mark) ? 3 : 0;
    if (raw.size() < 2)
        return 0;
    const bool marked = unit == Unit::Utf16LE ? raw.startsWith("\xFF\xFE") : raw.startsWith("\xFE\xFF");
    return marked ? 2 : 0;
}

void DatabankDocument::Data::apply(const Splice& s, bool forward)
{
    changedLine = s.at + 1;
    const std::vector<Line>& out = forward ? s.removed : s.inserted;
    const std::vector<Line>& in = forward ? s.inserted : s.removed;
    const auto at = lines.begin() + s.at;
    const auto infoAt = info.begin() + s.at;
    // Typing: a character line for a character line.
    if (out.size() == 1 && in.size() == 1 && info[size_t(s.at)].kind == DatabankLine::Kind::Character &&
        DatabankLine::kindOf(decode(in.front().raw)) == DatabankLine::Kind::Character) {
        retype(s.at, in.front());
        return;
    }
    if (out.size() == 1 && in.size() == 1 && info[size_t(s.at)].kind == DatabankLine::Kind::Header &&
        DatabankLine::isHeader(decode(in.front().raw))) {
        retitle(s.at, in.front());
        return;
    }
    // Whether a line is a header shows in its first character: a few bytes are enough.
    const auto header = [this](const Line& line) {
        return DatabankLine::isHeader(decode(QByteArrayView(line.raw).first(std::min<qsizetype>(line.raw.size(), 8))));
    };
    const bool headersStay =
        std::none_of(infoAt, infoAt + qsizetype(out.size()),
                     [](const LineInfo& line) { return line.kind == DatabankLine::Kind::Header; }) &&
        std::none_of(in.begin(), in.end(), header);
    if (headersStay && !(lines.size() == out.size() && in.empty())) {
        reshape(s.at, qsizetype(out.size()), in);
        return;
    }
    // A moved set brings its lines back as they were: what they read as is kept, not read
    // again (their bytes are shared, so the same text is the same buffer).
    std::vector<LineInfo> was(std::make_move_iterator(infoAt), std::make_move_iterator(infoAt + qsizetype(out.size())));
    std::vector<bool> taken(was.size());
    QHash<const char*, size_t> known;
    known.reserve(qsizetype(out.size()));
    for (size_t k = 0; k < out.size(); ++k)
        known.insert(out[k].raw.constData(), k);
    lines.erase(at, at + qsizetype(out.size()));
    lines.insert(lines.begin() + s.at, in.begin(), in.end());
    info.erase(infoAt, infoAt + qsizetype(out.size()));
    info.insert(info.begin() + s.at, in.size(), LineInfo());
    for (qsizetype k = 0; k < qsizetype(in.size()); ++k) {
        const auto same = known.constFind(in[size_t(k)].raw.constData());
        if (same == known.cend() || in[size_t(k)].raw.isEmpty() || taken[*same]) {
            read(s.at + k);
        } else {
            info[size_t(s.at + k)] = std::move(was[*same]);
            taken[*same] = true;
        }
    }
    rebuild();
}

// Replaces lines [from, to) by `by`, as one step. Every line but the last keeps a line end,
// and the file keeps ending as it did, with a line end or without.
bool DatabankDocument::Data::replace(qsizetype from, qsizetype to, std::vector<Line> by, const char* name,
                                     qsizetype typingLine, int typingField)
{
    const qsizetype n = qsizetype(lines.size());
    const bool endsOpen = n > 0 && lines.back().end.isEmpty();
    if (to == n && from > 0) {
        // The line before the change may become the last one, or stop being it.
        --from;
        by.insert(by.begin(), lines[size_t(from)]);
    }
    const bool last = to == n;
    for (size_t k = 0; k < by.size(); ++k) {
        Line& line = by[k];
        if (last && k + 1 == by.size()) {
            if (endsOpen)
                line.end.clear();
            else if (line.end.isEmpty())
                line.end = newLineEnd;
        } else if (line.end.isEmpty()) {
            line.end = newLineEnd;
        }
    }
    Splice s;
    s.at = from;
    s.removed.assign(lines.begin() + from, lines.begin() + to);
    s.inserted = std::move(by);
    // Drop what stays the same at either end: a step holds only the lines it changes.
    size_t same = 0;
    while (same < s.removed.size() && same < s.inserted.size() && s.removed[same] == s.inserted[same])
        ++same;
    s.removed.erase(s.removed.begin(), s.removed.begin() + qsizetype(same));
    s.inserted.erase(s.inserted.begin(), s.inserted.begin() + qsizetype(same));
    s.at += qsizetype(same);
    while (!s.removed.empty() && !s.inserted.empty() && s.removed.back() == s.inserted.back()) {
        s.removed.pop_back();
        s.inserted.pop_back();
    }
    if (s.removed.empty() && s.inserted.empty())
        return false;

    redo.clear();
    if (cleanAt > qsizetype(undo.size()))
        cleanAt = -1;
    const bool merge = typingLine >= 0 && typingOpen && !undo.empty() && undo.back().typingLine == typingLine &&
                       undo.back().typingField == typingField && cleanAt != qsizetype(undo.size()) &&
                       undo.back().splices.size() == 1 && s.removed.size() == 1 && s.inserted.size() == 1 &&
                       undo.back().splices.front().at == s.at;
    apply(s, true);
    if (merge) {
        undo.back().splices.front().inserted = std::move(s.inserted);
    } else {
        Step step;
        step.name = name;
        step.typingLine = typingLine;
        step.typingField = typingField;
        step.splices.push_back(std::move(s));
        undo.push_back(std::move(step));
    }
    typingOpen = typingLine >= 0;
    return true;
}

// The last two steps as one, named as the first of them.
void DatabankDocument::Data::joinLastSteps()
{
    if (undo.size() < 2)
        return;
    Step second = std::move(undo.back());
    undo.pop_back();
    Step& first = undo.back();
    std::move(second.splices.begin(), second.splices.end(), std::back_inserter(first.splices));
    first.typingLine = -1;
    typingOpen = false;
}

// Where a character line goes to become row `row` of `set`: before the character now in
// that row, or after the set's last character (after its header when it has none).
// `leaving` is a line that moves away and does not count.
qsizetype DatabankDocument::Data::placeFor(int set, int row, qsizetype leaving) const
{
    std::vector<qsizetype> rows;
    for (qsizetype line : characters[size_t(set)])
        if (line != leaving)
            rows.push_back(line);
    if (row < qsizetype(rows.size()))
        return rows[size_t(row)];
    return (rows.empty() ? headers[size_t(set)] : rows.back()) + 1;
}

// The line with field `index` (0 to 3) replaced by the text, or nothing when it may not be.
std::optional<QByteArray> DatabankDocument::Data::withField(qsizetype i, int index, const QString& text, QString* why)
{
    const auto say = [why](const QString& reason) {
        if (why)
            *why = reason;
        return std::optional<QByteArray>();
    };
    const Line& line = lines[size_t(i)];
    const qsizetype markAt = markLength(i);
    const QByteArrayView front = QByteArrayView(line.raw).first(markAt);
    const QByteArrayView content = QByteArrayView(line.raw).sliced(markAt);
    const auto replaced = [index](QByteArrayView bytes, QByteArrayView field) {
        const DatabankLine parts(bytes);
        QByteArray out;
        const qsizetype start = parts.fieldStart(index);
        if (start >= 0) {
            out.reserve(bytes.size() + field.size());
            out.append(bytes.first(start)).append(field).append(bytes.sliced(start + parts.field(index).size()));
        } else {
            out = bytes.toByteArray();
            for (qsizetype k = parts.fieldCount(); k <= index; ++k)
                out.append(DatabankLine::kBar);
            out.append(field);
        }
        return out;
    };
    QByteArray raw;
    QByteArray utf8;
    bool fell = false;
    const LineInfo& in = info[size_t(i)];
    if (unit == Unit::Bytes && (in.windows1252 || (prefer1252 && !in.wideUtf8))) {
        // Kept in Windows-1252 while the text fits; otherwise the line becomes UTF-8.
        if (TextCodec::fitsWindows1252(text)) {
            raw = front.toByteArray() + replaced(content, TextCodec::encodeWindows1252(text));
            utf8 = decode(raw);
            if (QString::fromUtf8(utf8) != QString::fromUtf8(replaced(in.utf8, text.toUtf8())))
                raw.clear(); // it would read back as UTF-8, as other text
        } else {
            fell = true;
        }
        if (raw.isEmpty()) {
            utf8 = replaced(in.utf8, text.toUtf8());
            raw = front.toByteArray() + utf8;
        }
    } else if (unit == Unit::Bytes) {
        raw = front.toByteArray() + replaced(content, text.toUtf8());
        utf8 = decode(raw);
    } else {
        utf8 = replaced(in.utf8, text.toUtf8());
        raw = front.toByteArray() + encode(QString::fromUtf8(utf8));
    }
    switch (DatabankLine::kindOf(utf8)) {
    case DatabankLine::Kind::Header:
        return say(DatabankDocument::tr("A Name cannot begin with \"[\": the line would start a set."));
    case DatabankLine::Kind::Comment:
        return say(DatabankDocument::tr("A Name cannot begin with \";\" or \"'\": the line would be a comment."));
    case DatabankLine::Kind::Blank:
        return say(DatabankDocument::tr(
            "The line would be empty, and the program skips empty lines: give the character a Name."));
    case DatabankLine::Kind::Character:
        break;
    }
    const qsizetype length = QString::fromUtf8(utf8).size();
    if (length > kLongestShownText && length > QString::fromUtf8(in.utf8).size())
        return say(tooLong(length));
    if (fell)
        notice = fellToUtf8();
    return raw;
}

// ---- the document -------------------------------------------------------------------------

DatabankDocument::DatabankDocument() : d(std::make_unique<Data>())
{
    d->rebuild();
}

DatabankDocument::~DatabankDocument() = default;
DatabankDocument::DatabankDocument(DatabankDocument&&) noexcept = default;
DatabankDocument& DatabankDocument::operator=(DatabankDocument&&) noexcept = default;

DatabankDocument DatabankDocument::empty()
{
    return DatabankDocument();
}

DatabankDocument::OpenResult DatabankDocument::open(const QString& path)
{
    OpenResult result;
    const auto failed = [&](const QString& reason) {
        result.problem = tr("Could not open %1:\n%2").arg(path, reason);
        return result;
    };
    // Only a regular file: a FIFO or a device would block the read or never end.
    if (path.isEmpty())
        return failed(tr("There is no such file."));
    QFile file;
    int error = 0;
    switch (RegularFile::open(QFile::encodeName(path), file, &error)) {
    case RegularFile::Opened::OpenFailed:
        return failed(error == ENOENT ? tr("There is no such file.") : QString::fromLocal8Bit(std::strerror(error)));
    case RegularFile::Opened::NotRegular:
        return failed(tr("It is not a regular file."));
    case RegularFile::Opened::Ok:
        break;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return failed(file.errorString());
    QString problem;
    if (!openBytes(bytes, &problem))
        return failed(problem);
    result.ok = true;
    return result;
}

bool DatabankDocument::openBytes(const QByteArray& bytes, QString* problem)
{
    const QString notText =
        TextReader::notTextReason(QByteArrayView(bytes).first(std::min<qsizetype>(bytes.size(), 4096)));
    if (!notText.isEmpty()) {
        if (problem)
            *problem = tr("It is not a character databank (%1).").arg(notText);
        return false;
    }
    auto next = std::make_unique<Data>();
    next->hasPicture = d->hasPicture;
    next->split(bytes);
    if (qint64(next->lines.size()) > TextReader::kMaxLines) {
        if (problem)
            *problem = tr("It has more lines than the program can hold.");
        return false;
    }
    next->readAll();
    // New lines end as most lines of the file do, and new text takes the encoding most of
    // its lines beyond ASCII are in.
    // A file has a few kinds of line end at most: they are counted in a short list.
    std::vector<std::pair<QByteArray, qsizetype>> ends;
    qsizetype utf8Lines = 0, windows1252Lines = 0;
    QByteArray common;
    qsizetype commonCount = 0;
    for (size_t i = 0; i < next->lines.size(); ++i) {
        const QByteArray& end = next->lines[i].end;
        if (!end.isEmpty()) {
            auto kind = std::find_if(ends.begin(), ends.end(), [&end](const auto& e) { return e.first == end; });
            if (kind == ends.end())
                kind = ends.insert(ends.end(), {end, 0});
            if (++kind->second > commonCount) {
                common = end;
                commonCount = kind->second;
            }
        }
        utf8Lines += next->info[i].wideUtf8;
        windows1252Lines += next->info[i].windows1252;
    }
    if (!common.isEmpty()) {
        next->newLineEnd = common;
    } else if (next->unit != Unit::Bytes) {
        QStringEncoder encoder(next->unit == Unit::Utf16LE ? QStringEncoder::Utf16LE : QStringEncoder::Utf16BE,
                               QStringEncoder::Flag::Stateless);
        next->newLineEnd = encoder.encode(QStringLiteral("\r\n"));
    }
    next->prefer1252 = next->unit == Unit::Bytes && next->mark.isEmpty() && windows1252Lines > utf8Lines;
    next->rebuild();
    d = std::move(next);
    return true;
}

QByteArray DatabankDocument::bytes() const
{
    qsizetype size = d->mark.size();
    for (const Line& line : d->lines)
        size += line.raw.size() + line.end.size();
    QByteArray out;
    out.reserve(size);
    out.append(d->mark);
    for (const Line& line : d->lines)
        out.append(line.raw).append(line.end);
    return out;
}

SaveResult DatabankDocument::save(const QString& path)
{
    SaveResult result = saveBytes(path, bytes());
    if (result.ok)
        setUnmodified();
    return result;
}

int DatabankDocument::setCount() const
{
    return int(d->headers.size());
}

QString DatabankDocument::setName(int set) const
{
    return d->info[size_t(d->headers[size_t(set)])].text;
}

int DatabankDocument::characterCount(int set) const
{
    return int(d->characters[size_t(set)].size());
}

QString DatabankDocument::field(int set, int row, Field f) const
{
    const DatabankLine parts(d->info[size_t(lineOf(set, row) - 1)].utf8);
    return QString::fromUtf8(parts.field(int(f)));
}

DatabankDocument::Gender DatabankDocument::gender(int set, int row) const
{
    const DatabankLine parts(d->info[size_t(lineOf(set, row) - 1)].utf8);
    const QByteArrayView letter = parts.genderLetter();
    if (letter == "M" || letter == "m")
        return Gender::Male;
    if (letter == "F" || letter == "f")
        return Gender::Female;
    return Gender::Unknown;
}

qsizetype DatabankDocument::setLine(int set) const
{
    return d->headers[size_t(set)] + 1;
}

qsizetype DatabankDocument::lineOf(int set, int row) const
{
    return d->characters[size_t(set)][size_t(row)] + 1;
}

int DatabankDocument::setAt(qsizetype line) const
{
    const auto after = std::upper_bound(d->headers.begin(), d->headers.end(), line - 1);
    return int(after - d->headers.begin()) - 1;
}

bool DatabankDocument::findCharacter(qsizetype line, int& set, int& row) const
{
    const int s = setAt(line);
    if (s < 0)
        return false;
    const std::vector<qsizetype>& rows = d->characters[size_t(s)];
    const auto it = std::lower_bound(rows.begin(), rows.end(), line - 1);
    if (it == rows.end() || *it != line - 1)
        return false;
    set = s;
    row = int(it - rows.begin());
    return true;
}

qsizetype DatabankDocument::lineCount() const
{
    return qsizetype(d->lines.size());
}

namespace
{

// A set's header as typed: brackets around it unless it brings its own.
QString headerText(const QString& name)
{
    return name.startsWith(u'[') ? name : u'[' + name + u']';
}

} // namespace

bool DatabankDocument::addSet(int at, const QString& name, QString* why)
{
    const QString text = headerText(name);
    QString problem = breakProblem(text);
    if (problem.isEmpty() && text.size() > kLongestShownText)
        problem = tooLong(text.size());
    if (!problem.isEmpty()) {
        if (why)
            *why = problem;
        return false;
    }
    const qsizetype place = at < setCount() ? d->headers[size_t(at)] : qsizetype(d->lines.size());
    bool fell = false;
    Line line;
    line.raw = d->encode(text, &fell);
    if (fell)
        d->notice = fellToUtf8();
    d->replace(place, place, {line}, QT_TRANSLATE_NOOP("DatabankDocument", "Add Set"));
    return true;
}

bool DatabankDocument::renameSet(int set, const QString& name, QString* why)
{
    const QString text = headerText(name);
    QString problem = breakProblem(text);
    const qsizetype i = d->headers[size_t(set)];
    if (problem.isEmpty() && text.size() > kLongestShownText && text.size() > d->info[size_t(i)].text.size())
        problem = tooLong(text.size());
    if (!problem.isEmpty()) {
        if (why)
            *why = problem;
        return false;
    }
    Line line = d->lines[size_t(i)];
    bool fell = false;
    line.raw = line.raw.first(d->markLength(i)) + d->encode(text, &fell);
    if (fell)
        d->notice = fellToUtf8();
    d->replace(i, i + 1, {line}, QT_TRANSLATE_NOOP("DatabankDocument", "Rename Set"), i, kHeaderField);
    return true;
}

void DatabankDocument::removeSet(int set)
{
    const qsizetype from = d->headers[size_t(set)];
    const qsizetype to = set + 1 < setCount() ? d->headers[size_t(set) + 1] : qsizetype(d->lines.size());
    d->replace(from, to, {}, QT_TRANSLATE_NOOP("DatabankDocument", "Remove Set"));
}

void DatabankDocument::moveSet(int from, int to)
{
    if (from == to)
        return;
    const auto start = [this](int s) { return s < setCount() ? d->headers[size_t(s)] : qsizetype(d->lines.size()); };
    const int low = std::min(from, to), high = std::max(from, to);
    std::vector<int> order;
    for (int s = low; s <= high; ++s)
        if (s != from)
            order.push_back(s);
    order.insert(order.begin() + (to - low), from);
    std::vector<Line> by;
    for (int s : order)
        by.insert(by.end(), d->lines.begin() + start(s), d->lines.begin() + start(s + 1));
    d->replace(start(low), start(high + 1), std::move(by), QT_TRANSLATE_NOOP("DatabankDocument", "Move Set"));
}

bool DatabankDocument::addCharacter(int set, int at, const QString& name, const QString& bio, const QString& source,
                                    Gender gender, QString* why)
{
    for (const QString* text : {&name, &bio, &source}) {
        const QString problem = fieldProblem(Field::Name, *text);
        if (!problem.isEmpty()) {
            if (why)
                *why = problem;
            return false;
        }
    }
    const QChar letter = gender == Gender::Male ? u'M' : gender == Gender::Female ? u'F' : QChar();
    QString text = name + u'|' + bio + u'|' + source + u'|';
    if (!letter.isNull())
        text += letter;
    const QByteArray utf8 = text.toUtf8();
    QString problem;
    switch (DatabankLine::kindOf(utf8)) {
    case DatabankLine::Kind::Header:
        problem = tr("A Name cannot begin with \"[\": the line would start a set.");
        break;
    case DatabankLine::Kind::Comment:
        problem = tr("A Name cannot begin with \";\" or \"'\": the line would be a comment.");
        break;
    default:
        if (text.size() > kLongestShownText)
            problem = tooLong(text.size());
    }
    if (!problem.isEmpty()) {
        if (why)
            *why = problem;
        return false;
    }
    bool fell = false;
    Line line;
    line.raw = d->encode(text, &fell);
    if (fell)
        d->notice = fellToUtf8();
    const qsizetype place = d->placeFor(set, at);
    d->replace(place, place, {line}, QT_TRANSLATE_NOOP("DatabankDocument", "Add Character"));
    return true;
}

void DatabankDocument::removeCharacter(int set, int row)
{
    const qsizetype i = lineOf(set, row) - 1;
    d->replace(i, i + 1, {}, QT_TRANSLATE_NOOP("DatabankDocument", "Remove Character"));
}

void DatabankDocument::moveCharacter(int fromSet, int fromRow, int toSet, int toRow)
{
    if (fromSet == toSet && fromRow == toRow)
        return;
    const qsizetype i = lineOf(fromSet, fromRow) - 1;
    const qsizetype place = d->placeFor(toSet, toRow, i);
    if (place == i || place == i + 1)
        return;
    // Out of its place, then into the new one: two changes that each leave the sets as they
    // are, as one step.
    const Line line = d->lines[size_t(i)];
    if (!d->replace(i, i + 1, {}, QT_TRANSLATE_NOOP("DatabankDocument", "Move Character")))
        return;
    const qsizetype to = place > i ? place - 1 : place;
    if (d->replace(to, to, {line}, nullptr))
        d->joinLastSteps();
}

bool DatabankDocument::setField(int set, int row, Field f, const QString& text, QString* why)
{
    const QString problem = fieldProblem(f, text);
    if (!problem.isEmpty()) {
        if (why)
            *why = problem;
        return false;
    }
    const qsizetype i = lineOf(set, row) - 1;
    const std::optional<QByteArray> raw = d->withField(i, int(f), text, why);
    if (!raw)
        return false;
    Line line = d->lines[size_t(i)];
    line.raw = *raw;
    d->replace(i, i + 1, {line}, QT_TRANSLATE_NOOP("DatabankDocument", "Typing"), i, int(f));
    return true;
}

void DatabankDocument::setGender(int set, int row, Gender g)
{
    const qsizetype i = lineOf(set, row) - 1;
    const DatabankLine parts(d->info[size_t(i)].utf8);
    const QByteArrayView now = parts.field(3);
    QString letter;
    if (g == Gender::Male)
        letter = now == "m" ? QStringLiteral("m") : QStringLiteral("M");
    else if (g == Gender::Female)
        letter = now == "f" ? QStringLiteral("f") : QStringLiteral("F");
    else if (parts.fieldStart(3) < 0)
        return;
    const std::optional<QByteArray> raw = d->withField(i, 3, letter, nullptr);
    if (!raw)
        return;
    Line line = d->lines[size_t(i)];
    line.raw = *raw;
    d->replace(i, i + 1, {line}, QT_TRANSLATE_NOOP("DatabankDocument", "Set Gender"));
}

void DatabankDocument::endTyping()
{
    d->typingOpen = false;
}

QString DatabankDocument::soundText(const QString& typed)
{
    QString out;
    out.reserve(typed.size());
    bool inBreak = false;
    for (QChar c : typed) {
        if (c == u'\r' || c == u'\n') {
            if (!inBreak)
                out.append(u' ');
            inBreak = true;
            continue;
        }
        inBreak = false;
        if (c == u'|')
            out.append(QChar(0x00A6));
        else if (c != QChar(0))
            out.append(c);
    }
    return out;
}

QString DatabankDocument::fieldProblem(Field, const QString& text)
{
    if (text.contains(u'|'))
        return tr("A field cannot hold \"|\": it parts the fields of a line. Write \"¦\" instead.");
    return breakProblem(text);
}

QString DatabankDocument::takeNotice()
{
    return std::exchange(d->notice, QString());
}

bool DatabankDocument::canUndo() const
{
    return !d->undo.empty();
}

bool DatabankDocument::canRedo() const
{
    return !d->redo.empty();
}

void DatabankDocument::undo()
{
    if (d->undo.empty())
        return;
    Step step = std::move(d->undo.back());
    d->undo.pop_back();
    for (auto s = step.splices.rbegin(); s != step.splices.rend(); ++s)
        d->apply(*s, false);
    d->redo.push_back(std::move(step));
    d->typingOpen = false;
}

void DatabankDocument::redo()
{
    if (d->redo.empty())
        return;
    Step step = std::move(d->redo.back());
    d->redo.pop_back();
    for (const Splice& s : step.splices)
        d->apply(s, true);
    d->undo.push_back(std::move(step));
    d->typingOpen = false;
}

QString DatabankDocument::undoText() const
{
    if (d->undo.empty())
        return tr("Undo");
    return tr("Undo %1").arg(QCoreApplication::translate("DatabankDocument", d->undo.back().name));
}

QString DatabankDocument::redoText() const
{
    if (d->redo.empty())
        return tr("Redo");
    return tr("Redo %1").arg(QCoreApplication::translate("DatabankDocument", d->redo.back().name));
}

qsizetype DatabankDocument::changedLine() const
{
    return d->changedLine;
}

bool DatabankDocument::isModified() const
{
    return d->cleanAt != qsizetype(d->undo.size());
}

void DatabankDocument::setUnmodified()
{
    d->cleanAt = qsizetype(d->undo.size());
    d->typingOpen = false;
}

const std::vector<DatabankCheck::Finding>& DatabankDocument::findings() const
{
    return d->findings;
}

QString DatabankDocument::findingName(const DatabankCheck::Finding& finding) const
{
    if (finding.line >= 1 && finding.line <= qsizetype(d->info.size())) {
        const QString& text = d->info[size_t(finding.line - 1)].text;
        if (finding.name.data() == text.constData() && finding.name.size() == text.size())
            return text;
    }
    return finding.name.toString();
}

QString DatabankDocument::findingMessage(const DatabankCheck::Finding& finding)
{
    return finding.message();
}

void DatabankDocument::setPictureLookup(DatabankCheck::PictureLookup hasPicture)
{
    d->hasPicture = std::move(hasPicture);
    d->readAll();
    d->rebuild();
}

qsizetype DatabankDocument::longestLine()
{
    return kLongestShownText;
}
