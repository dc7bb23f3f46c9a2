#pragma once

#include <QPoint>
#include <QWidget>

#include <functional>

// The mouse handlers of one control. Any mouse button acts; the handlers do not look at which.
struct MouseHandlers {
    std::function<void()> down;
    std::function<void()> move;
    std::function<void()> up; // the release, wherever the pointer is (Qt's implicit grab)
    std::function<void()> click; // a release inside the control that took the press
    std::function<void()> doubleClick;
    std::function<void(QPoint)> moveAt; // a move, with the position in the control
};

// Attaches handlers to a control (to the viewport of a list or a multi-line box). A move handler
// turns mouse tracking on. Pictures, covers and labels keep the events they handle; inputs, lists
// and buttons still do their own work.
void onMouse(QWidget* control, MouseHandlers handlers);
