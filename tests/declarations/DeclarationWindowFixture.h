#pragma once

// The declaration windows opened as the catalogue opens them, with a main window to return to, and
// the few ways the window tests reach their controls.

#include "common/TestServices.h"
#include "declarations/forms/DeclarationWindows.h"
#include "declarations/template/DeclarationWindow.h"

#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

class DeclarationWindowFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        registerDeclarationWindows(t.windows);
        t.windows.registerWindow(QStringLiteral("frmVernubo"), [](Windows& windows) {
            WindowSpec windowSpec;
            windowSpec.name = QStringLiteral("frmVernubo");
            windowSpec.size = QSize(3000, 1500);
            return new VernuboWindow(windows, windowSpec);
        });
    }

    DeclarationWindow* open(const QString& name)
    {
        EXPECT_TRUE(t.windows.show(name));
        auto* window = t.windows.find<DeclarationWindow>(name);
        if (window) {
            QApplication::setActiveWindow(window);
        }
        return window;
    }

    static QWidget* control(DeclarationWindow* window, const QString& name)
    {
        QWidget* widget = window->findChild<QWidget*>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }

    static void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(3, 3)); }

    static void moveOver(QWidget* widget)
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), widget->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
    }

    TestServices t;
};
