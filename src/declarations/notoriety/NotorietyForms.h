#pragma once

// The declarations in lieu of the act of notoriety are declared with every other one, from the
// rows of the declaration index. The first three open on NotorietyWindow, frmCommerci on
// CommerciWindow.
#include "declarations/forms/DeclarationForms.h"
