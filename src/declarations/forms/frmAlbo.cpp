#include "declarations/forms/EnrolmentForm.h"
#include "declarations/template/DeclarationForms.h"

// Enrolment in registers or lists kept by the public administration: one register a line in the
// box, each with its date of enrolment.
DeclarationDescription frmAlbo()
{
    return enrolmentDeclaration({
        .title = QStringLiteral("Dichiarazione sostitutiva della certificazione di iscrizione in albi o elenchi "
                                "tenuti dalla pubblica amministrazione"),
        .titleLines = { { QStringLiteral("Dichiarazione sostitutiva della certificazione di iscrizione"), 10 },
            { QStringLiteral("in albi o elenchi tenuti dalla pubblica amministrazione"), 11 } },
        .enrolledIn = QStringLiteral(" nei seguenti albi o elenchi tenuti dalla pubblica amministrazione:"),
        .hint = QStringLiteral("(denominazione albo) dal (data di iscrizione)."),
    });
}
