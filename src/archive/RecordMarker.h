#pragma once

#include <QString>

// The current-record marker: empty in new-record mode, otherwise one blank and the record number
// (" 7", or " 2.5" when a damaged file gave a fractional count).
namespace recordMarker {

QString text(double number);

// The marker read as a number: leading blanks skipped, an optional sign, digits with at most one
// decimal point, stopping at the first other character; 0 when no number is there.
double value(const QString& marker);

// A count or size as the archive-size message writes it: plain digits, and decimals only when the
// number is not whole, with the decimal separator of the system (a comma under the C locale too).
QString plainNumber(double number);

} // namespace recordMarker
