#include "declarations/forms/DeclarationWindows.h"

#include "declarations/forms/DeclarationForms.h"
#include "declarations/forms/frmMorteWindow.h"
#include "declarations/forms/frmStatoCiv.h"
#include "declarations/notoriety/CommerciWindow.h"
#include "declarations/notoriety/NotorietyForms.h"
#include "declarations/picker/PickerWindows.h"
#include "declarations/template/DeclarationWindow.h"
#include "windowing/Windows.h"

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
        { frmStudio },
        { frmStudente },
        { frmStatoCiv, DeclarationForm::subclass<frmStatoCivWindow>() },
        { frmReddito },
        { frmAssocia },
        { frmCitizen },
        { frmIva },
        { frmFiscale },
        { frmFiglio },
        { frmFamiglia },
        { frmPensione },
        { frmAlbo },
        { frmRegistri },
        { frmDisoccup },
        { frmGenerica },
        { frmCarico },
        { frmCasaling },
        { frmLeva },
        { frmMorte, DeclarationForm::subclass<frmMorteWindow>() },
        { frmNotorio, DeclarationForm::subclass<NotorietyWindow>() },
        { frmConforme, DeclarationForm::subclass<NotorietyWindow>() },
        { frmGiudizio, DeclarationForm::subclass<NotorietyWindow>() },
        { frmCommerci, DeclarationForm::subclass<CommerciWindow>() },
    };
}

void registerDeclarationWindows(Windows& windows)
{
    for (const DeclarationForm& form : declarationForms()) {
        windows.registerWindow(form.describe().name, [form](Windows& owner) {
            DeclarationWindow* window = form.build(owner);
            window->setRecordPicker([&owner](ImportTarget& target, const QString& callerTag) {
                showDeclarationPicker(owner, callerTag, target);
            });
            return window;
        });
    }
}
