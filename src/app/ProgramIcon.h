#pragma once

#include <QIcon>

// The program's icon for its windows: the square icon of the menu entry, drawn into PNGs of the
// sizes a window system shows when the program is built, so that creating a window draws no SVG.
QIcon programIcon();
