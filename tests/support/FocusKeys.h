#pragma once

// The focus and the keys as a user at the keyboard has them: the widget that has the focus, a key
// pressed to it, and Tab pressed until the focus reaches a widget.

#include <QAccessible>
#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

// What a screen reader calls a widget, else its name.
inline QString accessibleNameOf(QWidget* widget)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Name).simplified() : QString();
}

inline QString described(QWidget* widget)
{
    if (!widget) {
        return QStringLiteral("(none)");
    }
    const QString name = accessibleNameOf(widget);
    return name.isEmpty() || name == widget->objectName() ? widget->objectName()
                                                          : widget->objectName() + QStringLiteral(" \"") + name + u'"';
}

inline bool isCalled(QWidget* widget, const QString& wanted)
{
    return widget && (widget->objectName() == wanted || accessibleNameOf(widget) == wanted);
}

inline QWidget* focused()
{
    return QApplication::focusWidget();
}

// A key as the user presses it: to the widget that has the focus.
inline void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* focus = focused();
    ASSERT_NE(focus, nullptr) << "no widget has the focus for the key";
    QTest::keyClick(focus, key, modifiers);
    QApplication::processEvents();
}

// Presses Tab until the focus is on the widget called so, at most once round the window's chain.
inline ::testing::AssertionResult tabTo(const QString& wanted)
{
    QWidget* start = focused();
    QStringList walked;
    for (int step = 0; step < 100; ++step) {
        QWidget* focus = focused();
        if (!focus) {
            return ::testing::AssertionFailure()
                << "the focus left every widget after: " << walked.join(" > ").toStdString();
        }
        if (isCalled(focus, wanted)) {
            return ::testing::AssertionSuccess();
        }
        if (step > 0 && focus == start) {
            break;
        }
        walked << described(focus);
        QTest::keyClick(focus, Qt::Key_Tab);
        QApplication::processEvents();
    }
    return ::testing::AssertionFailure() << "Tab never reaches \"" << wanted.toStdString()
                                         << "\"; the chain walked: " << walked.join(" > ").toStdString();
}
