#include "declarations/forms/FreeTextForm.h"
#include "declarations/template/DeclarationForms.h"

// Income or economic situation: a fixed line introduces the typed text on the sheet and on both
// pages; the blank model has no mark and no second footnote.
DeclarationDescription frmReddito()
{
    const QString introduction = QStringLiteral("di essere nella seguente posizione reddituale o economica:");
    return freeTextDeclaration({
        .title
        = QStringLiteral("Dichiarazione sostitutiva della certificazione della posizione reddituale o economica"),
        .titleBox = { 480, 60, 6135, 540 },
        .titleLines = { { QStringLiteral("Dichiarazione sostitutiva della certificazione"), 15 },
            { QStringLiteral("della posizione reddituale o economica"), 18 } },
        .layout = { .birthTop = 1800, .residenceTop = 2400, .addressTop = 3000 },
        .headingTop = 4140,
        .introduction = introduction,
        .introductionBox = { 240, 4440, 5040, 195 },
        .hint = QStringLiteral("(indicare l'importo annuale percepito)."),
        .bodyBox = { 225, 4680, 7515, 645 },
        .blankFacts = marginLines({ introduction }) + dottedFactLines(2),
        .blankSignatureGap = 5,
    });
}
