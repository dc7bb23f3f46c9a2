#include "windowing/WindowStates.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

constexpr Qt::WindowStates FillingStates = Qt::WindowMaximized | Qt::WindowFullScreen;

// The name the rule's watcher carries among a window's children, so that a window shown again is
// watched once.
const QString& keeperName()
{
    static const QString name = QStringLiteral("windowStateKeeper");
    return name;
}

// A Wayland compositor judges the size a window shows in the state it gave it, and answers a withdrawal
// only once the window has shown itself in that state; an X window manager does neither.
bool onWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// A message box fixes its size as it shows, and again each time it lays itself out anew.
bool keepsItsSize(const QWidget& window)
{
    return window.minimumSize() == window.maximumSize() || qobject_cast<const QMessageBox*>(&window);
}

// Watches one window, and its handle from the time the window is first shown.
class StateKeeper : public QObject {
public:
    explicit StateKeeper(QWidget& window)
        : QObject(&window)
        , m_window(window)
    {
        setObjectName(keeperName());
        window.installEventFilter(this);
        watchHandle();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_window) {
            windowEvent(event->type());
        } else if (watched == m_handle) {
            if (event->type() == QEvent::Show) {
                // The window has fixed its size as it was shown, and is not on the screen yet.
                handleShown();
            } else if (event->type() == QEvent::Expose && !m_framed && m_handle->isExposed()) {
                // Its first frame goes to the window system as this event is handled.
                m_framed = true;
                if (keepsItsSize(m_window)) {
                    QTimer::singleShot(0, this, [this] { openSurface(); });
                }
            } else if (event->type() == QEvent::WindowStateChange && onWayland()) {
                stateGiven();
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void windowEvent(QEvent::Type type)
    {
        if (type == QEvent::Show) {
            watchHandle();
            return;
        }
        if (!m_handle || !keepsItsSize(m_window)) {
            return;
        }
        switch (type) {
        case QEvent::Resize:
            if (!(m_handle->windowStates() & FillingStates)) {
                // Queued: the size the window system gave is shown first.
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
            // An X window manager asks nothing of the window in return: a state is withdrawn as soon as
            // it is asked, by the window manager or by the program.
            connect(handle, &QWindow::windowStateChanged, this, [this] { stateGiven(); });
        }
    }

    void handleShown()
    {
        m_framed = false;
        if (keepsItsSize(m_window)) {
            offerNoMaximise();
            // Shown again, the surface is a new one, and is first shown at the window's own limits.
            if (onWayland()) {
                m_handle->setMaximumSize(m_window.maximumSize());
            }
        }
    }

    // An X window manager reads from the window's hints, as it maps the window, which buttons its
    // frame draws and which commands its menu offers. Qt's own title bar on Wayland draws a maximise
    // button whatever the window says; a press of it is withdrawn as any other request.
    void offerNoMaximise()
    {
        const Qt::WindowFlags flags = m_window.windowFlags();
        Qt::WindowFlags kept = flags & ~(Qt::WindowMaximizeButtonHint | Qt::WindowFullscreenButtonHint);
        if (m_window.windowType() == Qt::Window && !(flags & Qt::CustomizeWindowHint)) {
            // A plain window names no buttons, and Qt would ask for every one of them.
            kept |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
        }
        if (kept != flags) {
            m_window.overrideWindowFlags(kept);
            m_handle->setFlags(kept);
        }
    }

    // The state the window has been given; a Wayland compositor has carried it out by now.
    void stateGiven()
    {
        const Qt::WindowStates now = m_handle->windowStates();
        Qt::WindowStates withdrawn;
        if (keepsItsSize(m_window)) {
            withdrawn = now & FillingStates;
        } else if ((now & FillingStates) == FillingStates) {
            // Maximised and full screen, in whichever order they came: full screen is left, since weston
            // gives a window that is full screen and no longer maximised no size at all.
            withdrawn = Qt::WindowFullScreen;
        }
        if (withdrawn) {
            // Queued: the surface is given the size of the state first.
            QTimer::singleShot(0, this, [this, withdrawn] { withdraw(withdrawn); });
        }
    }

    // The surface's size limits are the window's until its first frame is on its way: a compositor
    // that places a window as it first shows it (one that tiles the others) takes one of fixed size for
    // a dialog and leaves it at its size above the others. Then they are lifted, so that the surface
    // takes the size a compositor gives it with its maximised or full-screen state, which is the only
    // answer the compositor takes from a window in that state: Qt keeps the surface within the limits it
    // tells the compositor, and gives the window no size the compositor asked for that lies outside
    // them. The window itself keeps its size and its controls where they are, and the compositor gives
    // the surface its own size back when the state is withdrawn.
    void openSurface()
    {
        if (m_handle && m_framed && onWayland()) {
            m_handle->setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        }
    }

    // A size the window system gives in the normal state is only a proposal, such as the one a
    // Wayland compositor makes while the user drags the window's edge, or the one an X window
    // manager imposes as it maximises a window it has no business stretching: the window keeps its
    // own.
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
    QPointer<QWindow> m_handle;
    bool m_framed = false; // its first frame has gone to the window system since it was last shown
};

// Finds each window of the program or of Qt as it is shown, before the window system has it.
class WindowStateRule : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            // Menus, lists that drop down and tooltips are no windows the window system maximises.
            const Qt::WindowType type = widget->windowType();
            if ((type == Qt::Window || type == Qt::Dialog)
                && !widget->findChild<QObject*>(keeperName(), Qt::FindDirectChildrenOnly)) {
                new StateKeeper(*widget);
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void keepWindowsExposedWhileFramesAreLate()
{
    qputenv("QT_WAYLAND_FRAME_CALLBACK_TIMEOUT", "0");
}

void keepWindowsInOneState(QApplication& application)
{
    application.installEventFilter(new WindowStateRule(&application));
}
