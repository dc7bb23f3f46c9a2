#pragma once

#include <QString>
#include <QStringView>

// The number a text begins with, blanks skipped (the texts 7 and 07 both give 7, a text of
// letters 0). Very long numbers stop growing instead of overflowing.
long long leadingNumber(const QString& text);

// True for a non-empty text of the digits 0 to 9 only: the only day or month text that makes a
// tax code. Typing lets nothing else in, pasting can.
bool isDigitText(const QString& text);

// The month letter of a month 1 to 12 (A B C D E H L M P R S T); empty for any other value.
QString MonthLetter(long long month);
QStringView monthLetterOf(long long month);

// The number of days of a month 1 to 12 (31 for any other value) in the year of a year text. A
// year of four digits follows the Gregorian rule; a shorter one leaves the century open, and its
// February has 29 days when some century makes a leap year of it, that is when the number is
// divisible by 4 (00 may be 2000).
int daysInMonth(long long month, const QString& yearText);

// The two characters of the day: a woman's day counts 40 more, a single digit gets a leading 0.
QString DayPart(const QString& dayText, bool woman);
