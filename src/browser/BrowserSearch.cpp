#include "browser/BrowserSearch.h"

#include "browser/BrowserEntries.h"
#include "platform/NumberText.h"

#include <QCoreApplication>

namespace BrowserSearch
{

namespace
{

// One unit upper-cased on its own, so a name and the fragment change the same way and keep
// their lengths ("ß" stays one letter).
inline char16_t upperUnit(char16_t u)
{
    if (u < 0x80)
        return u >= u'a' && u <= u'z' ? char16_t(u - 32) : u;
    return QChar::toUpper(u);
}

bool containsUpper(QStringView name, QStringView upperFragment)
{
    const qsizetype l = upperFragment.size();
    const qsizetype last = name.size() - l;
    const char16_t* p = name.utf16();
    const char16_t* s = upperFragment.utf16();
    for (qsizetype q = 0; q <= last; ++q) {
        if (upperUnit(p[q]) != s[0])
            continue;
        qsizetype j = 1;
        while (j < l && upperUnit(p[q + j]) == s[j])
            ++j;
        if (j == l)
            return true;
    }
    return false;
}

} // namespace

QString fragmentFrom(const QString& answer)
{
    QString upper = answer;
    for (QChar& c : upper)
        c = QChar(upperUnit(c.unicode()));
    return upper;
}

std::vector<qsizetype> run(const BrowserEntries& entries, const QString& fragment)
{
    std::vector<qsizetype> hits;
    if (fragment.isEmpty())
        return hits;
    // The names are scanned as they lie in memory (file order) and the hits then listed in
    // entry order.
    const qsizetype n = entries.count();
    std::vector<bool> found(size_t(n), false);
    qsizetype count = 0;
    for (qsizetype j = 0; j < n; ++j) {
        if (containsUpper(entries.storedName(j), fragment)) {
            found[size_t(entries.entryOfStored(j))] = true;
            ++count;
        }
    }
    hits.reserve(size_t(count));
    for (qsizetype i = 0; i < n; ++i)
        if (found[size_t(i)])
            hits.push_back(i);
    return hits;
}

QString caption(qsizetype count, const QString& fragment)
{
    return QCoreApplication::translate("BrowserSearch", "%1 results for ''%2''")
        .arg(numberText(qint64(count)), fragment.toLower());
}

} // namespace BrowserSearch
