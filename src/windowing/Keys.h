#pragma once

#include <QWidget>

#include <functional>

class QComboBox;

// The keys of single controls and windows: Enter that moves on or opens, Escape that closes, typed
// capitals, an editable list's keys. What a box's key rules let through is KeyRules.h's.

// Enter moves the focus to the next control of the tab order once the key has been handled; the
// Enter itself is not consumed.
void enterMovesOn(QWidget* input);

// Enter (Return or the keypad's Enter) in a list, or in the type-ahead box that chooses its entry,
// runs open, the very handler a double click on the list runs, and goes no further. A held Enter
// opens once. The mouse is left alone.
void enterOpens(QWidget* control, std::function<void()> open);

// Escape closes the window as its own close command does: what the window does on closing (its
// unload) follows as after any other close. For a modal list or picker and the information windows.
void escapeCloses(QWidget* window);

// Typed letters a to z become capitals (the text of the key event is rewritten, nothing else).
void capitalsOnly(QWidget* input);

// Makes the key rules and type-ahead installed on an editable list's text see the keys typed into
// the list. The control table does this for every ComboBox it builds.
void forwardKeysToText(QComboBox* box);
