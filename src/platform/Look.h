#pragma once

#include "platform/CharsetSide.h"

#include <QColor>
#include <QRect>
#include <QString>
#include <Qt>

class QFont;
class QLabel;
class QWidget;

// The program's look in one place: black grounds, saturated colours (red for the first
// character, green for the second, yellow for status, magenta for the history), and the
// two helpers every window builds its texts with.
namespace Look
{

inline const QColor red{255, 0, 0};
inline const QColor darkRed{128, 0, 0};
inline const QColor deepRed{64, 0, 0};
inline const QColor redButtonGround{24, 0, 0};
inline const QColor green{0, 255, 0};
inline const QColor darkGreen{0, 128, 0};
inline const QColor deepGreen{0, 64, 0};
inline const QColor yellow{255, 255, 0};
inline const QColor olive{96, 96, 0};
inline const QColor magenta{255, 0, 255};
inline const QColor cyan{0, 255, 255};
inline const QColor blue{0, 128, 255};
inline const QColor blueButtonGround{0, 0, 48};
inline const QColor shadowGrey{128, 128, 128};
inline const QColor lightGrey{192, 192, 192};
inline const QColor white{255, 255, 255};
inline const QColor black{0, 0, 0};

// The colour of a charset's texts: red for Charset 1, green for Charset 2.
QColor charsetColour(CharsetSide side);

// Texts, plain or in boxes and buttons, in one colour.
void setTextColour(QWidget* widget, const QColor& colour);
// A black window (or panel) whose own texts and buttons read in the given colour.
void setBlackGround(QWidget* widget, const QColor& text = red, const QColor& button = Qt::black);
// The colours of a selected row or item.
void setHighlight(QWidget* widget, const QColor& ground, const QColor& text);
// A list in the window's own colours: lines in the colour on black, the chosen line black on
// the colour, never the system's highlight.
void setListColours(QWidget* list, const QColor& colour);
// A filled area (progress bars, tick marks) in one colour.
void setFill(QWidget* widget, const QColor& colour);

struct LabelLook {
    QString name; // objectName
    QString text;
    QRect place;
    QColor colour;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;
    bool wordWrap = true;
};
// A label whose text is never read as markup: texts come from databanks and paths.
QLabel* label(QWidget* parent, const LabelLook& look, const QFont& font);

} // namespace Look
