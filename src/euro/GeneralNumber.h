#pragma once

#include <QLocale>
#include <QString>

// The general number form of the converter's results: at most 15 significant digits, the last
// one rounded to nearest; no decimal separator for a whole number, otherwise the separator and
// the decimals without trailing zeros; no grouping, no sign before a positive number; from 1E15
// on (after the rounding) the exponent form, as in 1,78589385737915E+18.
QString generalNumber(double value, const QString& decimalSeparator);

// The decimal separator of results in the given locale; the plain C/POSIX locale, which knows
// nothing of the user's habits, counts as Italian.
QString resultSeparator(const QLocale& locale);
