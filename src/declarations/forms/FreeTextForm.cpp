/*
 * Builds free-text declarations. dottedFactLines supplies the blank model's writing lines, and the
 * identity and one-line-title helpers move sheet rows. freeTextDeclaration turns a FreeTextForm
 * into sheet controls from top to bottom, then into filled and blank page lines. The box
 * txtCodFisc is registered as the description's own input before any row is laid.
 */
#include "declarations/forms/FreeTextForm.h"

#include "declarations/index/ImportedInput.h"

PageLines dottedFactLines(int count)
{
    QStringList lines;
    // Starting at 1 gives count - 1 full lines. A count of 2 yields one line of 143 dots plus the
    // closing line, and a count of 0 or 1 yields the closing line alone.
    for (int i = 1; i < count; ++i) {
        lines.append(dots(143));
    }
    lines.append(dots(141) + QStringLiteral(" ."));
    return marginLines(lines);
}

sheet::IdentityBlockLayout FreeTextForm::identityRows(int provinceWidth)
{
    return { .birthTop = 1800, .residenceTop = 2400, .addressTop = 3000, .provinceWidth = provinceWidth };
}

// Only vertical places change. The box moves up 240 twips and grows from 705 to 945 high, keeping
// its bottom at 5325 (4620 + 705 = 4380 + 945).
FreeTextForm withOneLineTitle(FreeTextForm form)
{
    form.legalBasisTop = 360;
    form.legalBasisRuleTop = 960;
    form.layout.nameTop = 1080;
    form.layout.birthTop = 1680;
    form.layout.residenceTop = 2280;
    form.layout.addressTop = 2880;
    form.sanctionsTop = 3540;
    form.headingTop = 4020;
    form.bodyBox = { 240, 4380, 7515, 945 };
    return form;
}

FreeTextForm oneLineTitleForm(const QString& title, int titleTab)
{
    return withOneLineTitle({
        .title = title,
        .titleBox = { 420, 60, 6255, 300 },
        .titleLines = { { title, titleTab } },
        .layout = { .placeOfBirthX = 1140,
            .placeOfBirthWidth = 3435,
            .closingBracketX = 5640,
            .provinceCommaX = 5760,
            .numberCommaX = 6540 },
    });
}

DeclarationDescription freeTextDeclaration(const FreeTextForm& form)
{
    using namespace sheet;
    DeclarationDescription description;
    description.addOwnInputs({ ImportedInput::txtCodFisc });

    description.sheet = { title(form.title, form.titleBox) };
    description.sheet += legalBasis(form.legalBasisTop, form.legalBasisRuleTop);
    description.sheet += identityBlock(form.layout);
    description.sheet << sanctions(form.sanctionsTop) << heading(form.headingTop, form.headingX, form.headingWidth);
    // The sheet's fact row and the page's {Label14} fact both depend on a non-empty introduction,
    // so they appear together or not at all.
    if (!form.introduction.isEmpty()) {
        description.sheet << fact(form.introduction, form.introductionBox);
    }
    description.sheet << freeText(form.hint, form.bodyBox, form.bodyName);
    description.sheet += signing();

    DeclarationPage& page = description.page;
    page.titleLines = form.titleLines;
    page.titleSize = form.titleSize;
    page.identity = IdentityFull;
    if (!form.introduction.isEmpty()) {
        page.facts.append({ QStringLiteral("{Label14}"), 0, 0, 1 });
    }
    page.facts.append({ QStringLiteral("{%1}").arg(ImportedInput::txtCodFisc), 0, 0, 1, true });
    page.filledSignatureGap = form.filledSignatureGap;
    // Appends to the heading the description already holds, so an empty blankMark leaves it
    // unchanged.
    page.blankHeading += form.blankMark;
    page.blankFacts = form.blankFacts;
    page.blankSignatureGap = form.blankSignatureGap;
    page.blankExtraFootnotes = marginLines(form.blankFootnote, 0);
    return description;
}
