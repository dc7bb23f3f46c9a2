#pragma once

// The three record pickers, each opened from the window that opens it as the program does: the
// archive's record list, the declarations' and the tax-code window's "Importa Dati".

#include "archive/ArchiveWindow.h"
#include "declarations/template/DeclarationWindow.h"
#include "taxcode/frmBrimol.h"

#include <QWidget>

#include <functional>

// A list, opened from the window that opens it (its caller) as the program does.
struct ListCase {
    const char* name;
    const char* caller;
    std::function<void(QWidget* caller)> open;
};

inline const ListCase elencoFromTheArchive
    = { "Elenco", "frmArchivio", [](QWidget* archive) { static_cast<ArchiveWindow*>(archive)->showRecordList(); } };
inline const ListCase findCityFromADeclaration
    = { "FindCity", "frmNascita", [](QWidget* form) { static_cast<DeclarationWindow*>(form)->picDati_Click(); } };
inline const ListCase findCodeFromTheCalculator = { "FindCode", "frmBrimol",
    [](QWidget* calculator) { static_cast<frmBrimol*>(calculator)->imgImport_MouseUp(); } };
