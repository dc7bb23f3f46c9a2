#pragma once

#include "declarations/forms/FreeTextForm.h"

// What tells apart the declarations of enrolment (frmAlbo, frmAssocia): under "DICHIARA" the
// sentence "di essere iscritto/a" and where, worded after the declarant's sex, then the registers or
// associations typed one a line with their dates. The sanctions sentence and the box reset the
// command bar as the sheet does.
struct EnrolmentForm {
    QString title; // lblTitolo
    PageLines titleLines; // the printed title, two lines at their tab columns
    QString enrolledIn; // what follows "di essere iscritto/a"
    QString hint; // the box's text when the window opens
};

DeclarationDescription enrolmentDeclaration(const EnrolmentForm& form);
