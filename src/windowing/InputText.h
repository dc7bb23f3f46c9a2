#pragma once

#include <QString>

class QPlainTextEdit;
class QWidget;

// How the line breaks of a text handed to or taken from an input are written. A multi-line box
// holds LF; the archive's fields and the texts imported from it hold CR LF, converted on the way
// into the box and out of it. A one-line input takes and gives its text as it is, either way.
enum class LineBreaks { Lf, CrLf };

// Whether the input holds a text that the functions below read and write: a line box, a multi-line
// box or a list.
bool isTextInput(const QWidget* input);

// Whether a text box (a line box, an editable list or its text, a multi-line box, a text such as the
// help's page) is only read: then nothing changes it by any road, a screen reader's editing included
// (the program's interface for it offers none, and enteredByScreenReader refuses what comes anyway).
// That holds for every such text the program or Qt shows, read-only as Qt's box says. A widget that
// is no text box is none.
bool onlyRead(const QWidget* box);

// The input's text as the user sees it: a line box's text, a list's edit text (for a list that
// cannot be edited, its chosen item), a multi-line box's text exactly as typed (typedText). An
// empty text for any other control, and for none.
QString inputText(const QWidget* input, LineBreaks breaks = LineBreaks::Lf);

// Puts a text into the input as the program does: a line box's text is set (which clears its undo
// history and cuts the text to the box's maximum length), a list's edit text is set (its items and
// its chosen item stay; a list that cannot be edited keeps what it shows), a multi-line box's text
// is set. The input's signals go out as for any change: a writer whose write no rule of the window
// may see holds them.
void setInputText(QWidget* input, const QString& text, LineBreaks breaks = LineBreaks::Lf);

// Empties the input as its own Clear does: a line box can still take the clearing back with undo; a
// list's edit text is emptied while its items stay. The input's signals go out.
void clearInput(QWidget* input);

// A multi-line box's text exactly as typed, line breaks as LF. Not toPlainText(), which turns a
// no-break space into a blank: a blank separates words on a printed page, a text put back after a
// refusal would no longer be the one typed, and a field saved to the archive would change.
QString typedText(const QPlainTextEdit* plain);
