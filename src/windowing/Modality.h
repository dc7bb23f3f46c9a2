#pragma once

class QWidget;

// Whether a modal window (a message box, a modal list) that is neither this widget's own window nor
// one standing on it is open. The mouse and the keys cannot reach such a widget; a command that
// arrives by another way (a screen reader's press, voice control, switch access) is refused then as
// well. A menu or a list's popup counts as the window it was opened from.
bool blockedByModalWindow(const QWidget* widget);
