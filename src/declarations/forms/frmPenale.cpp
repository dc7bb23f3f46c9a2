/*
 * Builds the no-convictions declaration through the fixed-fact template. The template receives the
 * title box, the fact sentence, the CAP caption, field and comma columns, and the signature
 * caption offset. The result then gets a fixed client size.
 */
#include "declarations/forms/FixedFactForm.h"
#include "declarations/template/DeclarationForms.h"

// No criminal convictions: the long title prints at 14 points from tab 2.
DeclarationDescription frmPenale()
{
    DeclarationDescription form = fixedFactDeclaration({
        .title = QStringLiteral("Dichiarazione sostitutiva della certificazione di non aver riportato condanne penali"),
        .titleBox = { 180, 60, 6735, 615 },
        .titleTab = 2,
        .titleSize = 14,
        .fact = QStringLiteral("di non aver riportato condanne penali."),
        .layout = { .capCaptionX = 6060, .capX = 6540, .capCommaX = 7560 },
        .signatureCaptionBelowLine = 60,
    });
    form.clientSize = { 9495, 6450 };
    return form;
}
