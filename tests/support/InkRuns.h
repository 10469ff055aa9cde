#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QRect>
#include <functional>

// Where something is drawn, read from a window's picture: the runs of columns in a band of
// rows that hold a pixel of the ink. Columns at most `gap` apart make one run, so with a
// gap of a pixel or two a run is one word of text, or one tick mark.
struct InkRun {
    int left = 0;
    int right = 0; // the last inked column
    double middle() const { return (left + right + 1) / 2.0; }
};

inline QList<InkRun> inkRuns(const QImage& image, const QRect& band, int gap,
                             const std::function<bool(const QColor&)>& isInk)
{
    QList<InkRun> runs;
    const QRect area = band.intersected(image.rect());
    for (int x = area.left(); x <= area.right(); ++x) {
        bool inked = false;
        for (int y = area.top(); y <= area.bottom() && !inked; ++y)
            inked = isInk(image.pixelColor(x, y));
        if (!inked)
            continue;
        if (runs.isEmpty() || x - runs.constLast().right > gap + 1)
            runs.append({x, x});
        else
            runs.last().right = x;
    }
    return runs;
}

// How many pixels of the ink lie in an area given in the window's units (the picture may
// have more pixels than the window has units, on a dense screen).
inline int inkIn(const QImage& image, const QRectF& area, const std::function<bool(const QColor&)>& isInk)
{
    const qreal ratio = image.devicePixelRatio();
    const QRect pixels = QRectF(area.topLeft() * ratio, area.size() * ratio).toAlignedRect().intersected(image.rect());
    int n = 0;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            n += isInk(image.pixelColor(x, y));
    return n;
}
