/*
 * Builds both enrolment declarations on the free-text form. The neutral sentence becomes the fixed
 * introduction line above the box. Its masculine and feminine wordings are then added to the first
 * option group, and the box is listed among the backgrounds.
 */
#include "declarations/forms/EnrolmentForm.h"

#include "declarations/index/ImportedInput.h"

DeclarationDescription enrolmentDeclaration(const EnrolmentForm& enrolment)
{
    // One sentence serves as both the sheet's introduction and the blank model's first margin
    // line, so the two always read alike.
    const QString sentence = QStringLiteral("di essere iscritto/a") + enrolment.enrolledIn;
    DeclarationDescription form = freeTextDeclaration({
        .title = enrolment.title,
        .titleBox = { 480, 60, 6135, 615 },
        .titleLines = enrolment.titleLines,
        .layout = { .birthTop = 1800, .residenceTop = 2400, .addressTop = 3000 },
        .headingTop = 4140,
        .introduction = sentence,
        .introductionBox = { 240, 4440, 7140, 195 },
        .hint = enrolment.hint,
        .bodyBox = { 240, 4680, 7515, 645 },
        .filledSignatureGap = 7,
        .blankFacts = marginLines({ sentence }) + dottedFactLines(2),
        .blankSignatureGap = 5,
    });
    // Assumes the description already holds an option group. Label14, the introduction, takes the
    // wording for each sex.
    form.optionGroups.first().captions.append(
        { QStringLiteral("Label14"), QStringLiteral("di essere iscritto") + enrolment.enrolledIn,
            QStringLiteral("di essere iscritta") + enrolment.enrolledIn });
    form.backgrounds = { QStringLiteral("Label21"), ImportedInput::txtCodFisc };
    return form;
}
