#pragma once

#include "declarations/template/DeclarationDescription.h"

#include <QString>

// The declarations made only by a woman (the housewife) or only by a man (military service): no sex
// choice, and the wording of that declarant on the sheet and on both pages. The blank model's dotted
// blanks are longer, filling the room the shorter subject leaves.
void useFixedWording(DeclarationDescription& form, const QString& subject, const QString& birth);
