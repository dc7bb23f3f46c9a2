#pragma once

class QComboBox;

// Completes the province typed so far in an editable province list: the first code that begins
// with the typed letters is put in the box, its untyped tail selected so that the next letter
// replaces it. Nothing is completed when no code begins with them.
void completeProvince(QComboBox* box);

// Runs completeProvince on every release of a letter key A to Z typed into the box (with or
// without Shift; repeats of a held key excepted). A letter key pressed with Ctrl or Alt types no
// letter (Ctrl+C, Ctrl+A, Ctrl+Z) and, like every other key, never completes.
void completeProvinceOnLetters(QComboBox* box);
