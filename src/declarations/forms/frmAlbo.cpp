#include "declarations/forms/DeclarationForms.h"
#include "declarations/forms/FreeTextForm.h"

// Enrolment in registers or lists kept by the public administration: one register a line in the
// box, after a sentence whose wording follows the declarant's sex. Crossing the sanctions sentence
// or the box resets the command bar as the sheet does.
DeclarationDescription frmAlbo()
{
    const QString enrolled = QStringLiteral(" nei seguenti albi o elenchi tenuti dalla pubblica amministrazione:");
    DeclarationDescription form = freeTextDeclaration({
        .name = QStringLiteral("frmAlbo"),
        .title = QStringLiteral("Dichiarazione sostitutiva della certificazione di iscrizione in albi o elenchi "
                                "tenuti dalla pubblica amministrazione"),
        .titleBox = { 480, 60, 6135, 615 },
        .titleLines = { { QStringLiteral("Dichiarazione sostitutiva della certificazione di iscrizione"), 10 },
            { QStringLiteral("in albi o elenchi tenuti dalla pubblica amministrazione"), 11 } },
        .layout = { .birthTop = 1800, .residenceTop = 2400, .addressTop = 3000 },
        .headingTop = 4140,
        .introduction = QStringLiteral("di essere iscritto/a") + enrolled,
        .introductionBox = { 240, 4440, 7140, 195 },
        .hint = QStringLiteral("(denominazione albo) dal (data di iscrizione)."),
        .bodyBox = { 240, 4680, 7515, 645 },
        .filledSignatureGap = 7,
        .blankFacts = marginLines({ QStringLiteral("di essere iscritto/a") + enrolled }) + dottedFactLines(2),
        .blankSignatureGap = 5,
    });
    form.optionGroups.first().captions.append({ QStringLiteral("Label14"),
        QStringLiteral("di essere iscritto") + enrolled, QStringLiteral("di essere iscritta") + enrolled });
    form.backgrounds = { QStringLiteral("Label21"), QStringLiteral("txtCodFisc") };
    return form;
}
