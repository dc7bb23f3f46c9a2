#include "declarations/forms/DeclarationForms.h"
#include "declarations/template/SheetRows.h"

// Existence in life: the template as it stands, with a fixed declared fact.
DeclarationDescription frmVita()
{
    using namespace sheet;
    const QString title = QStringLiteral("Dichiarazione sostitutiva della certificazione di esistenza in vita");
    const QString fact = QStringLiteral("la propria esistenza in vita.");

    DeclarationDescription form;
    form.name = QStringLiteral("frmVita");
    form.panelSize = { 9255, 6330 };

    IdentityBlockLayout layout;
    layout.provinceWidth = 375;
    layout.closingBracketX = 5640;
    form.sheet = { sheet::title(title, QRect(420, 120, 6285, 345)) };
    form.sheet += legalBasis(480);
    form.sheet += identityBlock(layout);
    form.sheet << sanctions(3960) << heading(4500) << sheet::fact(fact, 4980);
    form.sheet += signing();

    form.page.titleLines = { { title, 6 } };
    form.page.identity = IdentityFull;
    form.page.facts = { { fact } };
    form.page.blankFactLines = { fact };
    return form;
}
