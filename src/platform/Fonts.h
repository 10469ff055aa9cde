#pragma once

#include <QFont>

// The faces the windows are drawn in. Arial resolves to Liberation Sans through fontconfig;
// "Arial Black" has no alias, so its list ends in the heaviest Liberation Sans; "MS Sans
// Serif" falls to DejaVu Sans; "Terminal" wants a monospace face.
namespace Fonts
{

QFont arial(qreal points, bool bold = true, bool italic = false);
QFont arialBlack(qreal points);
QFont msSansSerif(qreal points);
QFont terminal(qreal points);

} // namespace Fonts
