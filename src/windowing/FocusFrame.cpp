/*
 * Draws a dashed focus frame as a child laid over a framed control, and shows it only while
 * another control, the taker, has the focus. The follower, owned by the taker, moves, raises and
 * shows or hides the frame on the taker's focus changes and on either control's resizes.
 */
#include "windowing/FocusFrame.h"

#include <QEvent>
#include <QPainter>

FocusFrame::FocusFrame(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void FocusFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The rectangle is inset by one pixel so that the 2-pixel pen, centred on the line, stays
    // inside the widget: on a 100×30 frame it runs from 1,1 to 99,29.
    const QRectF edge = QRectF(rect()).adjusted(1, 1, -1, -1);
    painter.setPen(QPen(Qt::white, 2));
    painter.drawRect(edge);
    // The dashes are drawn over a solid white line, so their gaps show white.
    painter.setPen(QPen(Qt::black, 2, Qt::DashLine));
    painter.drawRect(edge);
}

namespace {

// Follows the focus of the control that takes it and the size of the one it frames.
class FocusFollower : public QObject {
public:
    FocusFollower(QWidget* taker, QWidget* framed)
        : QObject(taker)
        , m_taker(taker)
        , m_framed(framed)
        , m_frame(new FocusFrame(framed))
    {
        m_frame->setObjectName(QStringLiteral("focusFrame"));
        m_frame->hide();
        taker->installEventFilter(this);
        if (framed != taker) {
            framed->installEventFilter(this);
        }
        place();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            if (watched == m_taker) {
                place();
            }
            break;
        case QEvent::Resize:
            place();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void place()
    {
        m_frame->setGeometry(m_framed->rect());
        // Raised each time it is placed, so that children added to the framed control after the
        // frame still lie under it.
        m_frame->raise();
        m_frame->setVisible(m_taker->hasFocus());
    }

    QWidget* m_taker;
    QWidget* m_framed;
    FocusFrame* m_frame;
};

} // namespace

void showFocusOn(QWidget* taker, QWidget* framed)
{
    new FocusFollower(taker, framed);
}
