#include "declarations/forms/DeclarationForms.h"
#include "declarations/forms/FreeTextForm.h"

// Legal representation: the blank model marks its heading "DICHIARA²" and explains it in a
// footnote.
DeclarationDescription frmTutore()
{
    DeclarationDescription form = freeTextDeclaration(withOneLineTitle({
        .name = QStringLiteral("frmTutore"),
        .title = QStringLiteral("DICHIARAZIONE SOSTITUTIVA DI CERTIFICAZIONE"),
        .titleBox = { 420, 60, 6255, 300 },
        .titleLines = { { QStringLiteral("DICHIARAZIONE SOSTITUTIVA DI CERTIFICAZIONE"), 7 } },
        .layout = { .placeOfBirthX = 1140,
            .placeOfBirthWidth = 3435,
            .closingBracketX = 5640,
            .provinceCommaX = 5760,
            .numberCommaX = 6540 },
        .hint = QStringLiteral("di essere... (indicare la qualità di legale rappresentante di persone fisiche o "
                               "giuridiche, di tutore, di curatore e simili)."),
        .blankMark = QStringLiteral("²"),
        .blankFacts = dottedFactLines(3),
        .blankFootnote = { QStringLiteral("² Indicare la qualità di legale rappresentante di persone fisiche o "
                                          "giuridiche, di tutore, di curatore e simili.") },
    }));
    form.closePosition = { 8400, 5490 };
    form.closeCaptionPosition = { 8400, 5985 };
    form.optionGroups = { sexOptions(QStringLiteral("nato a"), QStringLiteral("nata a"), { 7080, 60 }) };
    return form;
}
