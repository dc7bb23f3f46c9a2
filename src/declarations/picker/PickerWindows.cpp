/*
 * Registers the FindCity factory under one name and opens that picker modally for a declaration
 * and its form.
 */
#include "declarations/picker/PickerWindows.h"

#include "declarations/picker/FindCity.h"
#include "windowing/Windows.h"

namespace {

const QString PickerName = QStringLiteral("FindCity");

} // namespace

void registerPickerWindows(Windows& windows)
{
    windows.registerWindow(PickerName, [](Windows& w) { return new FindCity(w); });
}

void showDeclarationPicker(Windows& windows, const DeclarationEntry& caller, ImportTarget& target)
{
    // Returns without a picker when the name is unregistered or use yields none.
    if (!windows.isRegistered(PickerName)) {
        return;
    }
    auto* picker = windows.use<FindCity>(PickerName);
    if (!picker) {
        return;
    }
    // Caller and target are set before the picker shows, so its first choice already has them.
    picker->setCaller(&caller);
    picker->setTarget(&target);
    windows.showModal(PickerName);
}
