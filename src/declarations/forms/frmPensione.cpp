#include "declarations/forms/FreeTextForm.h"
#include "declarations/index/ImportedInput.h"
#include "declarations/template/DeclarationForms.h"

// Pensioner status and pension category: the typed text follows "di essere" on the page; the blank
// model marks it "²" and explains it in a footnote.
DeclarationDescription frmPensione()
{
    DeclarationDescription form = freeTextDeclaration({
        .title = QStringLiteral("Dichiarazione sostitutiva della certificazione dello stato di pensionato e della "
                                "categoria di pensione"),
        .titleBox = { 480, 60, 6135, 615 },
        .titleLines
        = { { QStringLiteral("Dichiarazione sostitutiva della certificazione dello stato di pensionato"), 4 },
            { QStringLiteral("e della categoria di pensione"), 24 } },
        .layout = { .birthTop = 1800, .residenceTop = 2400, .addressTop = 3000 },
        .headingTop = 4140,
        .hint = QStringLiteral("(indicare lo stato di pensionato e la categoria di pensione)."),
        .bodyBox = { 1200, 4560, 6555, 765 },
        .filledSignatureGap = 7,
        .blankFacts = marginLines({ QStringLiteral("di essere² ") + dots(125), dots(141) + QStringLiteral(" .") }),
        .blankSignatureGap = 5,
        .blankFootnote = { QStringLiteral("² Indicare lo stato di pensionato e la categoria di pensione.") },
    });
    // "di essere" in front of the box; the pages write the words themselves.
    form.sheet << sheet::fact(QStringLiteral("di essere"), 4680);
    form.sheet.last().twips = { 240, 4680, 900, 195 };
    form.page.facts = { { QStringLiteral("di essere {%1}").arg(ImportedInput::txtCodFisc), 0, 0, 1, true } };
    return form;
}
