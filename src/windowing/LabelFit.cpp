/*
 * Makes a label's text show whole, first by shrinking its font and then by growing the label.
 * laidOut measures a text with QTextLayout. fitLabelFont steps the size down and tests each size
 * with fitsIn. showFitted records the label's built geometry and wrapping once, in properties on
 * the label, and restores them on every call, then widens and lengthens the label only when no
 * size fits. wholeRowsHeight rounds a list's height down to whole rows.
 */
#include "windowing/LabelFit.h"

#include <QFontMetricsF>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

// The size that a text takes laid out in `width` pixels: its lines' height and the widest line.
QSizeF laidOut(const QString& text, const QFont& font, qreal width, QTextOption::WrapMode wrapping)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(wrapping);
    layout.setTextOption(option);
    qreal height = 0;
    qreal widest = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height));
        height += line.height();
        // naturalTextWidth can exceed `width` where a word cannot be broken, so an overlong word
        // shows up in fitsIn's width test.
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout.endLayout();
    return { widest, height };
}

QTextOption::WrapMode wrappingOf(const QLabel* label)
{
    return label->wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap;
}

bool fitsIn(const QLabel* label, const QFont& font, QTextOption::WrapMode wrapping)
{
    const QRect room = label->contentsRect();
    const QSizeF size = laidOut(label->text(), font, room.width(), wrapping);
    // Both bounds must hold: a room of 100×30 refuses a text that lays out as 92×34.
    return size.width() <= room.width() && size.height() <= room.height();
}

// The widest of the words a text is made of, between its blanks.
qreal widestWord(const QString& text, const QFont& font)
{
    const QFontMetricsF metrics(font);
    qreal widest = 0;
    // Only the plain blank splits, so words joined by a no-break space or a tab count as one word.
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
        widest = std::max(widest, metrics.horizontalAdvance(word));
    }
    return widest;
}

const char* const builtPlace = "vernuboBuiltPlace";
const char* const builtWrap = "vernuboBuiltWrap";

} // namespace

bool fitLabelFont(QLabel* label, double largest, double smallest)
{
    const QTextOption::WrapMode wrapping = wrappingOf(label);
    QFont font = label->font();
    bool fits = false;
    // From 12 down to 8 this tries nine sizes: 12, 11.5, …, 8. If largest is below smallest, no
    // size is tried and smallest is set.
    for (double points = largest; points >= smallest; points -= 0.5) {
        font.setPointSizeF(points);
        if (fitsIn(label, font, wrapping)) {
            fits = true;
            break;
        }
    }
    if (!fits) {
        font.setPointSizeF(smallest);
    }
    label->setFont(font);
    return fits;
}

void showFitted(QLabel* label, const QString& text, double largest, int lowestBottom)
{
    // Stored on the first call only, so each later text starts from the built place rather than
    // from a size an earlier text grew it to.
    if (!label->property(builtPlace).isValid()) {
        label->setProperty(builtPlace, label->geometry());
        label->setProperty(builtWrap, label->wordWrap());
    }
    const QRect built = label->property(builtPlace).toRect();
    label->setGeometry(built);
    label->setWordWrap(label->property(builtWrap).toBool());
    label->setText(text);
    if (fitLabelFont(label, largest)) {
        return;
    }
    // Lines break at blanks only; a word wider than the label widens it, about its middle.
    label->setWordWrap(true);
    // The label's width outside its contents is added to the word's width, so that the word fits
    // the contents.
    const int frame = label->width() - label->contentsRect().width();
    const int parentWidth = label->parentWidget() ? label->parentWidget()->width() : built.width();
    const int wordWidth = static_cast<int>(std::ceil(widestWord(text, label->font()))) + frame;
    // Built 80 wide at x 100, a word of 120 plus a frame of 4 in a parent 400 wide: the width is
    // 124.
    const int width = std::clamp(wordWidth, built.width(), std::max(built.width(), parentWidth));
    // The same case: 100 − 22 = 78, kept within 0 to 276 so the label stays inside its parent.
    const int left = std::clamp(built.x() - (width - built.width()) / 2, 0, std::max(0, parentWidth - width));
    label->setGeometry(width > built.width() ? left : built.x(), built.y(), width, built.height());

    const QRect room = label->contentsRect();
    const QSizeF needed = laidOut(text, label->font(), room.width(), QTextOption::WordWrap);
    const int height = static_cast<int>(std::ceil(needed.height())) + (label->height() - room.height());
    label->resize(
        label->width(), std::clamp(height, label->height(), std::max(label->height(), lowestBottom - label->y())));
}

int wholeRowsHeight(const QListWidget* list, int height)
{
    // An empty list gives −1, so the row height is measured on a hidden probe list with the list's
    // font, style and one item.
    int row = list->count() > 0 ? list->sizeHintForRow(0) : -1;
    if (row <= 0) {
        QListWidget probe;
        probe.setFont(list->font());
        probe.setStyle(list->style());
        probe.addItem(QStringLiteral("Xg"));
        row = probe.sizeHintForRow(0);
    }
    const int frame = 2 * list->frameWidth();
    // A height too small for a single row is returned unchanged.
    if (row <= 0 || height <= frame + row) {
        return height;
    }
    // With a frame of 2, rows of 18 and a height of 100: 98 / 18 = 5 rows, so the result is 2 + 90
    // = 92.
    return frame + (height - frame) / row * row;
}
