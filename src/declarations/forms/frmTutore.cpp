/*
 * Builds the legal-representation declaration from the shared free-text form: a hint, a body name,
 * the blank model's mark "²" with its one-line footnote and three dotted lines. It then sets the
 * close button's position, its caption's position and the sex options on the finished description.
 */
#include "declarations/forms/FreeTextForm.h"
#include "declarations/template/DeclarationForms.h"

// Legal representation: the blank model marks its heading "DICHIARA²" and explains it in a
// footnote.
DeclarationDescription frmTutore()
{
    FreeTextForm text = oneLineTitleForm(QStringLiteral("DICHIARAZIONE SOSTITUTIVA DI CERTIFICAZIONE"), 7);
    text.hint = QStringLiteral("di essere... (indicare la qualità di legale rappresentante di persone fisiche o "
                               "giuridiche, di tutore, di curatore e simili).");
    text.bodyName = QStringLiteral("qualità di legale rappresentante, tutore o curatore");
    text.blankMark = QStringLiteral("²");
    text.blankFacts = dottedFactLines(3);
    text.blankFootnote = { QStringLiteral("² Indicare la qualità di legale rappresentante di persone fisiche o "
                                          "giuridiche, di tutore, di curatore e simili.") };
    // The result is kept as a value so the assignments below replace whatever freeTextDeclaration
    // put in these fields.
    DeclarationDescription form = freeTextDeclaration(text);
    form.closePosition = { 8400, 5490 };
    form.closeCaptionPosition = { 8400, 5985 };
    // Assigning the list leaves exactly one option group, the "nato a"/"nata a" pair placed at
    // (7080, 60).
    form.optionGroups = { sexOptions(QStringLiteral("nato a"), QStringLiteral("nata a"), { 7080, 60 }) };
    return form;
}
