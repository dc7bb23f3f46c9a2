#pragma once

class QPlainTextEdit;
class QTextEdit;
class QWidget;

// A text the program shows only to be read (a chapter or topic of the regulation, the help) is read
// by keys as a typed text is: a caret that the arrows, Ctrl+arrows, Home, End and the page keys move,
// and that a screen reader follows line by line and word by word; the focus frame shows while it has
// the focus. It stays read-only (onlyRead, windowing/InputText.h): nothing typed, pasted or cut
// changes it, and the mouse selects in it as before.
void readByKeys(QPlainTextEdit* text);
void readByKeys(QTextEdit* text);
