#include "declarations/forms/DeclarationWindows.h"

#include "declarations/forms/DeclarationForms.h"
#include "declarations/forms/frmMorteWindow.h"
#include "declarations/template/DeclarationWindow.h"
#include "platform/Windows.h"

QList<DeclarationForm> declarationForms()
{
    return {
        { frmNascita },
        { frmResidenz },
        { frmVita },
        { frmPolitici },
        { frmPenale },
        { frmAssolvo },
        { frmTutore },
        { frmCasaling },
        { frmLeva },
        { frmMorte, DeclarationForm::subclass<frmMorteWindow>() },
    };
}

void registerDeclarationWindows(Windows& windows)
{
    for (const DeclarationForm& form : declarationForms()) {
        windows.registerWindow(form.describe().name, [form](Windows& owner) { return form.build(owner); });
    }
}
