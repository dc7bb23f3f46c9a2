#pragma once

#include <QKeyEvent>
#include <QWidget>

#include <functional>

class QApplication;
class QComboBox;

// The character code a key press makes, as the windows' key rules count them: Ctrl+letter 1 to
// 26, Backspace 8, Enter 13, Escape 27, a character its Windows-1252 code (a character outside
// Windows-1252 gives 256 and up, its Unicode value). 0 for keys that make no character (arrows,
// Delete, Home, End, function keys).
int keyCodeOf(const QKeyEvent& event);

// The code a character has for the key rules, as the key that types it: its Windows-1252 code, or
// 256 and up (its Unicode value) outside Windows-1252.
int characterCode(QChar c);

// A key rule of an input: gets the code of each key press and returns the code to let through
// (the same one), another character to insert instead, or 0 to drop the key. A key that pastes
// (Ctrl+V) is no character typed and never reaches the rule: it pastes as Shift+Insert and the
// box's menu do, under the box's paste checks (guardPastes, onPaste) and its input guard.
using KeyRule = std::function<int(int code)>;
void onKeyPress(QWidget* input, KeyRule rule);

// Whether a text that comes in whole (pasted, dropped, put in by a screen reader) passes the box's key
// rules as its characters would pass them typed one by one: a character whose key a rule drops refuses
// the whole text, the rule having said why as it does for the key (its message once, at the first such
// character). A character a rule types as another (a capital for a small letter) goes in as it is:
// the rules judge what comes in whole, they do not rewrite it. True at once for a box without key
// rules, whose text is not walked.
bool typedByKeyRules(QWidget* input, const QString& text);

// Enter moves the focus to the next control of the tab order once the key has been handled; the
// Enter itself is not consumed.
void enterMovesOn(QWidget* input);

// A key held down presses once, and only in the window it went down in. A key's repeats and its
// release reach only the window that took its press: a window that opened meanwhile (a message box,
// a modal list or picker, the window a door or a command opened) takes only the keys pressed while it
// shows, and a repeat goes on marked as one, so that no command or list takes it for a new press.
// X repeats a held key as a release and a press of one time, which Qt marks as a repeat only now
// and then, so X's own key events tell the repeats apart. A command that acts at a key's release (a
// picture button's press by Space or Enter) therefore runs once while the key is still held: at its
// first repeat, whose release X sends and Qt hands on unmarked, not when the key comes up; only where
// Qt marked that release as a repeat does the command wait for the key to come up. Installed once on
// the application, before any window.
void keepHeldKeysWhereTheyWentDown(QApplication& application);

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
