#include "declarations/forms/DeclarationForms.h"
#include "declarations/forms/FreeTextForm.h"

// The generic declaration: the declarant writes the whole fact, so the box opens empty and the
// blank model offers five lines with no mark and no footnote. The title takes one line, which lets
// the identity stand higher and the box grow.
DeclarationDescription frmGenerica()
{
    return freeTextDeclaration({
        .name = QStringLiteral("frmGenerica"),
        .title = QStringLiteral("DICHIARAZIONE SOSTITUTIVA DI CERTIFICAZIONE"),
        .titleBox = { 420, 60, 6255, 285 },
        .titleLines = { { QStringLiteral("DICHIARAZIONE SOSTITUTIVA DI CERTIFICAZIONE"), 7 } },
        .legalBasisTop = 360,
        .legalBasisRuleTop = 960,
        .layout = { .nameTop = 1080, .birthTop = 1680, .residenceTop = 2280, .addressTop = 2880, .provinceWidth = 615 },
        .sanctionsTop = 3540,
        .headingTop = 4020,
        .bodyBox = { 240, 4380, 7515, 945 },
        .blankFacts = dottedFactLines(5),
        .blankSignatureGap = 2,
    });
}
