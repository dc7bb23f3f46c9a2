#include "archive/ArchiveWindows.h"

#include "archive/ArchiveWindow.h"
#include "archive/RecordListWindow.h"
#include "windowing/Windows.h"

void registerArchiveWindows(Windows& windows)
{
    windows.registerWindow(QStringLiteral("frmArchivio"), [](Windows& w) { return new ArchiveWindow(w); });
    windows.registerWindow(QStringLiteral("Elenco"), [](Windows& w) { return new RecordListWindow(w); });
}
