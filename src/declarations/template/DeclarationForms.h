#pragma once

#include "declarations/index/DeclarationIndex.h"
#include "declarations/template/DeclarationDescription.h"

// The description of every declaration of the index, a function named as its window (frmNascita).
// Each is written in a file of that name in forms/ or notoriety/; both folders build on the
// template, so the functions are declared here, below both. The registry names each description
// after its row.
#define VERNUBO_DESCRIPTION_FUNCTION(window, ...) DeclarationDescription window();
VERNUBO_DECLARATIONS(VERNUBO_DESCRIPTION_FUNCTION)
#undef VERNUBO_DESCRIPTION_FUNCTION
