#pragma once

#include <QString>

// The fixed rate: 1936.27 lire to the euro. Amounts travel as a count of ten-thousandths (four
// decimal places), so that the rate is the whole number 19362700 of them.
inline constexpr double lireRate = 1936.27;
inline constexpr long long rateInTenThousandths = 19362700;

// The largest amount either entry box accepts; an accepted amount, in ten-thousandths, still
// fits in 64 bits.
inline constexpr long long entryLimit = 922337203685000;

// Euro to lire: the amount of euro (in ten-thousandths) times the rate, in double arithmetic and
// not rounded: lire keep all their decimals.
double Lire(long long euroTenThousandths);

// Lire to euro in whole cents: the exact quotient lire / 1936.27 rounded to the nearest cent,
// half a cent going up, as the changeover rules want. Exact integer arithmetic: the cents are
// the amount in ten-thousandths of a lira divided by 193627, the remainder deciding.
long long EURO(long long lireTenThousandths);

// An amount of cents written as the euro results show it: the whole euros, and the cents after
// the separator only when there are any, without a trailing zero (0,1 for ten cents).
QString centsText(long long cents, const QString& decimalSeparator);

// The two directions of the converter.
enum class Conversion {
    EuroToLire, // "Converti in Lire"
    LireToEuro, // "Converti in Euro"
};

enum class Refusal {
    None,
    Empty, // nothing but blanks in the entry box
    TooLarge, // above the entry limit, or too large to read at all
    Negative, // below 0
    // no number, more after it than blanks ("1.000,50", "0,52", "1.2.3", letters), or euro grouped
    // in thousands ("1.000", "12.500")
    NotANumber,
};

struct ConversionOutcome {
    Refusal refusal = Refusal::None;
    QString caption; // the text of the result label when not refused
};

// Reads an entry box's text and converts it in the given direction: the refusals in their order
// (empty, not one number, negative, too large), then the result in its general number form
// followed by " Lire." or " Euro.".
ConversionOutcome convertEntry(Conversion conversion, const QString& text, const QString& decimalSeparator);

// The program's texts of the refusals.
QString refusalText(Conversion conversion, Refusal refusal);
QString refusalTitle();
