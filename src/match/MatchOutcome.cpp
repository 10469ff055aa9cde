#include "match/MatchOutcome.h"

#include "match/MatchDraw.h"

#include <QCoreApplication>

QString spokenMatch(const MatchOutcome& match)
{
    // The cheat texts stand with a leading blank, as the label shows them; a voice needs none.
    return QCoreApplication::translate("MatchEngine", "%1 and %2: %3.")
        .arg(match.sides[CharsetSide::One].shown.trimmed(), match.sides[CharsetSide::Two].shown.trimmed(),
             DigitPicture::spokenText(match.digitPictures));
}
