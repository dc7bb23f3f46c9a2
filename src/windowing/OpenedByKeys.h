#pragma once

class QListWidget;

// A window, or a list, that the keyboard opens shows where the focus is at once, where one the mouse
// opens keeps its look: the keyboard's user sees no pointer and has only the focus to go by.

// Starts following the user's presses; any number of calls. The window slots (Windows) start it.
void followPresses();

// Whether what opens now is opened by the keyboard: the press being answered is a key (pressed or
// released, a shortcut among them) or a screen reader's press, not a button of the mouse or a touch.
// A press is answered until the program goes back to its waiting events; what opens later, or without
// a press, is not opened by the keyboard.
bool openedByKeys();

// Tells that a screen reader's press is being answered (see runAfterThePress): its user works by
// keys.
void answeringScreenReaderPress();

// A list opened by the keyboard with the focus of its window shows its current entry at once: where
// no entry is current, its first becomes current and selected, as an arrow key would make it, and a
// screen reader that follows the focus says it. A list opened by the mouse, a list without the
// focus, an empty list, or one with a current entry, stays as it is.
void showCurrentEntry(QListWidget* list);
