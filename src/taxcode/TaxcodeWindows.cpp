#include "taxcode/TaxcodeWindows.h"

#include "platform/Windows.h"
#include "taxcode/FindCode.h"
#include "taxcode/frmBrimol.h"

void registerTaxcodeWindows(Windows& windows)
{
    windows.registerWindow(QStringLiteral("frmBrimol"), [](Windows& live) { return new frmBrimol(live); });
    windows.registerWindow(QStringLiteral("FindCode"), [](Windows& live) { return new FindCode(live); });
}
