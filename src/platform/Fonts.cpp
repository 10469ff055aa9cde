/*
 * Builds the fonts by family name. Where a list of families is set, Qt tries them in order, so the
 * second is used only when the first is missing.
 */
#include "platform/Fonts.h"

#include <QStringList>

namespace Fonts
{

QFont arial(qreal points, bool bold, bool italic)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

QFont arialBlack(qreal points)
{
    QFont f;
    f.setFamilies({QStringLiteral("Arial Black"), QStringLiteral("Liberation Sans")});
    // Black weight picks the heaviest face of whichever family matched.
    f.setWeight(QFont::Black);
    f.setPointSizeF(points);
    return f;
}

QFont msSansSerif(qreal points)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(points);
    return f;
}

QFont terminal(qreal points)
{
    QFont f;
    f.setFamilies({QStringLiteral("Terminal"), QStringLiteral("DejaVu Sans Mono")});
    // When neither family exists, the hint still steers matching to a monospace face.
    f.setStyleHint(QFont::Monospace);
    f.setPointSizeF(points);
    return f;
}

} // namespace Fonts
