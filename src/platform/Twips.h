#pragma once

#include <QRect>

// Most windows are laid out in twips; 15 of them make a pixel at 96 dpi.
namespace Twips
{

constexpr int px(int twips)
{
    return (twips + 7) / 15;
}

constexpr QRect rect(int left, int top, int width, int height)
{
    return {px(left), px(top), px(width), px(height)};
}

} // namespace Twips
