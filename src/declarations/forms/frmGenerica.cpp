#include "declarations/forms/FreeTextForm.h"
#include "declarations/template/DeclarationForms.h"

// The generic declaration: the declarant writes the whole fact, so the box opens empty and the
// blank model offers five lines with no mark and no footnote. The title takes one line, which lets
// the identity stand higher and the box grow.
DeclarationDescription frmGenerica()
{
    return freeTextDeclaration(withOneLineTitle({
        .title = QStringLiteral("DICHIARAZIONE SOSTITUTIVA DI CERTIFICAZIONE"),
        .titleBox = { 420, 60, 6255, 285 },
        .titleLines = { { QStringLiteral("DICHIARAZIONE SOSTITUTIVA DI CERTIFICAZIONE"), 7 } },
        .layout = FreeTextForm::identityRows(615),
        .bodyName = QStringLiteral("contenuto della dichiarazione"),
        .blankFacts = dottedFactLines(5),
        .blankSignatureGap = 2,
    }));
}
