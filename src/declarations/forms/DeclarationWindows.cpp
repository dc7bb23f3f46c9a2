/*
 * Turns each row of the declaration index into a description and a window. The index macro expands
 * once into a hash from window name to the row's description function and window class;
 * describeDeclaration and buildDeclarationWindow look a row up there, and
 * registerDeclarationWindows gives the window registry one builder per row that calls
 * buildDeclarationWindow when that window is wanted.
 */
#include "declarations/forms/DeclarationWindows.h"

#include "declarations/forms/frmMorteWindow.h"
#include "declarations/forms/frmStatoCiv.h"
#include "declarations/index/DeclarationIndex.h"
#include "declarations/notoriety/CommerciWindow.h"
#include "declarations/notoriety/NotorietyWindow.h"
#include "declarations/picker/PickerWindows.h"
#include "declarations/template/DeclarationForms.h"
#include "declarations/template/DeclarationWindow.h"
#include "windowing/Windows.h"

#include <QHash>

namespace {

// What a row of the index names for its declaration: the description and the class of the window.
struct DeclarationForm {
    DeclarationDescription (*describe)();
    DeclarationWindow* (*window)(Windows&, DeclarationDescription);
};

// One instance per window class, so the hash can hold a plain function pointer for each.
template <typename W> DeclarationWindow* windowOf(Windows& windows, DeclarationDescription description)
{
    return new W(windows, std::move(description));
}

// The form a row of the index names for this declaration; nullptr for an entry the index does not
// hold, whose window the registry cannot build.
const DeclarationForm* formOf(const DeclarationEntry& declaration)
{
#define VERNUBO_DECLARATION_FORM(window, windowClass, ...)                                                             \
    { QStringLiteral(#window), { window, windowOf<windowClass> } },
    // Built once on first call; pointers into it stay valid because the hash is const and never
    // changes.
    static const QHash<QString, DeclarationForm> forms = { VERNUBO_DECLARATIONS(VERNUBO_DECLARATION_FORM) };
#undef VERNUBO_DECLARATION_FORM
    const auto form = forms.constFind(declaration.window);
    return form == forms.constEnd() ? nullptr : &*form;
}

DeclarationDescription describedBy(const DeclarationForm& form, const DeclarationEntry& declaration)
{
    DeclarationDescription description = form.describe();
    // The row's window name replaces whatever name the description function set.
    description.name = declaration.window;
    return description;
}

} // namespace

std::optional<DeclarationDescription> describeDeclaration(const DeclarationEntry& declaration)
{
    const DeclarationForm* form = formOf(declaration);
    if (!form) {
        return std::nullopt;
    }
    return describedBy(*form, declaration);
}

DeclarationWindow* buildDeclarationWindow(Windows& windows, const DeclarationEntry& declaration)
{
    const DeclarationForm* form = formOf(declaration);
    if (!form) {
        return nullptr;
    }
    DeclarationWindow* window = form->window(windows, describedBy(*form, declaration));
    // The picker lambda keeps the index row by reference, so the row must outlive the window.
    window->setRecordPicker(
        [&windows, &declaration](ImportTarget& target) { showDeclarationPicker(windows, declaration, target); });
    return window;
}

void registerDeclarationWindows(Windows& windows)
{
    for (const DeclarationEntry& declaration : declarationIndex()) {
        // Each builder also holds its row by reference, and takes the owning Windows when it is
        // called.
        windows.registerWindow(
            declaration.window, [&declaration](Windows& owner) { return buildDeclarationWindow(owner, declaration); });
    }
}
