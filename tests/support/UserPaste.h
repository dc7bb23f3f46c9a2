#pragma once

// A paste the way a user makes one, not a call of the box's paste(): through the keys that paste
// (Shift+Insert, sent to the control that has the focus, an editable list itself included), through
// the box's context menu, or by dropping a text on the box. Each puts the text on the clipboard or
// in the dragged data first.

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
#include <QTest>

enum class PasteWay { Keys, Menu, Drop };

inline const char* nameOf(PasteWay way)
{
    switch (way) {
    case PasteWay::Keys:
        return "Shift+Insert";
    case PasteWay::Menu:
        return "context menu";
    case PasteWay::Drop:
        return "drop";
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

// Chooses "Incolla" in the box's own context menu; false when the menu has no paste.
inline bool pasteThroughMenu(QLineEdit* box)
{
    const QPoint at = box->rect().center();
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, box->mapToGlobal(at));
    QApplication::sendEvent(box, &request);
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

inline void dropOn(QLineEdit* box, const QString& text)
{
    QMimeData data;
    data.setText(text);
    const QPoint at = box->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &move);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &drop);
}

// Pastes text into input (a line box or an editable list) the given way.
inline void userPaste(QWidget* input, const QString& text, PasteWay way)
{
    QLineEdit* box = lineBoxOf(input);
    switch (way) {
    case PasteWay::Keys:
        QApplication::clipboard()->setText(text);
        input->setFocus();
        QTest::keyClick(input, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case PasteWay::Menu:
        QApplication::clipboard()->setText(text);
        pasteThroughMenu(box);
        break;
    case PasteWay::Drop:
        dropOn(box, text);
        break;
    }
}
