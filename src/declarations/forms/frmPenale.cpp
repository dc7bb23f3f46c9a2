#include "declarations/forms/DeclarationForms.h"
#include "declarations/template/SheetRows.h"

// No criminal convictions: a fixed declared fact; the long title prints at 14 points from tab 2.
DeclarationDescription frmPenale()
{
    using namespace sheet;
    const QString title
        = QStringLiteral("Dichiarazione sostitutiva della certificazione di non aver riportato condanne penali");
    const QString fact = QStringLiteral("di non aver riportato condanne penali.");

    DeclarationDescription form;
    form.name = QStringLiteral("frmPenale");

    IdentityBlockLayout layout;
    layout.capCaptionX = 6060;
    layout.capX = 6540;
    layout.capCommaX = 7560;
    form.sheet = { sheet::title(title, QRect(180, 60, 6735, 615)) };
    form.sheet += legalBasis(600);
    form.sheet += identityBlock(layout);
    form.sheet << sanctions(3960) << heading(4500) << sheet::fact(fact, 4980);
    form.sheet += signing();

    form.page.titleLines = { { title, 2 } };
    form.page.titleSize = 14;
    form.page.identity = IdentityFull;
    form.page.facts = { { fact } };
    form.page.blankFactLines = { fact };
    return form;
}
