/*
 * Builds the contribution-obligations declaration on the free-text form, with identity columns of
 * its own and a narrow heading. The panel, close position and closed-door size are then set on the
 * finished description.
 */
#include "declarations/forms/FreeTextForm.h"
#include "declarations/template/DeclarationForms.h"

// Contribution obligations: the blank model marks its first dotted line "di aver assolto²" and
// explains it in a footnote.
DeclarationDescription frmAssolvo()
{
    // The heading at 3405, 1245 wide, keeps the default heading's centre: 3405 + 1245/2 = 4027.5,
    // as does 120 + 7815/2. The "²" mark sits inside the first dotted line rather than after
    // "DICHIARA", so blankMark stays empty. The second line matches the closing line of
    // dottedFactLines.
    DeclarationDescription form = freeTextDeclaration({
        .title = QStringLiteral(
            "Dichiarazione sostitutiva della certificazione di assolvimento di specifici obblighi contributivi"),
        .titleBox = { 480, 60, 6135, 615 },
        .titleLines = { { QStringLiteral("Dichiarazione sostitutiva della certificazione di assolvimento"), 8 },
            { QStringLiteral("di specifici obblighi contributivi"), 22 } },
        .layout = { .birthTop = 1800,
            .residenceTop = 2400,
            .addressTop = 3000,
            .placeOfBirthX = 1140,
            .placeOfBirthWidth = 3435,
            .provinceWidth = 600,
            .provinceCommaX = 5670,
            .capCaptionX = 5940,
            .capX = 6435,
            .capCommaX = 7470,
            .numberCaptionX = 5580 },
        .headingX = 3405,
        .headingWidth = 1245,
        .hint = QStringLiteral("di aver assolto...(dichiarare l'assolvimento di specifici obblighi contributivi con "
                               "l'indicazione dell'ammontare corrisposto)."),
        .bodyName = QStringLiteral("obblighi contributivi assolti"),
        .blankFacts
        = marginLines({ QStringLiteral("di aver assolto² ") + dots(118), dots(141) + QStringLiteral(" .") }),
        .blankFootnote = { QStringLiteral("² Dichiarare l'assolvimento di specifici obblighi contributivi con "
                                          "l'indicazione dell'ammontare corrisposto.") },
    });
    // Set after the call because FreeTextForm has no fields for the panel or the close control.
    form.panelSize = { 9255, 6330 };
    form.closePosition = { 8400, 5520 };
    form.closedDoorSize = 480;
    return form;
}
