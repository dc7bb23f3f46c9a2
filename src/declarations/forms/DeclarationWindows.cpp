#include "declarations/forms/DeclarationWindows.h"

#include "declarations/forms/DeclarationForms.h"
#include "declarations/template/DeclarationWindow.h"
#include "platform/Windows.h"

#include <functional>

void registerDeclarationWindows(Windows& windows)
{
    const QList<std::function<DeclarationDescription()>> descriptions {
        frmNascita,
        frmResidenz,
        frmVita,
        frmPolitici,
        frmPenale,
        frmAssolvo,
        frmTutore,
    };
    for (const auto& describe : descriptions) {
        const DeclarationDescription description = describe();
        windows.registerWindow(
            description.name, [description](Windows& owner) { return new DeclarationWindow(owner, description); });
    }
}
