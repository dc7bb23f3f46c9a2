#pragma once

#include "declarations/template/DeclarationDescription.h"

// The declarations in lieu of the act of notoriety, one description each, opening on
// NotorietyWindow.
DeclarationDescription frmNotorio();
DeclarationDescription frmConforme();
DeclarationDescription frmGiudizio();
