#include "windowing/HeldKeys.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#if __has_include(<xcb/xcb.h>)
#include <xcb/xcb.h>
#endif

namespace {

// Follows every key from its press to its release at the first place its events reach, the window.
// A press is new, or a repeat of a key held down. X sends each repeat as a release and a press of
// one time, which Qt marks as a repeat only when it already has the press as it reads the release,
// and Qt drops the keys sent to a window that a modal window blocks, the releases of such pairs among
// them. So X's own events are read as well, every one of them, before Qt takes them up: a press that
// comes with the time of its key's release (unless that release came in the very millisecond of the
// press before it, as keys typed by a program may) repeats it, any other starts a new press. A
// press that Qt hands on is a repeat when Qt marked it so, or when X has started no new press of the
// key since the one before. A new press goes down in the window that takes it; the key's repeats and
// its release go on in that window only, the repeats marked as such.
class HeldKeys : public QObject, public QAbstractNativeEventFilter {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if ((event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) || !watched->isWindowType()) {
            return false;
        }
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == 0 || key->key() == Qt::Key_unknown) {
            return false;
        }
        QWindow* window = receiverOf(static_cast<QWindow*>(watched));
        Hold& hold = m_holds[key->key()];
        if (key->type() == QEvent::KeyRelease) {
            return !hold.window || hold.window != window;
        }
        const quint64 pressing = m_sent.value(key->nativeScanCode()).pressings;
        const bool repeat = key->isAutoRepeat() || (pressing != 0 && pressing == hold.pressing);
        hold.pressing = pressing;
        if (!repeat) {
            hold.window = window;
            return false;
        }
        if (!hold.window || hold.window != window) {
            return true;
        }
        if (key->isAutoRepeat()) {
            return false;
        }
        QKeyEvent marked(key->type(), key->key(), key->modifiers(), key->nativeScanCode(), key->nativeVirtualKey(),
            key->nativeModifiers(), key->text(), true, key->count(), key->device());
        marked.setTimestamp(key->timestamp());
        QCoreApplication::sendEvent(watched, &marked);
        key->setAccepted(marked.isAccepted());
        return true;
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
#if __has_include(<xcb/xcb.h>)
        if (eventType != "xcb_generic_event_t") {
            return false;
        }
        const int type = static_cast<const xcb_generic_event_t*>(message)->response_type & ~0x80;
        if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE) {
            return false;
        }
        // A release has the press's layout.
        const auto* key = static_cast<const xcb_key_press_event_t*>(message);
        Sent& sent = m_sent[key->detail];
        if (type == XCB_KEY_RELEASE) {
            sent.releasedAt = key->time;
            sent.released = true;
            sent.releaseMayRepeat = key->time != sent.pressedAt;
            return false;
        }
        if (!(sent.released && sent.releaseMayRepeat && sent.releasedAt == key->time)) {
            ++sent.pressings;
        }
        sent.pressedAt = key->time;
        sent.released = false;
#else
        Q_UNUSED(eventType);
        Q_UNUSED(message);
#endif
        return false;
    }

private:
    struct Hold {
        QPointer<QWindow> window; // where its last new press went down
        quint64 pressing = 0; // X's count of new presses of the key at its last press
    };

    // A key as X sent it, by its key code.
    struct Sent {
        quint64 pressings = 0; // the new presses, repeats apart
        quint32 pressedAt = 0;
        quint32 releasedAt = 0;
        bool released = true;
        bool releaseMayRepeat = false;
    };

    // The window whose widgets get the key: an open popup (a list's or a menu's) takes every key.
    static QWindow* receiverOf(QWindow* window)
    {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            return popup->windowHandle();
        }
        return window;
    }

    QHash<int, Hold> m_holds;
    QHash<quint32, Sent> m_sent;
};

} // namespace

void keepHeldKeysWhereTheyWentDown(QApplication& application)
{
    auto* held = new HeldKeys(&application);
    application.installEventFilter(held);
    application.installNativeEventFilter(held);
}
