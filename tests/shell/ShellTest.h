#pragma once

#include "support/TestServices.h"

#include "shell/ShellWindows.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <ostream>

// Readable texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

// The shell's windows on test doubles, with the end of the program counted instead of carried out.
class ShellTest : public ::testing::Test {
protected:
    ShellTest()
    {
        registerShellWindows(t.windows, [this] { ++programEnds; });
    }

    template <typename T> T* open(const QString& name)
    {
        t.windows.show(name);
        return t.windows.find<T>(name);
    }

    // A window standing for one that another part of the program builds: it shows the main window
    // again when it closes.
    void registerWorkingWindow(const QString& name)
    {
        t.windows.registerWindow(name, [name](Windows& windows) {
            WindowSpec windowSpec;
            windowSpec.name = name;
            windowSpec.caption = name;
            windowSpec.kind = WindowKind::Dialog;
            windowSpec.size = QSize(3000, 2000);
            windowSpec.returnsToMain = true;
            return new VernuboWindow(windows, windowSpec);
        });
    }

    bool isOpen(const QString& name) const
    {
        QWidget* window = t.windows.find(name);
        return window && window->isVisible();
    }

    // A move with no button held, as the pointer passing over a control.
    static void move(QWidget* widget, QPoint at = QPoint(1, 1))
    {
        QMouseEvent event(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }

    static void press(QWidget* widget) { QTest::mousePress(widget, Qt::LeftButton, {}, QPoint(1, 1)); }

    // The release reaches the control that took the press, here far away from it.
    static void releaseElsewhere(QWidget* widget)
    {
        QTest::mouseRelease(widget, Qt::LeftButton, {}, QPoint(-400, -300));
    }

    static void click(QWidget* widget)
    {
        press(widget);
        QTest::mouseRelease(widget, Qt::LeftButton, {}, QPoint(1, 1));
    }

    // The window's own timer is stopped so that only the ticks the test drives count.
    static QTimer* stoppedTimer(QWidget* window)
    {
        auto* timer = window->findChild<QTimer*>(QStringLiteral("Timer1"));
        if (timer) {
            timer->stop();
        }
        return timer;
    }

    int programEnds = 0;
    TestServices t;
};
