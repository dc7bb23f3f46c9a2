#include "app/AllWindows.h"

#include "archive/ArchiveWindows.h"
#include "declarations/forms/DeclarationWindows.h"
#include "euro/EuroWindows.h"
#include "legislation/LegislationWindows.h"
#include "picker/PickerWindows.h"
#include "shell/ShellWindows.h"
#include "taxcode/TaxcodeWindows.h"

void registerAllWindows(Windows& windows)
{
    registerShellWindows(windows);
    registerDeclarationWindows(windows);
    registerArchiveWindows(windows);
    registerPickerWindows(windows);
    registerTaxcodeWindows(windows);
    registerEuroWindows(windows);
    registerLegislationWindows(windows);
}
