#pragma once

#include "declarations/index/DeclarationIndex.h"
#include "declarations/template/DeclarationDescription.h"

// The description of every declaration of the index, a function named as its window (frmNascita).
// Each is written in a file of that name, here or in notoriety/; the registry names it after its
// row, and the description takes that name there.
#define VERNUBO_DESCRIPTION_FUNCTION(window, ...) DeclarationDescription window();
VERNUBO_DECLARATIONS(VERNUBO_DESCRIPTION_FUNCTION)
#undef VERNUBO_DESCRIPTION_FUNCTION
