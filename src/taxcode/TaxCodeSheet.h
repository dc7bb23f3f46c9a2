#pragma once

#include <QString>

class Printer;

// What the tax-code sheet shows, as the calculator's fields and labels hold it.
struct TaxCodeSheet {
    QString surname;
    QString name;
    QString municipality;
    QString province;
    QString day;
    QString month;
    QString year;
    QString sex;
    QString code;
    QString sentence;
};

// Prints the one-page tax-code sheet as one job, ended with the end of the document. A failure of
// the printer leaves as PrinterError.
void PrintTaxCodeSheet(Printer& printer, const TaxCodeSheet& sheet);
