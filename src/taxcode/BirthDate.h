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

// The two characters of the day: a woman's day counts 40 more, a single digit gets a leading 0.
QString DayPart(const QString& dayText, bool woman);
