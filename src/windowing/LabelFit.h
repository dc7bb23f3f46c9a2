#pragma once

#include <QLabel>
#include <QListWidget>

// The smallest type a label's text may be given to make it fit: below it the text is no longer
// readable on the screen.
constexpr double smallestReadablePoints = 8;

// The label's text is set in the largest size, from `largest` down by half points to `smallest`,
// at which it fits the label's width and height, broken over lines at blanks where the label wraps;
// when none does, in `smallest`. Returns whether it fits.
bool fitLabelFont(QLabel* label, double largest, double smallest = smallestReadablePoints);

// Shows a text in a label as fitLabelFont sets it. A text that does not fit even in the smallest
// size is broken over lines at its blanks only, never inside a word (a number stays whole, its unit
// may go to the next line): the label grows downwards as far as it needs, down to `lowestBottom` in
// its parent's coordinates at most, and sideways about its middle when a word is wider than it,
// within its parent. The label otherwise keeps the place it was built with.
void showFitted(QLabel* label, const QString& text, double largest, int lowestBottom);

// The height of a list that shows whole rows only: the most rows that fit in `height`, with the
// list's frame. A list without rows is measured with one row of its font.
int wholeRowsHeight(const QListWidget* list, int height);
