#include "declarations/forms/TypedLineForm.h"
#include "declarations/template/DeclarationForms.h"

// Holding a tax code.
DeclarationDescription frmFiscale()
{
    DeclarationDescription form = numberDeclaration(
        QStringLiteral("Dichiarazione sostitutiva della certificazione del possesso e numero di codice fiscale"),
        QStringLiteral("che il numero del proprio codice fiscale è il seguente:"));
    // This sheet's surname, place of birth, house number and date of signing stand in taller boxes.
    sheet::setInputHeights(form.sheet,
        { { ImportedInput::txtCognome, 315 }, { ImportedInput::txtLuogoNasc, 300 }, { ImportedInput::txtNum, 300 },
            { QStringLiteral("txtOggi"), 300 } });
    return form;
}
