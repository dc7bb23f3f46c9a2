/*
 * Gives the Windows registry a factory that builds FindCity on request.
 */
#include "picker/PickerWindows.h"

#include "picker/FindCity.h"
#include "platform/Windows.h"

void registerPickerWindows(Windows& windows)
{
    windows.registerWindow(QStringLiteral("FindCity"), [](Windows& w) { return new FindCity(w); });
}
