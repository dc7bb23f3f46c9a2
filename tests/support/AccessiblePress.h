#pragma once

// Presses as a screen reader, voice control or switch access press: through a control's accessible
// action, not by the mouse or the keys.

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QWidget>

#include <gtest/gtest.h>

// Presses a control as a screen reader does.
inline void press(QWidget* control)
{
    ASSERT_NE(control, nullptr);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    ASSERT_NE(accessible, nullptr);
    ASSERT_NE(accessible->actionInterface(), nullptr);
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// Presses a menu item as a screen reader does, through the menu that shows it.
inline void pressItem(QAction* item)
{
    auto* menu = qobject_cast<QMenu*>(item->associatedObjects().value(0));
    ASSERT_NE(menu, nullptr);
    QAccessibleInterface* spoken
        = QAccessible::queryAccessibleInterface(menu)->child(int(menu->actions().indexOf(item)));
    ASSERT_NE(spoken, nullptr);
    spoken->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}
