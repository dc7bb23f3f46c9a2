#pragma once

#include <QLabel>
#include <QListWidget>

// A label of a window table. It draws like any label, but when told to it also breaks a word that
// is wider than the whole label (a long number, say) instead of letting its end fall off the edge.
class CaptionLabel : public QLabel {
public:
    using QLabel::QLabel;

    void setBreakLongWords(bool breakLongWords);
    bool breaksLongWords() const { return m_breakLongWords; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_breakLongWords = false;
};

// The smallest type a label's text may be given to make it fit: below it the text is no longer
// readable on the screen.
constexpr double smallestReadablePoints = 8;

// The label's text is set in the largest size, from `largest` down by half points to `smallest`,
// at which it fits the label's width and height, broken over lines at blanks where the label wraps;
// when none does, in `smallest`. Returns whether it fits.
bool fitLabelFont(QLabel* label, double largest, double smallest = smallestReadablePoints);

// Shows a text in a label as fitLabelFont sets it. A text that does not fit even in the smallest
// size is broken over lines, inside long words too, and the label grows downwards as far as it
// needs, down to `lowestBottom` in its parent's coordinates at most: it is never cut off. The label
// otherwise keeps the height it was built with.
void showFitted(QLabel* label, const QString& text, double largest, int lowestBottom);

// The height of a list that shows whole rows only: the most rows that fit in `height`, with the
// list's frame. A list without rows is measured with one row of its font.
int wholeRowsHeight(const QListWidget* list, int height);
