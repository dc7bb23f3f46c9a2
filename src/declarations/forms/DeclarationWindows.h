#pragma once

#include "declarations/index/DeclarationIndex.h"
#include "declarations/template/DeclarationDescription.h"

#include <optional>

class DeclarationWindow;
class Windows;

// The description of a declaration of the index, named as its window; none for an entry the index
// does not hold.
std::optional<DeclarationDescription> describeDeclaration(const DeclarationEntry& declaration);

// The window of a declaration of the index on a fresh description, its "Importa Dati" wired to the
// declarations' record picker under that declaration; nullptr for an entry the index does not hold.
DeclarationWindow* buildDeclarationWindow(Windows& windows, const DeclarationEntry& declaration);

// Registers the window of every declaration of the index by its name (frmNascita, ...).
void registerDeclarationWindows(Windows& windows);
