#pragma once

#include "declarations/template/DeclarationForm.h"

#include <QList>

class Windows;

// Every declaration the catalogue opens, in no particular order.
QList<DeclarationForm> declarationForms();

// Registers every declaration window by its name (frmNascita, ...).
void registerDeclarationWindows(Windows& windows);
