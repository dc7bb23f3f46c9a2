#pragma once

#include "declarations/template/DeclarationPage.h"

class Printer;

// The two printed pages of a declaration, each one print job on the printer. Neither catches a
// failure: a PrinterError ends the page where it happens, before the end of the document, and goes
// to the print command, which reports it.

// The declaration filled in with the window's texts and captions.
void PrintFilledDeclaration(Printer& printer, const DeclarationPage& page, const FieldValues& values);

// The model to fill in by hand: a fixed page that reads nothing from the window.
void PrintBlankModel(Printer& printer, const DeclarationPage& page);

// Opens a print job: a clean start, the fixed-lines set-up and Times New Roman, before any size.
void startJob(Printer& printer);

// The fixed-lines set-up (the 600-twip left margin) and the wrapped set-up used around
// each word-wrapped paragraph.
void setFixedLines(Printer& printer);
void printWrapped(Printer& printer, const QString& text);

// Prints lines of a page in order, each in its own size or else in size, bold when it says so or
// bold is set, italic when it says so, with its patterns filled from values; a line that depends
// on a check box is left out while the box is not ticked.
void printLines(Printer& printer, const PageLines& lines, double size, const FieldValues& values, bool bold = false);
