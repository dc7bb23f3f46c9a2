#pragma once

class QWidget;

// Whether a modal window (a message box, a modal list) that is neither this widget's own window nor
// one standing on it is open over it. The mouse and the keys cannot reach such a widget; a command
// that arrives by another way (a screen reader's press, voice control, switch access) is refused
// then as well. The modal window opened last, and every window that stands on it, is never blocked,
// though modal windows opened before it are still open beneath: a box over a modal list takes its
// own presses, while the list and the window beneath it refuse theirs. A menu or a list's popup
// counts as the window it was opened from.
bool blockedByModalWindow(const QWidget* widget);
