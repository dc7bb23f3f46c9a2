#pragma once

#include <QIcon>

// The program's icon for its windows: the square icon of the menu entry, drawn when the program is
// built into the pixels of each size a window system shows (DrawnPictures.h), so that creating a
// window neither draws an SVG nor loads an image decoder.
QIcon programIcon();
