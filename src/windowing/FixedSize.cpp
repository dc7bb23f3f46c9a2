#include "windowing/FixedSize.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

constexpr Qt::WindowStates FillingStates = Qt::WindowMaximized | Qt::WindowFullScreen;

// Watches the window's handle, which exists once the window is first shown.
class FixedSizeKeeper : public QObject {
public:
    explicit FixedSizeKeeper(QWidget& window)
        : QObject(&window)
        , m_window(window)
    {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_window && event->type() == QEvent::Show && !m_watching && m_window.windowHandle()) {
            m_watching = true;
            connect(m_window.windowHandle(), &QWindow::windowStateChanged, this, [this](Qt::WindowState state) {
                if (FillingStates.testFlag(state)) {
                    // Queued: the request comes from inside the title bar's own handler, whose
                    // surface the new showing replaces.
                    QTimer::singleShot(0, this, [this] { showNormalAgain(); });
                }
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // The request has reached the window system already, and Qt withdraws nothing it has not seen
    // carried out: the window is shown afresh, and the request goes with the surface it was made for.
    void showNormalAgain()
    {
        QWindow* handle = m_window.windowHandle();
        if (!handle || !(handle->windowStates() & FillingStates)) {
            return;
        }
        handle->setWindowStates(handle->windowStates() & ~FillingStates);
        if (m_window.isVisible()) {
            m_window.hide();
            m_window.show();
        }
    }

    QWidget& m_window;
    bool m_watching = false;
};

} // namespace

void keepFixedSize(QWidget& window)
{
    new FixedSizeKeeper(window);
}
