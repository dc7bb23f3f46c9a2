#pragma once

#include <QRect>

// Layouts are given in twips; the screen works in pixels at 15 twips each (100 % scale).
namespace twips {

inline constexpr int perPixel = 15;

constexpr int toPixels(int value)
{
    return value / perPixel;
}

constexpr int fromPixels(int pixels)
{
    return pixels * perPixel;
}

inline QRect toPixels(const QRect& rect)
{
    return QRect(toPixels(rect.x()), toPixels(rect.y()), toPixels(rect.width()), toPixels(rect.height()));
}

} // namespace twips
