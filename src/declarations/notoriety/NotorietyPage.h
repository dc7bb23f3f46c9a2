#pragma once

#include "declarations/template/DeclarationPage.h"

class Printer;

// What the printed pages of every declaration in lieu of the act of notoriety share: the title with
// its mark "¹" at tab 3, the legal basis in two lines, the sanctions clause ending in "false²,",
// "DICHIARA³", the three footnotes that explain the marks, the signature and place-and-date gaps,
// and the standard dotted identity with the mark "²". A window adds what it declares.
DeclarationPage notorietyPage();

// The eleven footnote lines under the short rule of every notoriety page.
PageLines notorietyFootnotes();

// count dotted lines to write a declared text on by hand, with no empty line between them: the
// last one of 141 full stops, a blank and a full stop, followed by one empty line.
PageLines dottedBodyLines(int count);

// The page reserved to the receiving office, the same for every notoriety declaration and every
// declarant: it reads nothing from the window. One print job, ended here.
void PrintOfficeSpace(Printer& printer);
