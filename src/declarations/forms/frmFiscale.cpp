#include "declarations/forms/DeclarationForms.h"
#include "declarations/forms/TypedLineForm.h"

// Holding a tax code.
DeclarationDescription frmFiscale()
{
    return numberDeclaration(QStringLiteral("frmFiscale"),
        QStringLiteral("Dichiarazione sostitutiva della certificazione del possesso e numero di codice fiscale"),
        QStringLiteral("che il numero del proprio codice fiscale è il seguente:"));
}
