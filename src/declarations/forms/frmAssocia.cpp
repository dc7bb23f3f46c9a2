/*
 * Describes the association-membership declaration through the shared enrolment form, which
 * supplies layout, gendered sentence and box. Given here are only the title, its printed lines at
 * tabs 10 and 11, the words after "iscritto/a" and the box's opening hint.
 */
#include "declarations/forms/EnrolmentForm.h"
#include "declarations/template/DeclarationForms.h"

// Membership of associations: the associations typed one a line, each with its date of enrolment.
DeclarationDescription frmAssocia()
{
    return enrolmentDeclaration({
        .title = QStringLiteral("Dichiarazione sostitutiva della certificazione di iscrizione presso associazioni o "
                                "formazioni sociali di qualsiasi tipo"),
        .titleLines = { { QStringLiteral("Dichiarazione sostitutiva della certificazione di iscrizione"), 10 },
            { QStringLiteral("presso associazioni o formazioni sociali di qualsiasi tipo"), 11 } },
        .enrolledIn = QStringLiteral(" presso le seguenti associazioni o formazioni sociali:"),
        .hint = QStringLiteral("(denominazione dell'associazione o formazione sociale) dal (data di iscrizione)."),
    });
}
