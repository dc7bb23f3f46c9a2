#include "windowing/LabelFit.h"

#include <QPainter>
#include <QStyle>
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
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout.endLayout();
    return { widest, height };
}

QTextOption::WrapMode wrappingOf(const QLabel* label)
{
    if (!label->wordWrap()) {
        return QTextOption::NoWrap;
    }
    const auto* caption = dynamic_cast<const CaptionLabel*>(label);
    return caption && caption->breaksLongWords() ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                                 : QTextOption::WordWrap;
}

bool fitsIn(const QLabel* label, const QFont& font, QTextOption::WrapMode wrapping)
{
    const QRect room = label->contentsRect();
    const QSizeF size = laidOut(label->text(), font, room.width(), wrapping);
    return size.width() <= room.width() && size.height() <= room.height();
}

const char* const builtHeight = "vernuboBuiltHeight";
const char* const builtWrap = "vernuboBuiltWrap";

} // namespace

void CaptionLabel::setBreakLongWords(bool breakLongWords)
{
    m_breakLongWords = breakLongWords;
    update();
}

void CaptionLabel::paintEvent(QPaintEvent* event)
{
    if (!m_breakLongWords || !wordWrap()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    QTextOption option(alignment());
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    painter.drawText(QRectF(contentsRect()), text(), option);
}

bool fitLabelFont(QLabel* label, double largest, double smallest)
{
    const QTextOption::WrapMode wrapping = wrappingOf(label);
    QFont font = label->font();
    bool fits = false;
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
    if (!label->property(builtHeight).isValid()) {
        label->setProperty(builtHeight, label->height());
        label->setProperty(builtWrap, label->wordWrap());
    }
    label->resize(label->width(), label->property(builtHeight).toInt());
    label->setWordWrap(label->property(builtWrap).toBool());
    if (auto* caption = dynamic_cast<CaptionLabel*>(label)) {
        caption->setBreakLongWords(false);
    }
    label->setText(text);
    if (fitLabelFont(label, largest)) {
        return;
    }
    label->setWordWrap(true);
    if (auto* caption = dynamic_cast<CaptionLabel*>(label)) {
        caption->setBreakLongWords(true);
    }
    const QRect room = label->contentsRect();
    const QSizeF needed = laidOut(text, label->font(), room.width(), wrappingOf(label));
    const int frame = label->height() - room.height();
    const int height = static_cast<int>(std::ceil(needed.height())) + frame;
    label->resize(label->width(), std::clamp(height, label->height(), std::max(label->height(), lowestBottom - label->y())));
}

int wholeRowsHeight(const QListWidget* list, int height)
{
    int row = list->count() > 0 ? list->sizeHintForRow(0) : -1;
    if (row <= 0) {
        QListWidget probe;
        probe.setFont(list->font());
        probe.setStyle(list->style());
        probe.addItem(QStringLiteral("Xg"));
        row = probe.sizeHintForRow(0);
    }
    const int frame = 2 * list->frameWidth();
    if (row <= 0 || height <= frame + row) {
        return height;
    }
    return frame + (height - frame) / row * row;
}
