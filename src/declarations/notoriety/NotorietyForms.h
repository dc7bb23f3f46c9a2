#pragma once

#include "declarations/template/DeclarationDescription.h"

// The declarations in lieu of the act of notoriety, one description each. The first three open on
// NotorietyWindow, frmCommerci on CommerciWindow.
DeclarationDescription frmNotorio();
DeclarationDescription frmConforme();
DeclarationDescription frmGiudizio();
DeclarationDescription frmCommerci();
