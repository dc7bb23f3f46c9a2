#pragma once

#include <QStringView>

#include <optional>
#include <string>

// The number at the head of a text, read the lenient way the converter reads its entry boxes:
// blanks, tabs and line feeds are skipped wherever they stand; an optional sign, digits, at most
// one decimal point and an optional exponent (E and digits) make up the number; the first other
// character ends it; a text without a number is 0. The decimal separator is always the point,
// whatever the regional settings, so a comma ends the number. Whether the number took up the
// whole text is told apart: the converter converts only a text that is one number.
//
// The value is kept exactly as written (every digit, any exponent), so that no amount is rounded
// on the way in and an amount too large for a double is recognised instead of becoming infinity.
class LenientNumber {
public:
    static LenientNumber read(QStringView text);

    // The text is one number and nothing else, blanks aside: neither "1.000,50" nor "abc".
    bool isWholeText() const { return m_wholeText; }

    bool isZero() const { return m_digits.empty(); }
    // Below 0: a written minus zero is not negative.
    bool isNegative() const { return m_negative && !isZero(); }

    // The magnitude is so large that a double cannot hold it (about 1.8E308 and beyond).
    bool isBeyondDoubleRange() const;

    // Exactly greater than the whole number `limit` (which must not be negative).
    bool isGreaterThan(long long limit) const;

    // The value times 10^decimals, rounded to a whole number with halves going to the even
    // neighbour; nothing when that does not fit in 64 bits.
    std::optional<long long> scaledRoundedHalfEven(int decimals) const;

    // The significant digits without leading or trailing zeros ("" for zero) and the power of ten
    // they are multiplied by: 12.50 is "125" and -1.
    const std::string& digits() const { return m_digits; }
    long long exponent() const { return m_exponent; }

private:
    // How many digits the whole part has (0 or less for a value below 1).
    long long wholeDigitCount() const { return static_cast<long long>(m_digits.size()) + m_exponent; }

    bool m_wholeText = false;
    bool m_negative = false;
    std::string m_digits;
    long long m_exponent = 0;
};
