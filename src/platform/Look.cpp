/*
 * Each colour helper copies the widget's palette, sets only the roles it names and writes the
 * palette back, so earlier settings survive. Fills also switch on automatic background filling,
 * without which the Window colour is not painted. label() builds a label from a LabelLook, giving
 * it its text through DataText so the text is never read as markup.
 */
#include "platform/Look.h"

#include "platform/DataText.h"

#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QWidget>

namespace Look
{

QColor charsetColour(CharsetSide side)
{
    // Any side other than One gets green.
    return side == CharsetSide::One ? red : green;
}

void setTextColour(QWidget* widget, const QColor& colour)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::WindowText, colour);
    pal.setColor(QPalette::Text, colour);
    // Three roles so that labels (WindowText), text fields and lists (Text) and buttons
    // (ButtonText) all take the colour.
    pal.setColor(QPalette::ButtonText, colour);
    widget->setPalette(pal);
}

void setBlackGround(QWidget* widget, const QColor& text, const QColor& button)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::Base, Qt::black);
    pal.setColor(QPalette::Button, button);
    pal.setColor(QPalette::WindowText, text);
    pal.setColor(QPalette::Text, text);
    pal.setColor(QPalette::ButtonText, text);
    widget->setPalette(pal);
    widget->setAutoFillBackground(true);
}

void setHighlight(QWidget* widget, const QColor& ground, const QColor& text)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Highlight, ground);
    pal.setColor(QPalette::HighlightedText, text);
    widget->setPalette(pal);
}

void setListColours(QWidget* list, const QColor& colour)
{
    // Order matters: each step reads the palette back, so the text colour, black base and
    // highlight all stay. The selected line is inverted, drawn in the list colour with black text.
    setTextColour(list, colour);
    QPalette pal = list->palette();
    pal.setColor(QPalette::Base, Qt::black);
    list->setPalette(pal);
    setHighlight(list, colour, Qt::black);
}

void setFill(QWidget* widget, const QColor& colour)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, colour);
    widget->setPalette(pal);
    widget->setAutoFillBackground(true);
}

QLabel* label(QWidget* parent, const LabelLook& look, const QFont& font)
{
    auto* l = new QLabel(parent);
    // Set through DataText so a databank name holding tags shows as written.
    DataText::setText(l, look.text);
    l->setObjectName(look.name);
    l->setGeometry(look.place);
    l->setFont(font);
    l->setAlignment(look.align);
    l->setWordWrap(look.wordWrap);
    setTextColour(l, look.colour);
    return l;
}

} // namespace Look
