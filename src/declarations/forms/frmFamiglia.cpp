#include "declarations/forms/FreeTextForm.h"
#include "declarations/template/DeclarationForms.h"

// Family status: the box opens with a list to complete, one member a line; the blank model offers
// six numbered members to write by hand, its heading marked "²" and explained in a footnote.
DeclarationDescription frmFamiglia()
{
    QStringList members { QStringLiteral("1. Il dichiarante;") };
    for (int member = 2; member <= 6; ++member) {
        members << QString::number(member) + QStringLiteral(". ") + dots(141)
                << (member < 6 ? dots(145) : dots(143) + QStringLiteral(" ."));
    }
    PageLines blankFacts { { QStringLiteral("\r\nche la famiglia convivente è così composta²:"), 0, 0, 1 } };
    blankFacts += marginLines(members, 0);
    blankFacts.last().gap = 1;

    const QString title = QStringLiteral("Dichiarazione sostitutiva della certificazione dello stato di famiglia");
    DeclarationDescription form = freeTextDeclaration({
        .title = title,
        .titleBox = { 420, 120, 6285, 285 },
        .titleLines = { { title, 4 } },
        .legalBasisTop = 480,
        .layout = { .birthTop = 1800, .residenceTop = 2400, .addressTop = 3000 },
        .headingTop = 4140,
        .introduction = QStringLiteral("che la famiglia convivente è così composta:"),
        .introductionBox = { 240, 4440, 7140, 195 },
        .hint = QStringLiteral("1. Il dichiarante;\n2. (cognome e nome), (luogo e data di nascita), (rapporto di "
                               "parentela);\n3. (come sopra); ecc."),
        .bodyBox = { 240, 4680, 7515, 645 },
        .filledSignatureGap = 4,
        .blankFacts = blankFacts,
        .blankSignatureGap = 1,
        .blankFootnote = { QStringLiteral("² Indicare, per ogni membro della famiglia, cognome e nome, luogo e data "
                                          "di nascita, rapporto di parentela.") },
    });
    DeclarationPage& page = form.page;
    // The blank heading stands alone: the list's own heading follows after an empty line.
    page.blankHeadingGap = 0;
    page.blankConsent = consentLines(QStringLiteral("Il/La sottoscritto/a"), 1, 1);
    page.blankPlaceAndDateGap = 2;
    return form;
}
