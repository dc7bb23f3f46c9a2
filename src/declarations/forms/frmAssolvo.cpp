#include "declarations/forms/DeclarationForms.h"
#include "declarations/template/SheetRows.h"

// Contribution obligations: the declared fact is the free text txtCodFisc, printed as a wrapped
// paragraph; the blank model explains its dotted lines in a footnote "²".
DeclarationDescription frmAssolvo()
{
    using namespace sheet;
    DeclarationDescription form;
    form.name = QStringLiteral("frmAssolvo");
    form.panelSize = { 9255, 6330 };
    form.closePosition = { 8400, 5520 };
    form.closedDoorSize = 480;
    form.addOwnInputs({ QStringLiteral("txtCodFisc") });

    const IdentityBlockLayout layout { .birthTop = 1800,
        .residenceTop = 2400,
        .addressTop = 3000,
        .placeOfBirthX = 1140,
        .placeOfBirthWidth = 3435,
        .provinceWidth = 600,
        .provinceCommaX = 5670,
        .capCaptionX = 5940,
        .capX = 6435,
        .capCommaX = 7470,
        .numberCaptionX = 5580 };
    form.sheet = { title(QStringLiteral("Dichiarazione sostitutiva della certificazione di assolvimento di specifici "
                                        "obblighi contributivi"),
        QRect(480, 60, 6135, 615)) };
    form.sheet += legalBasis(600);
    form.sheet += identityBlock(layout);
    form.sheet << sanctions(3660) << heading(4200, 3405, 1245)
               << freeText(QStringLiteral("di aver assolto...(dichiarare l'assolvimento di specifici obblighi "
                                          "contributivi con l'indicazione dell'ammontare corrisposto)."),
                      QRect(240, 4620, 7515, 705));
    form.sheet += signing();

    DeclarationPage& page = form.page;
    page.titleLines = {
        { QStringLiteral("Dichiarazione sostitutiva della certificazione di assolvimento"), 8 },
        { QStringLiteral("di specifici obblighi contributivi"), 22 },
    };
    page.identity = IdentityFull;
    page.facts = { { QStringLiteral("{txtCodFisc}"), true } };
    page.filledSignatureGap = 6;
    page.blankFactLines = { QStringLiteral("di aver assolto² ") + dots(118), dots(141) + QStringLiteral(" .") };
    page.blankSignatureGap = 4;
    page.blankExtraFootnoteLines = { QStringLiteral("² Dichiarare l'assolvimento di specifici obblighi contributivi "
                                                    "con l'indicazione dell'ammontare corrisposto.") };
    return form;
}
