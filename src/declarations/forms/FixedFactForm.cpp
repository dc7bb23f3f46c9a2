/*
 * Lays out a fixed-fact declaration in sheet order from title to signing, with sanctions, heading
 * and signing at fixed twips. The same sentence becomes the filled page's one fact and the blank
 * model's margin line.
 */
#include "declarations/forms/FixedFactForm.h"

DeclarationDescription fixedFactDeclaration(const FixedFactForm& form)
{
    using namespace sheet;
    DeclarationDescription description;

    description.sheet = { title(form.title, form.titleBox) };
    description.sheet += legalBasis(form.legalBasisTop);
    description.sheet += identityBlock(form.layout);
    description.sheet << sanctions(3960) << heading(4500) << fact(form.fact, form.factBox);
    description.sheet += signing(2295, 5400, form.signatureCaptionBelowLine);

    DeclarationPage& page = description.page;
    page.titleLines = { { form.title, form.titleTab } };
    page.titleSize = form.titleSize;
    page.identity = IdentityFull;
    page.facts = { { form.fact, 0, 0, 1 } };
    page.blankFacts = marginLines({ form.fact });
    return description;
}
