#include "declarations/forms/FreeTextForm.h"
#include "declarations/template/DeclarationForms.h"

// Qualifications and studies: the box opens with "di possedere..." and what to write after it; the
// archive import writes the person's education there. The blank model marks its heading
// "DICHIARA²" and explains it in a footnote of two lines.
DeclarationDescription frmStudio()
{
    FreeTextForm text = oneLineTitleForm(QStringLiteral("DICHIARAZIONE SOSTITUTIVA DI CERTIFICAZIONE"), 7);
    text.hint = QStringLiteral(
        "di possedere... (indicare il titolo di studio o la qualifica professionale posseduta; gli esami sostenuti; "
        "il titolo di specializzazione, di abilitazione, di formazione, di aggiornamento e di qualificazione "
        "tecnica).");
    text.bodyName = QStringLiteral("titolo di studio o qualifica professionale");
    text.blankMark = QStringLiteral("²");
    text.blankFacts = dottedFactLines(3);
    text.blankFootnote = {
        QStringLiteral("² Indicare il titolo di studio o la qualifica professionale posseduta; gli esami sostenuti; il "
                       "titolo di specializzazione, di abilitazione,"),
        QStringLiteral("  di formazione, di aggiornamento e di qualificazione tecnica."),
    };
    return freeTextDeclaration(text);
}
