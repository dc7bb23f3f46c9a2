#pragma once

#include <QString>

class Printer;

// Takes the first word off a line: blanks (only U+0020) around the line are dropped, the word is
// what stands before the first blank, and the line keeps what follows it, again without blanks
// around it. Runs of blanks between words thus vanish. The word is empty only when the line held
// nothing but blanks.
QString PopFirstWord(QString& line);

// Prints a text as a word-wrapped paragraph from the printer's current line on. Every line feed
// starts a new printed line (a carriage return just before it is dropped, and a final line end adds
// no empty line); within each piece the words fill the line greedily from 600 twips right of the
// left offset up to 900 twips short of the page width. A word wider than the line stands alone on
// its own line. Every piece and every word is printed, however long the text.
//
// The caller sets the wrapped set-up (left offset 0, the paragraph's font size)
// before the call and restores the fixed-lines set-up after it.
void PrintWrappedParagraph(Printer& printer, const QString& text);
