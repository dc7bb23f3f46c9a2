/*
 * Registers the four shell windows under their names, each created by a factory lambda that
 * receives the registry. Only frmVernubo is registered as the main window. The start screen and
 * the main window each capture a copy of the program-ending callback.
 */
#include "shell/ShellWindows.h"

#include "shell/Autore.h"
#include "shell/frmInfoVNB.h"
#include "shell/frmVernubo.h"
#include "shell/frmVernubo3.h"
#include "windowing/Windows.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

void quitApplication()
{
    QCoreApplication::quit();
}

void registerShellWindows(Windows& windows, ProgramEnd endProgram)
{
    windows.registerWindow(u"frmVernubo3"_s, [endProgram](Windows& w) { return new frmVernubo3(w, endProgram); });
    windows.registerMainWindow(u"frmVernubo"_s, [endProgram](Windows& w) { return new frmVernubo(w, endProgram); });
    windows.registerWindow(u"Autore"_s, [](Windows& w) { return new Autore(w); });
    windows.registerWindow(u"frmInfoVNB"_s, [](Windows& w) { return new frmInfoVNB(w); });
}
