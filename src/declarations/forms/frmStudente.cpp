#include "declarations/forms/FreeTextForm.h"
#include "declarations/template/DeclarationForms.h"

// Student status: the box opens with the declaration's own words, "di essere studente/ssa", and
// what to write after them. On the blank model the mark "²" stands on those words, not on
// "DICHIARA".
DeclarationDescription frmStudente()
{
    FreeTextForm text
        = oneLineTitleForm(QStringLiteral("Dichiarazione sostitutiva della certificazione dello stato di studente"), 4);
    text.titleBox = { 240, 60, 6735, 300 };
    text.hint
        = QStringLiteral("di essere studente/ssa (indicare l'anno scolastico o accademico, l'anno di iscrizione e "
                         "la scuola, istituto o facoltà).");
    text.bodyName = QStringLiteral("stato di studente");
    text.blankFacts
        = marginLines({ QStringLiteral("di essere studente/ssa² ") + dots(106), dots(141) + QStringLiteral(" .") });
    text.blankFootnote = { QStringLiteral(
        "² Indicare l'anno scolastico o accademico, l'anno di iscrizione e la scuola, istituto o facoltà.") };
    return freeTextDeclaration(text);
}
