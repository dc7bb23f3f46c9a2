#pragma once

#include "platform/FileOperations.h"

class Windows;

// Registers the archive window "frmArchivio", whose file steps are `files`, and its record list
// "Elenco".
void registerArchiveWindows(Windows& windows, FileOperations& files = FileOperations::real());
