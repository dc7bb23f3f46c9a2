#pragma once

// Keys as an X server sends them to the window that has the focus. A key held down is its press,
// then, for every repeat, a release and a press of one time, which Qt marks as a repeat only at
// times (whether it saw the press that follows the release), then its release. Each goes to the
// program as X's own event first, then as the key event Qt makes of it, with no time, as Qt gives
// them on X. A key that opens a modal box or list meanwhile waits in it with the rest of its events:
// `goOn`, called while the box waits, sends them, to whatever window has the focus then.

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QKeyEvent>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <algorithm>

class HeldKey {
public:
    enum class Marked {
        EveryRepeat, // Qt saw every pair
        NoRepeat, // Qt saw none
        EverySecondRepeat,
        // Qt saw none, and lost the releases of the pairs, as it drops the keys sent to a window
        // that a modal box blocks.
        NoRepeatNorItsRelease,
    };

    // Every way Qt hands X's repeats on, for a table of cases.
    struct Marking {
        const char* name;
        Marked marked;
    };
    static constexpr Marking markings[] = {
        { "every repeat marked", Marked::EveryRepeat },
        { "no repeat marked", Marked::NoRepeat },
        { "every second repeat marked", Marked::EverySecondRepeat },
        { "no repeat marked, their releases lost", Marked::NoRepeatNorItsRelease },
    };

    // A key held down through `repeats` repeats (at X's usual delay and rate, a second and a half
    // gives about twenty), then let go.
    HeldKey(int key, int repeats, Marked marked = Marked::NoRepeat)
        : m_key(key)
    {
        quint32& time = clock();
        time += 1000;
        m_events.append({ QEvent::KeyPress, false, time });
        for (int i = 0; i < repeats; ++i) {
            time += 40;
            const bool mark = marked == Marked::EveryRepeat || (marked == Marked::EverySecondRepeat && i % 2 == 0);
            m_events.append({ QEvent::KeyRelease, mark, time, marked == Marked::NoRepeatNorItsRelease });
            m_events.append({ QEvent::KeyPress, mark, time });
        }
        time += 40;
        m_events.append({ QEvent::KeyRelease, false, time });
    }

    // A key pressed and let go at once.
    static void tap(int key) { HeldKey(key, 0).goOn(); }

    // A key typed twice by a program (a screen reader, a test of the desktop), so fast that X gives
    // both presses and releases one time: two presses, no repeat.
    static void typeTwiceAtOnce(int key)
    {
        HeldKey typed(key, 0);
        const quint32 time = typed.m_events.first().time;
        typed.m_events = { { QEvent::KeyPress, false, time }, { QEvent::KeyRelease, false, time },
            { QEvent::KeyPress, false, time }, { QEvent::KeyRelease, false, time } };
        typed.goOn();
    }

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
        quint32 time;
        bool lost = false; // X sent it, but Qt lost it
    };

    // The window with the focus. Where the one that had it has closed, a window manager gives it back
    // to the window that had it before, as here.
    static QWindow* focusWindow()
    {
        static QList<QPointer<QWindow>> focused;
        if (QWindow* window = QGuiApplication::focusWindow()) {
            focused.removeAll(window);
            focused.append(window);
            return window;
        }
        for (qsizetype i = focused.size() - 1; i >= 0; --i) {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (focused[i] && window->windowHandle() == focused[i] && window->isVisible()) {
                    QApplication::setActiveWindow(window);
                    QCoreApplication::processEvents();
                    return QGuiApplication::focusWindow();
                }
            }
        }
        return nullptr;
    }

    static quint32& clock()
    {
        static quint32 time = 100000;
        return time;
    }

    // The key's code on X's keyboard.
    quint8 keyCode() const
    {
        switch (m_key) {
        case Qt::Key_Return:
            return 36;
        case Qt::Key_Enter:
            return 104;
        case Qt::Key_Space:
            return 65;
        case Qt::Key_Escape:
            return 9;
        default:
            return 0;
        }
    }

    void send(const Event& event) const
    {
        // What the window system did meanwhile (a window shown, another one active) comes first, as
        // it does between the keys on a screen.
        QCoreApplication::processEvents();
        xcb_key_press_event_t sent {};
        sent.response_type = event.type == QEvent::KeyPress ? XCB_KEY_PRESS : XCB_KEY_RELEASE;
        sent.detail = keyCode();
        sent.time = event.time;
        qintptr result = 0;
        QAbstractEventDispatcher::instance()->filterNativeEvent("xcb_generic_event_t", &sent, &result);
        if (event.lost) {
            return;
        }
        QWindow* window = focusWindow();
        if (!window) {
            ADD_FAILURE() << "no window has the focus for the key";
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
        QKeyEvent key(event.type, m_key, modifiers, keyCode(), 0, 0, text, event.marked);
        QCoreApplication::sendEvent(window, &key);
    }

    int m_key;
    QList<Event> m_events;
    qsizetype m_next = 0;
};
