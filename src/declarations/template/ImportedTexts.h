#pragma once

#include "declarations/index/DeclarationIndex.h"

#include <functional>

class QWidget;

// Writes an imported person into a form: each text into the input `inputNamed` gives for its name
// (a line, an editable choice list or a multi-line box). Every input is located before any is
// written, so a form that lacks one gets nothing and the answer is false. The form's own rules do
// not run on an import.
bool writeImportedTexts(const ImportedTexts& texts, const std::function<QWidget*(const QString&)>& inputNamed);
