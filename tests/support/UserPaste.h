#pragma once

// A paste the way a user makes one, not a call of the box's paste(): through the keys that paste
// (Shift+Insert, or Ctrl+V with the control character X gives it as its text, sent to the control
// that has the focus, an editable list itself included), through the box's context menu, or by
// dropping a text on the box. Each puts the text on the clipboard or in the dragged data first. The
// box is a line box, an editable list or a multi-line box.

#include "windowing/InputGuard.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>

enum class PasteWay { Keys, Menu, Drop, CtrlV };

inline const char* nameOf(PasteWay way)
{
    switch (way) {
    case PasteWay::Keys:
        return "Shift+Insert";
    case PasteWay::Menu:
        return "context menu";
    case PasteWay::Drop:
        return "drop";
    case PasteWay::CtrlV:
        return "Ctrl+V";
    }
    return "";
}

// The line box a paste goes into: the box, or an editable list's text.
inline QLineEdit* lineBoxOf(QWidget* input)
{
    if (auto* list = qobject_cast<QComboBox*>(input)) {
        return list->lineEdit();
    }
    return qobject_cast<QLineEdit*>(input);
}

// Where the mouse and drops go in a box: a line box, or a multi-line box's viewport.
inline QWidget* surfaceOf(QWidget* input)
{
    if (auto* plain = qobject_cast<QPlainTextEdit*>(input)) {
        return plain->viewport();
    }
    return lineBoxOf(input);
}

// Chooses "Incolla" in the box's own context menu; false when the menu has no paste.
inline bool pasteThroughMenu(QWidget* input)
{
    QWidget* surface = surfaceOf(input);
    const QPoint at = surface->rect().center();
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, surface->mapToGlobal(at));
    QApplication::sendEvent(surface, &request);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) {
        return false;
    }
    bool pasted = false;
    for (QAction* action : menu->actions()) {
        if (isPasteAction(action) && action->isEnabled()) {
            action->trigger();
            pasted = true;
        }
    }
    menu->close();
    return pasted;
}

inline void dropOn(QWidget* input, const QString& text)
{
    QWidget* surface = surfaceOf(input);
    QMimeData data;
    data.setText(text);
    const QPoint at = surface->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(surface, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(surface, &move);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(surface, &drop);
}

// Pastes text into input (a line box, an editable list or a multi-line box) the given way.
inline void userPaste(QWidget* input, const QString& text, PasteWay way)
{
    switch (way) {
    case PasteWay::Keys:
        QApplication::clipboard()->setText(text);
        input->setFocus();
        QTest::keyClick(input, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case PasteWay::CtrlV: {
        QApplication::clipboard()->setText(text);
        input->setFocus();
        const QString controlV(QChar(0x16));
        QTest::sendKeyEvent(QTest::Press, input, Qt::Key_V, controlV, Qt::ControlModifier);
        QTest::sendKeyEvent(QTest::Release, input, Qt::Key_V, controlV, Qt::ControlModifier);
        break;
    }
    case PasteWay::Menu:
        QApplication::clipboard()->setText(text);
        pasteThroughMenu(input);
        break;
    case PasteWay::Drop:
        dropOn(input, text);
        break;
    }
}
