/*
 * Builds a declaration's window from a freshly described declaration, through the named factory or
 * else as a plain DeclarationWindow.
 */
#include "declarations/template/DeclarationForm.h"

#include "declarations/template/DeclarationWindow.h"

DeclarationWindow* DeclarationForm::build(Windows& windows) const
{
    DeclarationDescription description = describe();
    if (window) {
        return window(windows, std::move(description));
    }
    return new DeclarationWindow(windows, std::move(description));
}
