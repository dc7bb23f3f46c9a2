#include "declarations/index/ImportedInput.h"
#include "declarations/notoriety/NotorietyForm.h"
#include "declarations/notoriety/NotorietyPage.h"
#include "declarations/template/DeclarationForms.h"

// The generic declaration: what the declarant declares is typed freely, each typed line printed as
// a paragraph of its own; the blank model gives seven dotted lines for it.
DeclarationDescription frmNotorio()
{
    return notorietyDeclaration({
        .banner = QStringLiteral("titolo-notorio.svg"),
        .body = { sheet::freeText({}, { 240, 4380, 7515, 945 }, QStringLiteral("contenuto della dichiarazione")) },
        .facts = { { QStringLiteral("{%1}").arg(ImportedInput::txtCodFisc), 0, 0, 1, true } },
        .blankFacts = dottedBodyLines(7),
    });
}
