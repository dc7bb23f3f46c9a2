/*
 * Test fixture for the euro windows: it registers them the way the program does, rebuilds the
 * converter with the comma separator, and adds a main window to return to. Tests open windows by
 * name through the shared TestServices registry. They simulate clicks on picture controls by
 * pressing and releasing at the control's centre.
 */
#pragma once

#include "euro/EuroWindows.h"
#include "euro/frmEuro.h"
#include "support/TestServices.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

// The euro windows registered as the program registers them, the converter pinned to the comma
// separator, and a stand-in main window to come back to.
class EuroWindowTest : public ::testing::Test {
protected:
    EuroWindowTest()
    {
        registerEuroWindows(t.windows);
        // Registered after registerEuroWindows so that opening "frmEuro" builds the converter with
        // ","; the separator test re-registers the same way and gets "." results, so the later
        // registration is the one used.
        t.windows.registerWindow(
            QStringLiteral("frmEuro"), [](Windows& live) { return new frmEuro(live, QStringLiteral(",")); });
        t.windows.registerMainWindow(QStringLiteral("frmVernubo"), [](Windows& live) {
            WindowSpec windowSpec;
            windowSpec.name = QStringLiteral("frmVernubo");
            windowSpec.caption = QStringLiteral("Vernubo 3.0 - Zevorizudodezeroza Dazera");
            windowSpec.size = QSize(3000, 2000);
            return new VernuboWindow(live, windowSpec);
        });
    }

    // The window is made active after it is shown so that QTest key events reach its focused
    // control; returns null, with nothing activated, when no window of type T is found under that
    // name.
    template <typename T> T* open(const QString& name)
    {
        t.windows.show(name);
        auto* window = t.windows.find<T>(name);
        if (window) {
            QApplication::setActiveWindow(window);
        }
        return window;
    }

    // Press and release go to the same centre point, so the control sees a complete click; any
    // mouse button can be given.
    static void release(QWidget* control, Qt::MouseButton button = Qt::LeftButton)
    {
        const QPoint middle = control->rect().center();
        QTest::mousePress(control, button, Qt::NoModifier, middle);
        QTest::mouseRelease(control, button, Qt::NoModifier, middle);
    }

    TestServices t;
};
