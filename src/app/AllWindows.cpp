/*
 * Fills the Windows registry by calling each folder's registration function in turn; only the
 * shell's registration receives the program-ending callback.
 */
#include "app/AllWindows.h"

#include "archive/ArchiveWindows.h"
#include "declarations/forms/DeclarationWindows.h"
#include "declarations/picker/PickerWindows.h"
#include "euro/EuroWindows.h"
#include "legislation/LegislationWindows.h"
#include "shell/ShellWindows.h"
#include "taxcode/TaxcodeWindows.h"

#include <utility>

void registerAllWindows(Windows& windows, ProgramEnd endProgram)
{
    // endProgram is moved here, so no later line may use it.
    registerShellWindows(windows, std::move(endProgram));
    registerDeclarationWindows(windows);
    registerArchiveWindows(windows);
    registerPickerWindows(windows);
    registerTaxcodeWindows(windows);
    registerEuroWindows(windows);
    registerLegislationWindows(windows);
}
