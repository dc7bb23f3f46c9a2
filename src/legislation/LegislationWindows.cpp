/*
 * Hands the registry a factory that builds a LegislationWindow for its owning Windows.
 */
#include "legislation/LegislationWindows.h"

#include "legislation/LegislationWindow.h"
#include "windowing/Windows.h"

void registerLegislationWindows(Windows& windows)
{
    windows.registerWindow(QStringLiteral("frmGuida"), [](Windows& owner) { return new LegislationWindow(owner); });
}
