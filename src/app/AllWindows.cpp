#include "app/AllWindows.h"

#include "euro/EuroWindows.h"
#include "legislation/LegislationWindows.h"
#include "shell/ShellWindows.h"

void registerAllWindows(Windows& windows)
{
    registerShellWindows(windows);
    registerEuroWindows(windows);
    registerLegislationWindows(windows);
}
