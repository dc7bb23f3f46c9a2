#pragma once

#include "declarations/forms/FixedFactForm.h"

#include <QRect>
#include <QString>

// What tells apart the declarations whose declared fact is a fixed sentence followed by one line
// typed beside it in txtCodFisc (frmIva, frmFiscale, frmCitizen): the input on the sheet with its
// dashed guide, in the tab order before the place of signing, required and emptied by "Vuota" after
// the common inputs; on the blank model the sentence and a line of spaced underscores to write on.
struct TypedLineForm {
    FixedFactForm fixed; // the sentence is fixed.fact, on the sheet at fixed.factBox
    QRect inputBox; // txtCodFisc, twips on the sheet
    QString blankMark; // after the sentence on the blank model ("²", or none)
    int guideDashes = 0; // the dashes of the guide under the input
};

DeclarationDescription typedLineDeclaration(const TypedLineForm& form);

// The declarations of a number (frmIva, frmFiscale): the 14-point title at tab 2, the sentence,
// and the number under it at 18 points from tab 25, printed exactly as typed.
DeclarationDescription numberDeclaration(const QString& title, const QString& statement);
