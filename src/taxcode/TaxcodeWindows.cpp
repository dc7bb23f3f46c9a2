/*
 * Registers the calculator and its record picker under their names, each built by a factory that
 * receives the live Windows.
 */
#include "taxcode/TaxcodeWindows.h"

#include "taxcode/FindCode.h"
#include "taxcode/frmBrimol.h"
#include "windowing/Windows.h"

void registerTaxcodeWindows(Windows& windows)
{
    windows.registerWindow(QStringLiteral("frmBrimol"), [](Windows& live) { return new frmBrimol(live); });
    windows.registerWindow(QStringLiteral("FindCode"), [](Windows& live) { return new FindCode(live); });
}
