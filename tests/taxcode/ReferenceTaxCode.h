#pragma once

#include "taxcode/TaxCodeComputation.h"

class MessageBoxes;

// The tax code computed the plain way, one step after another on whole texts, as the calculator
// first computed it: the cleaned surname and name, the place upper-cased and normalised, the
// slices Loc1 to Loc13 asked in order once for the code and again inside CAP and PREF. The
// program's computation, which works in place and searches the register once, must give the same
// outcome and show the same messages.
//
// For inputs that have passed the thirteen input checks of ComputeTaxCode; it shows no hourglass.
TaxCodeOutcome ReferenceTaxCode(const TaxCodeInputs& inputs, MessageBoxes& messages);
