#pragma once

class QPlainTextEdit;
class QTextEdit;
class QWidget;

// A text the program shows only to be read (a chapter or topic of the regulation, the help) is read
// by keys as a typed text is: a caret that the arrows, Ctrl+arrows, Home, End and the page keys move,
// and that a screen reader follows line by line and word by word; the focus frame shows while it has
// the focus. It stays read-only: nothing typed, pasted or cut changes it, and the mouse selects in it
// as before.
void readByKeys(QPlainTextEdit* text);
void readByKeys(QTextEdit* text);

// Whether a text box (a line box, an editable list or its text, a multi-line box, a text such as the
// help's page) is only read: then nothing changes it by any road, a screen reader's editing included
// (the program's interface for it offers none, and enteredByScreenReader refuses what comes anyway).
// That holds for every such text the program or Qt shows, read-only as Qt's box says. A widget that
// is no text box is none.
bool onlyRead(const QWidget* box);
