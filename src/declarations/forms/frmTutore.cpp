#include "declarations/forms/DeclarationForms.h"
#include "declarations/template/SheetRows.h"

// Legal representation: the declared fact is the free text txtCodFisc, printed as a wrapped
// paragraph; the blank model marks its heading "DICHIARA²" and explains it in a footnote.
DeclarationDescription frmTutore()
{
    using namespace sheet;
    DeclarationDescription form;
    form.name = QStringLiteral("frmTutore");
    form.closePosition = { 8400, 5490 };
    form.closeCaptionPosition = { 8400, 5985 };
    form.optionGroups.first().position = { 7080, 60 };
    form.addOwnInputs({ QStringLiteral("txtCodFisc") });

    const IdentityBlockLayout layout { .nameTop = 1080,
        .birthTop = 1680,
        .residenceTop = 2280,
        .addressTop = 2880,
        .placeOfBirthX = 1140,
        .placeOfBirthWidth = 3435,
        .closingBracketX = 5640,
        .provinceCommaX = 5760,
        .numberCommaX = 6540 };
    form.sheet = { title(QStringLiteral("DICHIARAZIONE SOSTITUTIVA DI CERTIFICAZIONE"), QRect(420, 60, 6255, 300)) };
    form.sheet += legalBasis(360, 960);
    form.sheet += identityBlock(layout);
    form.sheet << sanctions(3540) << heading(4020)
               << freeText(QStringLiteral("di essere... (indicare la qualità di legale rappresentante di persone "
                                          "fisiche o giuridiche, di tutore, di curatore e simili)."),
                      QRect(240, 4380, 7515, 945));
    form.sheet += signing();

    DeclarationPage& page = form.page;
    page.titleLines = { { QStringLiteral("DICHIARAZIONE SOSTITUTIVA DI CERTIFICAZIONE"), 7 } };
    page.identity = IdentityFull;
    page.facts = { { QStringLiteral("{txtCodFisc}"), true } };
    page.filledSignatureGap = 6;
    page.blankHeading = QStringLiteral("DICHIARA²");
    page.blankFactLines = { dots(143), dots(143), dots(141) + QStringLiteral(" .") };
    page.blankSignatureGap = 4;
    page.blankExtraFootnoteLines
        = { QStringLiteral("² Indicare la qualità di legale rappresentante di persone fisiche o "
                           "giuridiche, di tutore, di curatore e simili.") };
    return form;
}
