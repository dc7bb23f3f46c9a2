#pragma once

class QComboBox;

// Completes the province typed so far in an editable province list: the first code that begins
// with the typed letters is put in the box, its untyped tail selected so that the next letter
// replaces it. Nothing is completed when no code begins with them.
void completeProvince(QComboBox* box);
