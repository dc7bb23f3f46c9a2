#pragma once

// Declaration windows opened from their registry as the catalogue opens them, with the main window
// they return to, and driven as a user drives them: texts set, clicks and pointer moves.

#include "common/TestServices.h"
#include "declarations/forms/DeclarationWindows.h"
#include "declarations/template/DeclarationWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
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

    static void setText(DeclarationWindow* window, const QString& name, const QString& text)
    {
        QWidget* input = control(window, name);
        if (auto* line = qobject_cast<QLineEdit*>(input)) {
            line->setText(text);
        } else if (auto* plain = qobject_cast<QPlainTextEdit*>(input)) {
            plain->setPlainText(text);
        }
    }

    static void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(3, 3)); }

    static void moveOver(QWidget* widget)
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), widget->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
    }

    static QColor colourOf(DeclarationWindow* window, const char* caption)
    {
        return qobject_cast<QLabel*>(control(window, QString::fromLatin1(caption)))
            ->palette()
            .color(QPalette::WindowText);
    }

    TestServices t;
};
