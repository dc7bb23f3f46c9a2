#pragma once

#include "taxcode/TaxCodeComputation.h"

#include <QString>

class Printer;

// What the tax-code sheet shows, as the calculator's inputs and labels hold it.
struct TaxCodeSheet {
    TaxCodeInputs person;
    QString code;
    QString sentence;
};

// Prints the one-page tax-code sheet as one job, ended with the end of the document. A failure of
// the printer leaves as PrinterError.
void PrintTaxCodeSheet(Printer& printer, const TaxCodeSheet& sheet);
