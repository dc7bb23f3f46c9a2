/*
 * Registers the converter and the euro information window by name; the converter gets the system
 * locale's separator for its results.
 */
#include "euro/EuroWindows.h"

#include "euro/GeneralNumber.h"
#include "euro/frmEuro.h"
#include "euro/frmInfoEuro.h"
#include "windowing/Windows.h"

#include <QLocale>

void registerEuroWindows(Windows& windows)
{
    windows.registerWindow(
        QStringLiteral("frmEuro"), [](Windows& live) { return new frmEuro(live, resultSeparator(QLocale::system())); });
    windows.registerWindow(QStringLiteral("frmInfoEuro"), [](Windows& live) { return new frmInfoEuro(live); });
}
