#pragma once

#include <QRgb>

// The colour of the box of drag_source (DragSource.cpp), which fills its window: no window of the
// program shows it, so that a test that sees the screen finds the box by it, its top left corner the
// window's.
constexpr QRgb DragSourceColour = qRgb(0xf0, 0x0f, 0xa5);
