#pragma once

#include <QString>
#include <vector>

class BrowserEntries;

// The name search of the browser: a fragment, upper-cased, found anywhere in a name with
// letter case ignored. Blanks count; the bios and appearances are never searched.
namespace BrowserSearch
{

// The fragment as searched: the answer upper-cased, blanks kept. Empty means no search.
QString fragmentFrom(const QString& answer);
// Indices of the entries whose name holds the fragment, in entry order.
std::vector<qsizetype> run(const BrowserEntries& entries, const QString& fragment);
// "3 results for ''mar''"
QString caption(qsizetype count, const QString& fragment);

} // namespace BrowserSearch
