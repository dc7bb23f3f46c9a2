#pragma once

#include "declarations/template/DeclarationDescription.h"
#include "declarations/template/SheetRows.h"

#include <QRect>
#include <QString>

// What tells apart the declarations whose declared fact is one fixed sentence (frmVita,
// frmPolitici, frmPenale): the declarant named in full on the sheet and in the filled paragraph,
// the sentence under "DICHIARA" on the sheet and on both pages.
struct FixedFactForm {
    QString title; // on the sheet, and on both pages as one line
    QRect titleBox; // lblTitolo, twips on the sheet
    int titleTab = 1; // the printed title's tab column
    double titleSize = 16;
    QString fact;
    QRect factBox { 240, 4980, 7500, 285 }; // Label14, twips on the sheet
    int legalBasisTop = 600;
    sheet::IdentityBlockLayout layout;
    int signatureCaptionBelowLine = 45; // "(FIRMA)" under the signature line
};

DeclarationDescription fixedFactDeclaration(const FixedFactForm& form);
