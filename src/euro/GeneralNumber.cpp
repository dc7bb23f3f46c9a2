/*
 * Writes a double in the converter's general number form and chooses the separator that results
 * use. The digits come from std::to_chars in scientific form, so they do not depend on the C
 * locale. Trailing zeros are then dropped, and the exponent decides between the exponent form, a
 * whole or mixed number, and a fraction below 1.
 */
#include "euro/GeneralNumber.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

QString generalNumber(double value, const QString& decimalSeparator)
{
    if (!std::isfinite(value)) {
        return QString();
    }
    if (value == 0) {
        return QStringLiteral("0");
    }
    // Scientific form with 15 significant digits, independent of the C locale: "d.ddddddddddddddde+XX".
    std::array<char, 64> buffer {};
    // Precision 14 counts the digits after the first one, so there are 15 significant digits,
    // rounded to nearest.
    const auto result = std::to_chars(
        buffer.data(), buffer.data() + buffer.size(), std::fabs(value), std::chars_format::scientific, 14);
    const std::string scientific(buffer.data(), result.ptr);
    const auto e = scientific.find('e');
    // The mantissa without its point. For example, 1234 gives "1.23400000000000e+03": the digits
    // are "123400000000000" and the exponent is 3, and the trimming below leaves "1234".
    std::string digits = scientific.substr(0, 1) + scientific.substr(2, e - 2);
    const int exponent = std::atoi(scientific.c_str() + e + 1);
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }

    QString text = value < 0 ? QStringLiteral("-") : QString();
    if (exponent >= 15) {
        text += QChar(digits[0]);
        if (digits.size() > 1) {
            text += decimalSeparator + QString::fromLatin1(digits.substr(1));
        }
        text += QStringLiteral("E+") + QStringLiteral("%1").arg(exponent, 2, 10, QLatin1Char('0'));
        return text;
    }
    if (exponent >= 0) {
        const auto wholeCount = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= wholeCount) {
            return text + QString::fromLatin1(digits + std::string(wholeCount - digits.size(), '0'));
        }
        return text + QString::fromLatin1(digits.substr(0, wholeCount)) + decimalSeparator
            + QString::fromLatin1(digits.substr(wholeCount));
    }
    // Below 1, exponent -3 with digits "25" gives 0, the separator, two zeros and then 25, that is
    // 0,0025.
    return text + QStringLiteral("0") + decimalSeparator
        + QString::fromLatin1(std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits);
}

QString resultSeparator(const QLocale& locale)
{
    if (locale.language() == QLocale::C) {
        return QStringLiteral(",");
    }
    return locale.decimalPoint();
}
