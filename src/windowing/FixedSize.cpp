#include "windowing/FixedSize.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QWindowStateChangeEvent>

namespace {

constexpr Qt::WindowStates FillingStates = Qt::WindowMaximized | Qt::WindowFullScreen;

// An X window manager keeps a window of fixed size as it is; a Wayland compositor may not.
bool onWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// Watches the window, and its handle once the window is first shown.
class StateKeeper : public QObject {
public:
    enum class Size { Fixed, Free };

    StateKeeper(QWidget& window, Size size)
        : QObject(&window)
        , m_window(window)
        , m_size(size)
    {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_window) {
            windowEvent(event->type());
        } else if (watched == m_handle) {
            if (event->type() == QEvent::Show) {
                // The window has fixed its size as it was shown, and its surface is not mapped yet.
                openSurface();
            } else if (event->type() == QEvent::WindowStateChange && onWayland()) {
                stateGiven(static_cast<QWindowStateChangeEvent*>(event)->oldState());
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void windowEvent(QEvent::Type type)
    {
        if (type == QEvent::Show) {
            watchHandle();
        }
        if (m_size != Size::Fixed || !m_handle || !onWayland()) {
            return;
        }
        switch (type) {
        case QEvent::Resize:
            if (!(m_handle->windowStates() & FillingStates)) {
                // Queued: the size the compositor gave is shown first.
                QTimer::singleShot(0, this, [this] { takeOwnSize(); });
            }
            break;
        case QEvent::LayoutRequest:
        case QEvent::FontChange:
        case QEvent::StyleChange:
            // A message box fixes its size again as it lays itself out anew, after this filter.
            QTimer::singleShot(0, this, [this] { openSurface(); });
            break;
        default:
            break;
        }
    }

    void watchHandle()
    {
        QWindow* handle = m_window.windowHandle();
        if (!handle || handle == m_handle) {
            return;
        }
        m_handle = handle;
        handle->installEventFilter(this);
        if (!onWayland()) {
            // An X window manager asks nothing of the window in return: the request is withdrawn
            // as soon as it is made.
            connect(handle, &QWindow::windowStateChanged, this, [this](Qt::WindowState state) {
                if (m_size == Size::Fixed && FillingStates.testFlag(state)) {
                    QTimer::singleShot(0, this, [this] { withdraw(FillingStates); });
                }
            });
        }
    }

    // The state the window system gave the window, which it has carried out by now.
    void stateGiven(Qt::WindowStates before)
    {
        const Qt::WindowStates now = m_handle->windowStates();
        Qt::WindowStates withdrawn;
        if (m_size == Size::Fixed) {
            withdrawn = now & FillingStates;
        } else if ((now & FillingStates) == FillingStates && !(before & Qt::WindowMaximized)) {
            // A full-screen window maximised as well leaves full screen: weston gives a window that is
            // then no longer maximised no size at all for full screen, and ends the program on it.
            withdrawn = Qt::WindowFullScreen;
        }
        if (withdrawn) {
            // Queued: the surface is given the size of the state first.
            QTimer::singleShot(0, this, [this, withdrawn] { withdraw(withdrawn); });
        }
    }

    // The surface's size limits are the window's: lifted, the surface takes the size a compositor
    // gives it with its maximised or full-screen state, which is the only answer the compositor takes
    // from a window in that state. The window itself keeps its size and its controls where they are,
    // and the compositor gives the surface its own size back when the state is withdrawn.
    void openSurface()
    {
        if (m_size == Size::Fixed && m_handle && onWayland()) {
            m_handle->setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        }
    }

    // The size the compositor gives the surface in the normal state is only a proposal, such as the
    // one it makes while the user drags the window's edge: the window keeps its own.
    void takeOwnSize()
    {
        if (m_handle && !(m_handle->windowStates() & FillingStates) && m_window.size() != m_window.maximumSize()
            && m_window.minimumSize() == m_window.maximumSize()) {
            m_window.resize(m_window.maximumSize());
        }
    }

    // Asked of the window system, which answers with the state left: the window stays shown, at its
    // place, with everything typed in it. A Wayland compositor only takes the request from a surface
    // that has shown itself in the state it was given, so the window is painted at that size first.
    void withdraw(Qt::WindowStates states)
    {
        if (m_handle && (m_handle->windowStates() & states)) {
            m_window.repaint();
            m_handle->setWindowStates(m_handle->windowStates() & ~states);
        }
    }

    QWidget& m_window;
    const Size m_size;
    QPointer<QWindow> m_handle;
};

} // namespace

void keepFixedSize(QWidget& window)
{
    new StateKeeper(window, StateKeeper::Size::Fixed);
}

void keepOneFillingState(QWidget& window)
{
    new StateKeeper(window, StateKeeper::Size::Free);
}
