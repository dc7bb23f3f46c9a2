#pragma once

// Keys as an X server sends them to the window that has the focus. A key held down is its press,
// then, for every repeat, a release and a press of one time, which Qt marks as a repeat only at
// times (whether it saw the press that follows the release), then its release. A key that opens a
// modal box or list meanwhile waits in it with the rest of its events: `goOn`, called while the box
// waits, sends them, to whatever window has the focus then.

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QList>
#include <QWindow>

#include <algorithm>

class HeldKey {
public:
    enum class Marked {
        EveryRepeat, // Qt saw every pair
        NoRepeat, // Qt saw none
        EverySecondRepeat,
    };

    // A key held down through `repeats` repeats (at X's usual delay and rate, a second and a half
    // gives about twenty), then let go.
    HeldKey(int key, int repeats, Marked marked = Marked::NoRepeat)
        : m_key(key)
    {
        ulong& time = clock();
        time += 1000;
        m_events.append({ QEvent::KeyPress, false, time });
        for (int i = 0; i < repeats; ++i) {
            time += 40;
            const bool mark = marked == Marked::EveryRepeat || (marked == Marked::EverySecondRepeat && i % 2 == 0);
            m_events.append({ QEvent::KeyRelease, mark, time });
            m_events.append({ QEvent::KeyPress, mark, time });
        }
        time += 40;
        m_events.append({ QEvent::KeyRelease, false, time });
    }

    // A key pressed and let go at once.
    static void tap(int key) { HeldKey(key, 0).goOn(); }

    // Sends the events still to come, in order, each to the window that has the focus; or only the
    // next few of them.
    void goOn(qsizetype events = -1)
    {
        const qsizetype end = events < 0 ? m_events.size() : std::min(m_events.size(), m_next + events);
        while (m_next < end) {
            const Event event = m_events[m_next++];
            send(event);
        }
    }

    bool done() const { return m_next == m_events.size(); }

private:
    struct Event {
        QEvent::Type type;
        bool marked;
        ulong time;
    };

    static ulong& clock()
    {
        static ulong time = 100000;
        return time;
    }

    void send(const Event& event) const
    {
        // What the window system did meanwhile (a window shown, another one active) comes first, as
        // it does between the keys on a screen.
        QCoreApplication::processEvents();
        QWindow* window = QGuiApplication::focusWindow();
        if (!window) {
            return;
        }
        const Qt::KeyboardModifiers modifiers = m_key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        QString text;
        if (m_key == Qt::Key_Return || m_key == Qt::Key_Enter) {
            text = QStringLiteral("\r");
        } else if (m_key == Qt::Key_Space) {
            text = QStringLiteral(" ");
        } else if (m_key == Qt::Key_Escape) {
            text = QStringLiteral("\x1b");
        }
        QKeyEvent key(event.type, m_key, modifiers, 0, 0, 0, text, event.marked);
        key.setTimestamp(event.time);
        QCoreApplication::sendEvent(window, &key);
    }

    int m_key;
    QList<Event> m_events;
    qsizetype m_next = 0;
};
