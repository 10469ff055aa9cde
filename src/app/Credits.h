#pragma once

#include <QString>
#include <QStringList>

// The about window's texts: the about text shown at first and the credit entries.
namespace Credits
{

QString aboutText();
// Entry names in the order the credits box lists them.
QStringList names();
// The text for an entry name (exact, letter case counts), or "NO ENTRY." for anything else.
QString textFor(const QString& name);

} // namespace Credits
