#pragma once

#include <QRect>

// Most windows are laid out in twips; 15 of them make a pixel at 96 dpi.
namespace Twips
{

constexpr int px(int twips)
{
    return (twips + 7) / 15;
}

// A position given in twips as a computed (fractional) value, to the nearest pixel.
constexpr int pxNearest(double twips)
{
    return int(twips / 15.0 + (twips < 0 ? -0.5 : 0.5));
}

// A distance in pixels, such as a mouse position, in twips.
constexpr double fromPx(double pixels)
{
    return pixels * 15.0;
}

constexpr QRect rect(int left, int top, int width, int height)
{
    return {px(left), px(top), px(width), px(height)};
}

} // namespace Twips
