#include "declarations/forms/DeclarationForms.h"
#include "declarations/template/SheetRows.h"

// Political rights: a fixed declared fact; the title, two lines on the sheet, prints as one line at
// 14 points.
DeclarationDescription frmPolitici()
{
    using namespace sheet;
    const QString title
        = QStringLiteral("Dichiarazione sostitutiva della certificazione di godimento dei diritti politici");
    const QString fact = QStringLiteral("di godere dei diritti politici.");

    DeclarationDescription form;
    form.name = QStringLiteral("frmPolitici");
    form.closePosition = { 8400, 5520 };
    form.closeCaptionPosition = { 8370, 5985 };

    form.sheet = { sheet::title(title, QRect(420, 60, 6255, 615)) };
    form.sheet += legalBasis(600);
    form.sheet += identityBlock(IdentityBlockLayout {});
    form.sheet << sanctions(3960) << heading(4500) << sheet::fact(fact, 4980);
    form.sheet += signing();

    form.page.titleLines = { { title, 5 } };
    form.page.titleSize = 14;
    form.page.identity = IdentityFull;
    form.page.facts = { { fact } };
    form.page.blankFactLines = { fact };
    return form;
}
