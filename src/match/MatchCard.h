#pragma once

#include "match/MatchDraw.h"
#include "platform/CharsetSide.h"
#include "platform/TextWriter.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <array>

class PictureStore;
struct MatchOutcome;

// One match as a picture to share: 1200 x 630 pixels (the size link previews use), in the
// main window's look: both portraits (or the fallback picture), both names and sources in
// the charset colours, the percentage on the seven-segment digits and the program's name.
// Draws on a QImage, so it needs no window.
class MatchCard
{
public:
    static constexpr int kWidth = 1200;
    static constexpr int kHeight = 630;

    explicit MatchCard(PictureStore* pictures);

    QImage render(const MatchOutcome& match);

    // The texts as drawn: names and sources too wide for their place (or too long to lay out
    // quickly) end in "…".
    struct Texts {
        PerSide<QString> names;
        PerSide<QString> sources;
    };
    static Texts texts(const MatchOutcome& match);

    // Where things are drawn (Charset 1 on the left; k = 0..2 for the digits).
    static QRect portraitRect(CharsetSide side);
    static QRect nameRect(CharsetSide side);
    static QRect sourceRect(CharsetSide side);
    static QRect digitRect(int k);
    // A digit picture at the size the card shows it.
    static QImage digitImage(int id);

    // The name a save dialog proposes: "Gretel x Alice.png", without invisible format and
    // control characters, with the characters a file name cannot hold (or that trouble other
    // systems) replaced, long names shortened, never starting with "-" or "."; a name with
    // nothing left becomes "Unnamed".
    static QString fileNameFor(const QString& name1, const QString& name2);
    // The card as a PNG file through the safe save path.
    static SaveResult writeFile(const QImage& card, const QString& path);

private:
    QImage portrait(const QString& name, QSize size);

    PictureStore* m_pictures = nullptr;
};
