#pragma once

#include "windowing/ControlTable.h"

#include <QString>

// A picture button shows exactly the pictures of its state: a state change shows one picture and
// hides another.
void swapPictures(const Controls& controls, const QString& shown, const QString& hidden);

// Whether a control is shown, whatever its window's own visibility.
bool isShown(const Controls& controls, const QString& name);
