#pragma once

class Windows;

// Registers the archive window "frmArchivio" and its record list "Elenco".
void registerArchiveWindows(Windows& windows);
