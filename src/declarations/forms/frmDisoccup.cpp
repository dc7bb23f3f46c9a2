/*
 * Declares unemployment on the default free-text layout, with its title on one line at tab 1. The
 * hint and the blank footnote carry the same instruction. The blank model marks "DICHIARA" with
 * "²" above two dotted lines.
 */
#include "declarations/forms/FreeTextForm.h"
#include "declarations/template/DeclarationForms.h"

// Unemployment: the box opens on the instruction that the blank model's footnote gives too.
DeclarationDescription frmDisoccup()
{
    // identityRows(615) keeps the usual tops of 1800, 2400 and 3000, narrowing only the province
    // from its default of 675 twips.
    return freeTextDeclaration({
        .title = QStringLiteral("Dichiarazione sostitutiva della certificazione dello stato di disoccupazione"),
        .titleBox = { 240, 60, 6630, 615 },
        .titleLines
        = { { QStringLiteral("Dichiarazione sostitutiva della certificazione dello stato di disoccupazione"), 1 } },
        .layout = FreeTextForm::identityRows(615),
        .hint = QStringLiteral("(indicare lo stato di disoccupazione con eventuale riferimento ai dati di iscrizione "
                               "presso il proprio ufficio di collocamento)."),
        .bodyName = QStringLiteral("stato di disoccupazione"),
        .blankMark = QStringLiteral("²"),
        .blankFacts = dottedFactLines(2),
        .blankFootnote = { QStringLiteral("² Indicare lo stato di disoccupazione con eventuale riferimento ai dati di "
                                          "iscrizione presso il proprio ufficio di collocamento.") },
    });
}
