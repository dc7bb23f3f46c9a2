#pragma once

#include "declarations/template/DeclarationForm.h"

#include <QList>

class Windows;

// Every declaration the catalogue opens, in no particular order; each one has its entry in the
// declaration index (declarations/index/DeclarationIndex.h) under its window name.
QList<DeclarationForm> declarationForms();

// Registers every declaration window by its name (frmNascita, ...), its "Importa Dati" wired to the
// declarations' record picker.
void registerDeclarationWindows(Windows& windows);
