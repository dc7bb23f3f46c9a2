/*
 * Registers, by name, factories for the archive window and its record list.
 */
#include "archive/ArchiveWindows.h"

#include "archive/ArchiveWindow.h"
#include "archive/RecordListWindow.h"
#include "windowing/Windows.h"

void registerArchiveWindows(Windows& windows, FileOperations& files)
{
    // files is captured by reference, so it must outlive every call of this factory.
    windows.registerWindow(QStringLiteral("frmArchivio"), [&files](Windows& w) { return new ArchiveWindow(w, files); });
    windows.registerWindow(QStringLiteral("Elenco"), [](Windows& w) { return new RecordListWindow(w); });
}
