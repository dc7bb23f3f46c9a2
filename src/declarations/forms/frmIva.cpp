/*
 * Builds the VAT-number declaration from the shared number template, giving it only its title and
 * the sentence that introduces the number.
 */
#include "declarations/forms/TypedLineForm.h"
#include "declarations/template/DeclarationForms.h"

// Holding a VAT number.
DeclarationDescription frmIva()
{
    return numberDeclaration(
        QStringLiteral("Dichiarazione sostitutiva della certificazione del possesso e numero di partita IVA"),
        QStringLiteral("che il numero della propria partita IVA è il seguente:"));
}
