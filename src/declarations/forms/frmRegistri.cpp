#include "declarations/forms/FreeTextForm.h"
#include "declarations/template/DeclarationForms.h"

// Data held in the civil-status registers: the declarant writes them in the box; the blank model
// marks its heading "DICHIARA²" and says in a footnote what to write.
DeclarationDescription frmRegistri()
{
    return freeTextDeclaration({
        .title = QStringLiteral(
            "Dichiarazione sostitutiva della certificazione di dati contenuti nei registri dello stato civile"),
        .titleBox = { 480, 60, 6135, 615 },
        .titleLines = { { QStringLiteral("Dichiarazione sostitutiva della certificazione di dati"), 12 },
            { QStringLiteral("contenuti nei registri dello stato civile"), 19 } },
        .hint = QStringLiteral(
            "(indicare i dati contenuti nei registri dello stato civile di cui si è a diretta conoscenza)."),
        .bodyName = QStringLiteral("dati dei registri dello stato civile"),
        .blankMark = QStringLiteral("²"),
        .blankFacts = dottedFactLines(2),
        .blankSignatureGap = 5,
        .blankFootnote = { QStringLiteral(
            "² Indicare i dati contenuti nei registri dello stato civile di cui si è a diretta conoscenza.") },
    });
}
