#include "declarations/forms/FreeTextForm.h"
#include "declarations/template/DeclarationForms.h"

// Living at another person's charge: the box opens on a sentence whose brackets the declarant
// replaces with that person's name and address.
DeclarationDescription frmCarico()
{
    return freeTextDeclaration({
        .title = QStringLiteral("Dichiarazione sostitutiva della certificazione della qualità di vivenza a carico"),
        .titleBox = { 480, 60, 6135, 615 },
        .titleLines = { { QStringLiteral("Dichiarazione sostitutiva della certificazione della qualità"), 9 },
            { QStringLiteral("di vivenza a carico"), 29 } },
        .hint = QStringLiteral("di vivere a carico di (specificare le generalità e l'indirizzo della persona di cui "
                               "si è a carico)."),
        .bodyName = QStringLiteral("persona di cui si vive a carico"),
        .blankMark = QStringLiteral("²"),
        .blankFacts = dottedFactLines(2),
        .blankSignatureGap = 5,
        .blankFootnote = { QStringLiteral("² Indicare la qualità di vivenza a carico.") },
    });
}
