#include "declarations/forms/FixedFactForm.h"
#include "declarations/forms/FixedWording.h"
#include "declarations/template/DeclarationForms.h"

// The status of housewife: a woman's declaration, with no sex choice.
DeclarationDescription frmCasaling()
{
    DeclarationDescription form = fixedFactDeclaration({
        .title = QStringLiteral("Dichiarazione sostitutiva della certificazione dello stato di casalinga"),
        .titleBox = { 240, 60, 7575, 615 },
        .titleTab = 4,
        .fact = QStringLiteral("di essere casalinga."),
        .layout = { .surnameX = 1620,
            .surnameWidth = 2775,
            .nameX = 4740,
            .placeOfBirthX = 1020,
            .placeOfBirthWidth = 3555,
            .townX = 1500,
            .provinceX = 4980,
            .provinceWidth = 555,
            .capCaptionX = 5940,
            .capX = 6360,
            .capCommaX = 7380 },
    });
    // Four of the housewife's boxes are a little taller than the other windows'.
    sheet::setInputHeights(form.sheet,
        { { ImportedInput::txtCognome, 315 }, { ImportedInput::txtLuogoNasc, 300 }, { ImportedInput::txtNum, 300 },
            { QStringLiteral("txtOggi"), 300 } });
    form.closePosition = { 8415, 5490 };
    useFixedWording(form, QStringLiteral("La sottoscritta"), QStringLiteral("nata a"));
    return form;
}
