#pragma once

// What a screen reader is told of a command's result (src/windowing/Announce.h): the notifications
// shown under a window, as a screen reader reads each one when it is told that it shows. Qt sends the
// events themselves only over a desktop's accessibility bus, where the real-X test
// (tests/app/check-screen-reader.py) hears them as Orca does.

#include <QAccessible>
#include <QStringList>
#include <QWidget>

#include <vector>

struct ToldWords {
    QString words; // its name
    bool inStatusLine = false; // in a status line under the window, where Orca does not say "notification"
    bool visible = false;
};

inline std::vector<ToldWords> wordsToldIn(QWidget* window)
{
    std::vector<ToldWords> found;
    for (QObject* object : window->findChildren<QObject*>()) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
        if (accessible && accessible->role() == QAccessible::Notification) {
            QAccessibleInterface* line = accessible->parent();
            found.push_back({ accessible->text(QAccessible::Name),
                line && line->role() == QAccessible::StatusBar
                    && line->parent() == QAccessible::queryAccessibleInterface(window),
                !accessible->state().invisible });
        }
    }
    return found;
}

// The words told last in the window, or nothing.
inline QString lastWordsToldIn(QWidget* window)
{
    const std::vector<ToldWords> told = wordsToldIn(window);
    return told.empty() ? QString() : told.back().words;
}
