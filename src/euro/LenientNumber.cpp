#include "euro/LenientNumber.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace {

bool isSkipped(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n';
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Exponents far beyond any double are all alike; capping them keeps the sums below from
// overflowing however many exponent digits are pasted.
constexpr long long exponentCap = 1'000'000'000'000LL;

// A cursor over the text that steps over the characters the reading ignores.
class Cursor {
public:
    explicit Cursor(QStringView text)
        : m_text(text)
    {
        skip();
    }
    bool atEnd() const { return m_at >= m_text.size(); }
    QChar peek() const { return atEnd() ? QChar() : m_text[m_at]; }
    void next()
    {
        ++m_at;
        skip();
    }
    qsizetype position() const { return m_at; }
    void moveTo(qsizetype at) { m_at = at; }

private:
    void skip()
    {
        while (m_at < m_text.size() && isSkipped(m_text[m_at])) {
            ++m_at;
        }
    }

    QStringView m_text;
    qsizetype m_at = 0;
};

} // namespace

LenientNumber LenientNumber::read(QStringView text)
{
    LenientNumber number;
    Cursor cursor(text);

    if (cursor.peek() == u'+' || cursor.peek() == u'-') {
        number.m_negative = cursor.peek() == u'-';
        cursor.next();
    }

    std::string digits;
    long long pointShift = 0; // digits read after the decimal point
    bool sawDigit = false;
    bool sawPoint = false;
    while (!cursor.atEnd()) {
        const QChar c = cursor.peek();
        if (isDigit(c)) {
            sawDigit = true;
            if (!(digits.empty() && c == u'0')) {
                digits.push_back(static_cast<char>(c.unicode()));
            }
            if (sawPoint) {
                ++pointShift;
            }
        } else if (c == u'.' && !sawPoint) {
            sawPoint = true;
        } else {
            break;
        }
        cursor.next();
    }
    if (!sawDigit) {
        return LenientNumber {};
    }

    long long written = 0;
    if (cursor.peek() == u'E' || cursor.peek() == u'e') {
        const qsizetype mark = cursor.position();
        cursor.next();
        bool negativeExponent = false;
        if (cursor.peek() == u'+' || cursor.peek() == u'-') {
            negativeExponent = cursor.peek() == u'-';
            cursor.next();
        }
        bool exponentDigit = false;
        while (isDigit(cursor.peek())) {
            exponentDigit = true;
            written = std::min(exponentCap, written * 10 + (cursor.peek().unicode() - u'0'));
            cursor.next();
        }
        if (!exponentDigit) {
            // "12E" or "12E+" is the number 12 followed by other text.
            written = 0;
            cursor.moveTo(mark);
        } else if (negativeExponent) {
            written = -written;
        }
    }
    const bool wholeText = cursor.atEnd();
    // Zeros after the point but before the first significant digit only move the point.
    if (digits.empty()) {
        LenientNumber zero;
        zero.m_wholeText = wholeText;
        return zero;
    }

    // Trailing zeros of the digits go into the exponent, so that the digits end in a non-zero one.
    long long exponent = written - pointShift;
    while (!digits.empty() && digits.back() == '0') {
        digits.pop_back();
        ++exponent;
    }
    number.m_wholeText = wholeText;
    number.m_digits = std::move(digits);
    number.m_exponent = exponent;
    return number;
}

bool LenientNumber::isBeyondDoubleRange() const
{
    if (isZero()) {
        return false;
    }
    const long long whole = wholeDigitCount();
    if (whole > 400) {
        return true;
    }
    if (whole < -400) {
        return false; // far below the smallest double: it reads as 0
    }
    // Near the edge, let the standard conversion decide whether it rounds to infinity.
    const std::string text = m_digits + 'e' + std::to_string(m_exponent);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range) {
        return whole > 0;
    }
    return std::isinf(value);
}

bool LenientNumber::isGreaterThan(long long limit) const
{
    if (isZero() || isNegative()) {
        return false;
    }
    const long long whole = wholeDigitCount();
    if (whole > 19) {
        return true;
    }
    if (whole <= 0) {
        return limit == 0; // a value between 0 and 1
    }
    // The whole part fits in 64 bits (at most 19 digits); the fraction is non-zero exactly when
    // the digits go on past the point, since they end in a non-zero digit.
    unsigned __int128 wholePart = 0;
    for (long long i = 0; i < whole; ++i) {
        const int digit = i < static_cast<long long>(m_digits.size()) ? m_digits[i] - '0' : 0;
        wholePart = wholePart * 10 + digit;
    }
    const bool hasFraction = whole < static_cast<long long>(m_digits.size());
    const auto bound = static_cast<unsigned __int128>(limit);
    return wholePart > bound || (wholePart == bound && hasFraction);
}

std::optional<long long> LenientNumber::scaledRoundedHalfEven(int decimals) const
{
    if (isZero()) {
        return 0;
    }
    const long long whole = wholeDigitCount() + decimals;
    if (whole > 19) {
        return std::nullopt;
    }
    const auto count = static_cast<long long>(m_digits.size());
    unsigned __int128 magnitude = 0;
    for (long long i = 0; i < whole; ++i) {
        magnitude = magnitude * 10 + (i < count ? m_digits[i] - '0' : 0);
    }
    // The digits past the point decide the rounding: beyond one half up, below it down, exactly
    // one half (a lone 5, since the digits end in a non-zero one) to the even neighbour.
    if (whole < count) {
        const long long first = std::max(whole, 0LL);
        int comparedToHalf = -1;
        if (whole >= 0) {
            const char lead = m_digits[first];
            if (lead > '5' || (lead == '5' && first + 1 < count)) {
                comparedToHalf = 1;
            } else if (lead == '5') {
                comparedToHalf = 0;
            }
        }
        if (comparedToHalf > 0 || (comparedToHalf == 0 && magnitude % 2 == 1)) {
            ++magnitude;
        }
    }
    const unsigned __int128 largest = static_cast<unsigned __int128>(std::numeric_limits<long long>::max());
    if (magnitude > largest) {
        return std::nullopt;
    }
    const auto value = static_cast<long long>(magnitude);
    return isNegative() ? -value : value;
}
