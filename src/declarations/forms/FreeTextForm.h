#pragma once

#include "declarations/template/DeclarationDescription.h"
#include "declarations/template/SheetRows.h"

#include <QRect>
#include <QString>
#include <QStringList>

// What tells apart the declarations whose declared fact is typed freely in the multi-line box
// txtCodFisc (frmAssolvo, frmTutore, frmRegistri, ...): the declarant named in full, the box under
// "DICHIARA" holding its hint until the user replaces it, and the box's text printed as a wrapped
// paragraph, each typed line a paragraph of its own. The blank model offers dotted lines instead
// and may explain them in a second footnote.
struct FreeTextForm {
    QString title; // lblTitolo
    QRect titleBox; // twips on the sheet
    PageLines titleLines; // the printed title, bold, one or two lines at their tab columns
    double titleSize = 16;
    int legalBasisTop = 600;
    int legalBasisRuleTop = 1080;
    // The identity rows that most free-text sheets have: close enough together for the sanctions,
    // "DICHIARA" and the box to fit under them.
    static sheet::IdentityBlockLayout identityRows(int provinceWidth = 675);
    sheet::IdentityBlockLayout layout = identityRows();
    int sanctionsTop = 3660;
    int headingTop = 4200;
    int headingX = 120; // Label13 "DICHIARA"
    int headingWidth = 7815;
    // Label14, a fixed line between "DICHIARA" and the box, printed before the typed text too
    // (empty: none).
    QString introduction;
    QRect introductionBox;
    QString hint; // the box's text when the window opens (empty: none)
    QRect bodyBox { 240, 4620, 7515, 705 };
    QString bodyName; // what a screen reader calls the box: what is written in it (empty: its caption)
    int filledSignatureGap = 6;

    QString blankMark; // after "DICHIARA" on the blank model ("²", or none)
    PageLines blankFacts; // the dotted lines to write on
    int blankSignatureGap = 4;
    QStringList blankFootnote; // the second footnote's lines (empty: none)
};

// The places of a sheet whose title takes one line: the legal basis, the identity rows, the
// sanctions and "DICHIARA" stand higher, and the box grows into the room they leave. The
// horizontal places of the identity are kept.
FreeTextForm withOneLineTitle(FreeTextForm form);

// The free-text sheet whose title takes one line, printed at titleTab on both pages: the rows under
// the title stand higher to give the box 945 twips of height.
FreeTextForm oneLineTitleForm(const QString& title, int titleTab);

// The dotted lines most free-text models offer: count lines of 143 full stops, the last of
// 141 full stops, a blank and a full stop; each followed by one empty line.
PageLines dottedFactLines(int count);

DeclarationDescription freeTextDeclaration(const FreeTextForm& form);
