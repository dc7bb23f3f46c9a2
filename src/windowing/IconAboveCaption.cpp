#include "windowing/IconAboveCaption.h"

#include <QEvent>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QSvgRenderer>

#include <algorithm>

namespace {

constexpr int iconSide = 32;
constexpr int margin = 4;
// The least room between the caption and the button's edge.
constexpr int edge = 3;

} // namespace

void IconAboveCaption::apply(QPushButton* button, const QString& picture)
{
    button->installEventFilter(new IconAboveCaption(button, picture));
    button->update();
}

IconAboveCaption::IconAboveCaption(QPushButton* button, const QString& picture)
    : QObject(button)
    , m_button(button)
    , m_picture(new QSvgRenderer(picture, this))
{
}

bool IconAboveCaption::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_button && event->type() == QEvent::Paint) {
        paint();
        return true;
    }
    return false;
}

void IconAboveCaption::paint()
{
    QStylePainter painter(m_button);
    QStyleOptionButton option;
    option.initFrom(m_button);
    option.features = QStyleOptionButton::None;
    option.state |= m_button->isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
    painter.drawControl(QStyle::CE_PushButtonBevel, option);

    // A pressed button shifts its face by one pixel, as a raised button sinks in.
    const int shift = m_button->isDown() ? 1 : 0;
    const QRect face = m_button->rect().translated(shift, shift);
    // Icon and caption stand as one block in the middle of the face; on a low button the gap between
    // them narrows first, so that the caption keeps clear of the bottom edge.
    const int captionHeight = m_button->fontMetrics().height();
    const int gap = std::clamp(face.height() - 2 * edge - iconSide - captionHeight, 0, margin);
    const int top = face.top() + std::max(0, (face.height() - iconSide - gap - captionHeight) / 2);
    const QRect icon(face.left() + (face.width() - iconSide) / 2, top, iconSide, iconSide);
    if (m_picture->isValid()) {
        m_picture->render(&painter, QRectF(icon));
    }
    const QRect caption(face.left() + margin, top + iconSide + gap, face.width() - 2 * margin, captionHeight);
    painter.drawItemText(caption, Qt::AlignHCenter | Qt::AlignTop, m_button->palette(), m_button->isEnabled(),
        m_button->text(), QPalette::ButtonText);

    if (m_button->hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(m_button);
        focus.rect = m_button->rect().adjusted(margin, margin, -margin, -margin);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

#include "moc_IconAboveCaption.cpp"
