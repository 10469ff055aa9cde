#pragma once

#include <QString>

class QFontMetrics;
class QGroupBox;
class QLabel;
class QWidget;

// Text that comes from a databank or a path reaches the screen only through here, so it is
// never read as markup: a name "<img src=z>" must not make Qt read the file z, "<h1>" must
// not blow a name up, "&" must not turn into a shortcut and "[*]" must not vanish from a
// title. Every window shows names, sources, bios, set names and paths with these.
namespace DataText
{

// For places that read every text as rich text (chart labels, titles and legends): the text
// escaped, so it is drawn as written.
inline QString forRichText(const QString& text)
{
    return text.toHtmlEscaped();
}

// A tool tip guesses whether its text is markup: told it is, and escaped, it shows as written.
// (Inline, so the logic library's models use it too.)
inline QString toolTip(const QString& text)
{
    return QStringLiteral("<qt>") + text.toHtmlEscaped();
}

// The text as it fits in at most `lines` lines of `width` pixels, wrapped with `flags`
// (Qt::TextWordWrap and an alignment): the whole text when it fits, else its start cut at a
// word where it can be, with "…" at the end of the last line.
QString fitLines(const QString& text, const QFontMetrics& metrics, int width, int lines, int flags);

// A label that shows the text as written, whatever it holds.
void setText(QLabel* label, const QString& text);
// A group box caption: "&" in it is a character, not a shortcut marker.
void setTitle(QGroupBox* box, const QString& text);
// A window title: "[*]" in it is characters, not the marker of unsaved changes.
void setWindowTitle(QWidget* window, const QString& text);

} // namespace DataText
