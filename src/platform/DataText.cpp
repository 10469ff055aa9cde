#include "platform/DataText.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>

namespace DataText
{

QString fitLines(const QString& text, const QFontMetrics& metrics, int width, int lines, int flags)
{
    const QRect area(0, 0, width, 1 << 20);
    const int lineHeight = std::max(1, metrics.boundingRect(area, flags, QStringLiteral("X")).height());
    // Half a line to spare: the wrapped height is a whole number of lines.
    const int room = lines * lineHeight + lineHeight / 2;
    const auto fits = [&](const QString& t) { return metrics.boundingRect(area, flags, t).height() <= room; };
    if (fits(text))
        return text;
    const auto cut = [&](qsizetype n) {
        if (n > 0 && n < text.size() && text.at(n - 1).isHighSurrogate())
            --n; // never half a character
        return text.first(n).trimmed() + QChar(0x2026);
    };
    // The longest start that fits with the mark; more text never takes fewer lines.
    qsizetype low = 0;
    qsizetype high = text.size();
    while (low < high) {
        const qsizetype mid = (low + high + 1) / 2;
        if (fits(cut(mid)))
            low = mid;
        else
            high = mid - 1;
    }
    // Cut between words when the last line has a blank to cut at (cut there, it keeps its lines).
    const qsizetype blank = low > 0 ? text.lastIndexOf(u' ', low - 1) : -1;
    const auto height = [&](const QString& t) { return metrics.boundingRect(area, flags, t).height(); };
    if (blank > 0 && low < text.size() && text.at(low) != u' ' && height(cut(blank)) == height(cut(low)))
        low = blank;
    return cut(low);
}

void setText(QLabel* label, const QString& text)
{
    // Set before the text: a label in AutoText guesses from the text itself.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
}

void setTitle(QGroupBox* box, const QString& text)
{
    box->setTitle(QString(text).replace(u'&', QStringLiteral("&&")));
}

void setWindowTitle(QWidget* window, const QString& text)
{
    // Qt shows a run of "[*]" halved when it is even: doubled, every one stays.
    window->setWindowTitle(QString(text).replace(QStringLiteral("[*]"), QStringLiteral("[*][*]")));
}

} // namespace DataText
