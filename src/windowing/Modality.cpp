#include "windowing/Modality.h"

#include <QApplication>
#include <QWidget>

namespace {

// The window a widget belongs to, a popup standing for the window it was opened from.
const QWidget* owningWindow(const QWidget* widget)
{
    const QWidget* window = widget->window();
    while (window->windowType() == Qt::Popup && window->parentWidget()) {
        window = window->parentWidget()->window();
    }
    return window;
}

// Whether `window` is `modal` or stands on it (a window made with `modal` as its parent).
bool standsOn(const QWidget* window, const QWidget* modal)
{
    for (const QWidget* w = window; w; w = w->parentWidget() ? w->parentWidget()->window() : nullptr) {
        if (w == modal) {
            return true;
        }
    }
    return false;
}

} // namespace

bool blockedByModalWindow(const QWidget* widget)
{
    if (!widget) {
        return false;
    }
    const QWidget* window = owningWindow(widget);
    // The modal window opened last waits for the user, and so does every window that stands on it
    // (a box it asks, a list's popup): a box opened over a modal list is not blocked by the list.
    if (const QWidget* top = QApplication::activeModalWidget(); top && standsOn(window, top)) {
        return false;
    }
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (const QWidget* modal : windows) {
        if (!modal->isVisible() || !modal->isModal() || standsOn(window, modal)) {
            continue;
        }
        // A window-modal one blocks only the windows it stands on.
        if (modal->windowModality() == Qt::ApplicationModal || standsOn(modal, window)) {
            return true;
        }
    }
    return false;
}
