// Feeds arbitrary bytes through the whole databank path: decoding and line splitting into
// the text buffer, the collation in the locale it runs in (its plain-ASCII shortcut and its
// Latin table's keys against ICU, and the sorted order of the charsets and the browser
// against ICU's), the load into the set table (twice, as a second file would), the record
// parser, the charset builder under every gender filter, the browser's build, field split
// and name lookup, the databank checker with its messages, and the editor's document.
#include "browser/BrowserEntries.h"
#include "browser/BrowserSearch.h"
#include "databank/CharacterRecord.h"
#include "databank/CharsetBuilder.h"
#include "databank/Databank.h"
#include "databank/DatabankCheck.h"
#include "databank/DatabankDocument.h"
#include "platform/Collation.h"
#include "platform/CollationDetail.h"
#include "platform/TextReader.h"

#include <QBuffer>
#include <cstdint>
#include <utility>

namespace
{

// The Name of a line: the text before the first "|".
QByteArrayView nameOf(QByteArrayView line)
{
    const qsizetype bar = line.indexOf('|');
    return bar < 0 ? line : line.first(bar);
}

// The whole key of text the collator's Latin table covers.
QByteArray latinKey(const Collator& collator, QByteArrayView text)
{
    QByteArray key(4 * text.size() + 8, '\0');
    key.resize(collator.latinKeyPart(text, 0, reinterpret_cast<std::uint8_t*>(key.data()), int(key.size())));
    return key;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const TextReader::Result read = TextReader::read(buffer, TextReader::Keep::NonBlankLines);

    const Collator& collator = Collator::system();
    const qsizetype count = read.lines.size();
    for (qsizetype i = 0; i < count; ++i) {
        const QByteArrayView line = read.lines.utf8(i);
        if (!line.isValidUtf8())
            __builtin_trap();
        // The shortcut and ICU agree, on whatever text: the sort relies on it. Each line is
        // compared with the next and with one further away, whole and by Name.
        for (qsizetype j : {(i + 1) % count, (i * 7 + 3) % count}) {
            const QByteArrayView other = read.lines.utf8(j);
            for (const auto& [a, b] : {std::pair{line, other}, std::pair{nameOf(line), nameOf(other)}}) {
                const int fast = collator.compare(a, b), icu = CollatorProbe::compareByIcu(collator, a, b);
                if ((fast < 0) != (icu < 0) || (fast > 0) != (icu > 0))
                    __builtin_trap();
                // And the Latin table's keys, where it covers both.
                if (collator.hasLatinTable() && collator.coversLatin(a) && collator.coversLatin(b)) {
                    const int byKey = latinKey(collator, a).compare(latinKey(collator, b));
                    if ((byKey < 0) != (icu < 0) || (byKey > 0) != (icu > 0))
                        __builtin_trap();
                }
            }
        }
    }
    // Whether line a may stand before line b in the sorted order, by ICU alone.
    const auto inIcuOrder = [&](QByteArrayView a, QByteArrayView b) {
        const QByteArrayView na = nameOf(a), nb = nameOf(b);
        const int byName = CollatorProbe::compareByIcu(collator, na, nb);
        return byName < 0 ||
               (byName == 0 && CollatorProbe::compareByIcu(collator, a.sliced(na.size()), b.sliced(nb.size())) <= 0);
    };

    Databank databank;
    databank.load(read.lines);
    databank.load(read.lines);

    const StoredLines& stor = databank.LstStor();
    for (qsizetype i = 0; i < stor.size(); ++i) {
        CharacterRecord record = CharacterRecord::fromLine(stor.at(i));
        Q_UNUSED(record);
    }
    // The two loads merged into one order, as the browser shows them: ICU's order too.
    const std::vector<qint32> sorted = stor.sortedOrder();
    for (size_t k = 1; k < sorted.size(); ++k)
        if (!inIcuOrder(stor.utf8(sorted[k - 1]), stor.utf8(sorted[k])))
            __builtin_trap();
    std::vector<bool> all(size_t(databank.setCount()), true);
    std::vector<bool> alternate(size_t(databank.setCount()));
    for (size_t i = 0; i < alternate.size(); i += 2)
        alternate[i] = true;
    for (GenderFilter f : {GenderFilter::Both, GenderFilter::Males, GenderFilter::Females}) {
        const Charset c = buildCharset(databank, all, f);
        // In ICU's order: by Name, then the rest of the line.
        for (qsizetype k = 1; k < c.size(); ++k)
            if (!inIcuOrder(c.utf8Line(k - 1), c.utf8Line(k)))
                __builtin_trap();
        buildCharset(databank, alternate, f);
    }
    // The browser's build and field split, over LstStor as the browser sees it.
    const BrowserEntries entries(databank.LstStor());
    for (qsizetype i = 0; i < entries.count(); ++i) {
        if (entries.name(i).size() + entries.bio(i).size() + entries.source(i).size() > entries.line(i).size())
            __builtin_trap();
    }
    if (entries.count() > 0) {
        entries.lastIndexOfName(entries.name(entries.count() - 1));
        const QString fragment = BrowserSearch::fragmentFrom(entries.name(entries.count() / 2).left(3).toString());
        if (!fragment.isEmpty())
            for (qsizetype hit : BrowserSearch::run(entries, fragment))
                if (hit < 0 || hit >= entries.count())
                    __builtin_trap();
    }

    // The checker reads every line the load keeps, blank ones too for their numbers.
    buffer.seek(0);
    const TextReader::Result every = TextReader::read(buffer, TextReader::Keep::AllLines);
    const DatabankCheck::Report report =
        DatabankCheck::checkRead(every, [](const QString& file) { return file.size() % 2 == 0; });
    qsizetype previous = 0;
    for (const DatabankCheck::Finding& f : report.findings) {
        if (f.line < 1 || f.line < previous || f.line > every.lines.size() + 1 || f.message().isEmpty())
            __builtin_trap();
        // The report's bytes are the message's, however they are put together.
        QByteArray utf8;
        f.appendMessageUtf8(utf8);
        if (utf8 != f.message().toUtf8())
            __builtin_trap();
        previous = f.line;
    }
    if (report.characters + report.sets > every.lines.size())
        __builtin_trap();

    // The editor: the same bytes written back, the checker's findings kept as a check of the
    // whole file gives them, also after typing a Name that another line has.
    const DatabankCheck::PictureLookup evenPictures = [](const QString& file) { return file.size() % 2 == 0; };
    const auto same = [](const DatabankDocument& document, const std::vector<DatabankCheck::Finding>& findings) {
        auto f = findings.cbegin();
        for (const DatabankCheck::Finding& g : document.findings()) {
            if (g.kind == DatabankCheck::Kind::SamePicture)
                continue;
            if (f == findings.cend() || f->line != g.line || f->kind != g.kind || f->number != g.number ||
                f->text != g.text || f->detail != g.detail || f->name != g.name)
                return false;
            ++f;
        }
        return f == findings.cend();
    };
    DatabankDocument document;
    document.setPictureLookup(evenPictures);
    if (document.openBytes(bytes)) {
        if (document.bytes() != bytes || !same(document, report.findings))
            __builtin_trap();
        if (document.setCount() > 0 && document.characterCount(0) > 0) {
            const int last = document.setCount() - 1;
            const QString name =
                document.characterCount(last) > 0
                    ? document.field(last, document.characterCount(last) - 1, DatabankDocument::Field::Name)
                    : document.setName(last);
            if (document.setField(0, 0, DatabankDocument::Field::Name, DatabankDocument::soundText(name))) {
                DatabankDocument fresh;
                fresh.setPictureLookup(evenPictures);
                // A NUL byte further on that the shorter line brings into the first block makes
                // the file one the reader refuses as not text; there is nothing to compare then.
                if (fresh.openBytes(document.bytes())) {
                    if (document.findings().size() != fresh.findings().size())
                        __builtin_trap();
                    for (size_t k = 0; k < fresh.findings().size(); ++k) {
                        const DatabankCheck::Finding &a = document.findings()[k], &b = fresh.findings()[k];
                        if (a.line != b.line || a.kind != b.kind || a.number != b.number || a.name != b.name)
                            __builtin_trap();
                    }
                }
                document.undo();
                if (document.bytes() != bytes)
                    __builtin_trap();
            }
        }
    }

    for (qsizetype s = 0; s <= databank.rowCount(); ++s)
        for (qsizetype k = 0; k <= databank.maxSetSize() + 1; k += std::max(1, databank.maxSetSize()))
            databank.cell(s, k);
    return 0;
}
