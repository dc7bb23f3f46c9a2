#pragma once

// Ctrl and a letter as the window system hands them to the window that has the focus: Control goes
// down a while before the letter, which comes with Control held, and the program goes back to its
// waiting events in between. (QTest::keyClick would send Control's press just before the letter.)

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

inline void pressControlAnd(QWidget* window, Qt::Key letter)
{
    QWindow* shown = window->window()->windowHandle();
    qt_handleKeyEvent(shown, QEvent::KeyPress, Qt::Key_Control, Qt::NoModifier);
    QApplication::processEvents();
    const QString text(QChar(letter - Qt::Key_A + 1));
    qt_handleKeyEvent(shown, QEvent::KeyPress, letter, Qt::ControlModifier, text);
    qt_handleKeyEvent(shown, QEvent::KeyRelease, letter, Qt::ControlModifier, text);
    qt_handleKeyEvent(shown, QEvent::KeyRelease, Qt::Key_Control, Qt::ControlModifier);
}
