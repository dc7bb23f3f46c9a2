#include "declarations/forms/FixedWording.h"
#include "declarations/forms/FreeTextForm.h"
#include "declarations/index/ImportedInput.h"
#include "declarations/template/DeclarationForms.h"
#include "declarations/template/SheetRows.h"

// The position as to military obligations: a man's declaration, with no sex choice. The position is
// picked from the list or typed freely, and the record picker fills it from the archived person.
DeclarationDescription frmLeva()
{
    using namespace sheet;
    const QString declared
        = QStringLiteral("di trovarsi, agli effetti degli obblighi militari, nella seguente posizione:");
    DeclarationDescription form;
    form.addOwnInputs({ ImportedInput::txtCodFisc });

    form.sheet = { title(QStringLiteral("Dichiarazione sostitutiva della certificazione di posizione agli effetti "
                                        "degli obblighi militari"),
        QRect(240, 60, 7575, 615)) };
    form.sheet += legalBasis(600);
    form.sheet += identityBlock({ .birthTop = 1800, .residenceTop = 2400, .addressTop = 3000 });
    form.sheet << sanctions(3600) << heading(4050) << fact(declared, 4380)
               << choiceList(ImportedInput::txtCodFisc,
                      {
                          QStringLiteral("obblighi di leva assolti senza demerito."),
                          QStringLiteral("obblighi di leva rinviati per motivi di studio."),
                          QStringLiteral("esentato dagli obblighi di leva."),
                          QStringLiteral("dispensato dagli obblighi di leva."),
                          QStringLiteral("riformato dagli obblighi di leva."),
                          QStringLiteral("arruolato in attesa di chiamata."),
                          QStringLiteral("congedato per fine ferma."),
                      },
                      QRect(240, 4680, 7575, 345));
    form.closePosition = { 8415, 5490 };
    form.sheet += signing();

    DeclarationPage& page = form.page;
    page.titleSize = 14;
    page.titleLines = {
        { QStringLiteral("Dichiarazione sostitutiva della certificazione di posizione"), 15 },
        { QStringLiteral("agli effetti degli obblighi militari"), 27 },
    };
    page.identity = IdentityFull;
    // The position prints as it stands in the list, on a line of its own.
    page.facts = marginLines({ declared, QStringLiteral("{%1}").arg(ImportedInput::txtCodFisc) });
    page.filledSignatureGap = 8;
    page.blankFacts = marginLines({ declared }) + dottedFactLines(1);
    page.blankSignatureGap = 6;
    useFixedWording(form, QStringLiteral("Il sottoscritto"), QStringLiteral("nato a"));
    return form;
}
