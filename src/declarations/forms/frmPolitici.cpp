#include "declarations/forms/FixedFactForm.h"
#include "declarations/template/DeclarationForms.h"

// Political rights: the title, two lines on the sheet, prints as one line at 14 points.
DeclarationDescription frmPolitici()
{
    DeclarationDescription form = fixedFactDeclaration({
        .title = QStringLiteral("Dichiarazione sostitutiva della certificazione di godimento dei diritti politici"),
        .titleBox = { 420, 60, 6255, 615 },
        .titleTab = 5,
        .titleSize = 14,
        .fact = QStringLiteral("di godere dei diritti politici."),
        .signatureCaptionBelowLine = 60,
    });
    form.clientSize = { 9495, 6450 };
    form.closePosition = { 8400, 5520 };
    form.closeCaptionPosition = { 8370, 5985 };
    return form;
}
