#include "declarations/forms/DeclarationForms.h"
#include "declarations/forms/FreeTextForm.h"

// Membership of associations: a gendered sentence, then the associations typed one a line, each
// with its date of enrolment. The sanctions sentence and the list reset the command bar as the
// background does.
DeclarationDescription frmAssocia()
{
    const QString sentence
        = QStringLiteral("di essere iscritto/a presso le seguenti associazioni o formazioni sociali:");
    DeclarationDescription form = freeTextDeclaration({
        .name = QStringLiteral("frmAssocia"),
        .title = QStringLiteral("Dichiarazione sostitutiva della certificazione di iscrizione presso associazioni o "
                                "formazioni sociali di qualsiasi tipo"),
        .titleBox = { 480, 60, 6135, 615 },
        .titleLines = { { QStringLiteral("Dichiarazione sostitutiva della certificazione di iscrizione"), 10 },
            { QStringLiteral("presso associazioni o formazioni sociali di qualsiasi tipo"), 11 } },
        .layout = { .birthTop = 1800, .residenceTop = 2400, .addressTop = 3000 },
        .headingTop = 4140,
        .introduction = sentence,
        .introductionBox = { 240, 4440, 7140, 195 },
        .hint = QStringLiteral("(denominazione dell'associazione o formazione sociale) dal (data di iscrizione)."),
        .bodyBox = { 240, 4680, 7515, 645 },
        .filledSignatureGap = 7,
        .blankFacts = marginLines({ sentence }) + dottedFactLines(2),
        .blankSignatureGap = 5,
    });
    form.optionGroups.first().captions.append({ QStringLiteral("Label14"),
        QStringLiteral("di essere iscritto presso le seguenti associazioni o formazioni sociali:"),
        QStringLiteral("di essere iscritta presso le seguenti associazioni o formazioni sociali:") });
    form.backgrounds = { QStringLiteral("Label21"), QStringLiteral("txtCodFisc") };
    return form;
}
