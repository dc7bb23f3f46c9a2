#pragma once

#include "archive/RubricaRecord.h"

#include <QString>

#include <array>

class Printer;

// The texts a data sheet prints, by record field, exactly as the archive window's controls hold
// them (untrimmed, line breaks as CR LF). The reserved fields are not printed.
using PersonTexts = std::array<QString, RubricaRecord::FieldCount>;

// The "Scheda Dati Personali" of one person, one document. Throws PrinterError.
void composeDataSheet(Printer& printer, const PersonTexts& texts);
