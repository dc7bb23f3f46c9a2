/*
 * Attaches a control's mouse handlers through an event filter owned by the widget that gets its
 * mouse events: a scroll area's viewport, else the control itself. The filter calls the handlers
 * as presses, moves, releases and double clicks arrive. It remembers whether it saw a press, so
 * that only a release inside the target counts as a click. For some kinds of control it keeps the
 * events it handles; for others it passes them on, so the control still does its own work.
 */
#include "windowing/MouseHandlers.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

#include "windowing/Pictures.h"

namespace {

class MouseFilter : public QObject {
public:
    MouseFilter(QWidget* target, MouseHandlers handlers, bool consumes)
        : QObject(target)
        , m_target(target)
        , m_handlers(std::move(handlers))
        , m_consumes(consumes)
    {
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            m_pressed = true;
            call(m_handlers.down);
            return m_consumes;
        case QEvent::MouseMove:
            call(m_handlers.move);
            if (m_handlers.moveAt) {
                m_handlers.moveAt(static_cast<QMouseEvent*>(event)->position().toPoint());
            }
            return m_consumes;
        case QEvent::MouseButtonRelease: {
            const bool wasPressed = m_pressed;
            m_pressed = false;
            const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
            call(m_handlers.up);
            // A click needs a press seen here and a release inside the target: a release at (-3,
            // 5) calls up but not click.
            if (wasPressed && m_target && m_target->rect().contains(at)) {
                call(m_handlers.click);
            }
            return m_consumes;
        }
        case QEvent::MouseButtonDblClick:
            call(m_handlers.doubleClick);
            return m_consumes;
        default:
            // Every other event reaches the target untouched.
            return false;
        }
    }

private:
    static void call(const std::function<void()>& handler)
    {
        if (handler) {
            handler();
        }
    }

    QWidget* m_target;
    MouseHandlers m_handlers;
    bool m_consumes;
    bool m_pressed = false;
};

} // namespace

void onMouse(QWidget* control, MouseHandlers handlers)
{
    QWidget* target = control;
    if (auto* view = qobject_cast<QAbstractScrollArea*>(control)) {
        target = view->viewport();
    }
    // The metaObject test matches a plain QWidget only, not its subclasses; any other control gets
    // the events after its handlers run.
    const bool consumes = qobject_cast<PictureBox*>(control) || qobject_cast<Cover*>(control)
        || qobject_cast<QLabel*>(control) || control->metaObject() == &QWidget::staticMetaObject;
    if (handlers.move || handlers.moveAt) {
        // Tracking is set on both widgets, so moves with no button held arrive whichever of them
        // receives them.
        target->setMouseTracking(true);
        control->setMouseTracking(true);
    }
    // The filter is parented to the target and is destroyed with it.
    target->installEventFilter(new MouseFilter(target, std::move(handlers), consumes));
}
