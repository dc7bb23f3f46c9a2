#pragma once

class QAction;
class QString;

// What a screen reader is told about the program's controls comes from Qt's accessible interfaces,
// which go wrong in the places below; the program answers there with interfaces of its own:
// - a choice list is named after its caption (its accessible name, else the caption that is its
//   buddy) and keeps its chosen or typed text as its value: on Linux Qt's own interface gives the
//   text as the name too, so that once a value is chosen two lists both say "10". A list that
//   cannot be typed into also shows its chosen item as its text, which is where a screen reader
//   reads the value of such a list (the value itself does not reach it on Linux);
// - a menu item given a spoken name says that name, where its text draws more than the name;
// - a press of a button, a menu item or a choice list is answered before its command runs: a
//   command that opens a box and waits for the user would otherwise leave the screen reader waiting
//   for the answer until the box is closed;
// - a press reaches a window that waits on a message box or a modal list, where a click cannot, and
//   a toggle of an option only moves its mark without running what a click runs: the program's
//   buttons, menu items and lists refuse a press while their window is blocked, and a toggle clicks;
// - a text box asked for a word, a sentence or a character at the end of its text (where the caret
//   stands after typing) loops for good, a multi-line box answers the stretch at an offset where the
//   one before or after it is asked for, and a line box tells its text as runs of attributes that
//   hold no character, which a screen reader reads one character short ("ROSS" for ROSSI): every
//   text box (line boxes, the text boxes of lists, multi-line boxes, the help's page) and the text
//   of a list that cannot be typed into answer those queries from one cut of texts
//   (windowing/TextBoundaries.h), and tell a text without attributes as one run; all else the boxes
//   tell is Qt's own;
// - a screen reader's editing of a text box (its insertion, its paste, its text contents, the box's
//   value) takes any character and any length: it goes in only as the box's rules allow a paste
//   (enteredByScreenReader, windowing/PasteGuard.h).
// Any number of calls: the interfaces are installed once, by one factory, asked before Qt's own.
//
// One more factory answers beside this one: announce (windowing/Announce.h) installs its own with the
// first words it tells, for the objects that carry them (a status line and the words in it), which
// have no widget and no interface of Qt's.
void installAccessibleInterfaces();

// Gives a menu item the name a screen reader says, where its text carries a key drawn in with blanks
// ("Guida di in linea", then blanks and "F1"): the words after the name are said as its key.
void setSpokenName(QAction* action, const QString& name);
