#pragma once

class QApplication;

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
