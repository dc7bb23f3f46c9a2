#include "taxcode/CheckCharacter.h"

#include "taxcode/NamePart.h"

#include <optional>

namespace {

// The conversion tables of the tax-code standard (D.M. 23 dicembre 1976): even positions count a
// digit as itself and a letter as its place in the alphabet from 0; odd positions have their own
// values, the same for a digit and the letter of the same rank (0 and A count 1, 1 and B count 0).
constexpr int oddValues[26]
    = { 1, 0, 5, 7, 9, 13, 15, 17, 19, 21, 2, 4, 18, 20, 11, 3, 6, 8, 12, 14, 16, 10, 22, 25, 24, 23 };

std::optional<int> valueOf(QChar c, bool oddPosition)
{
    int rank = -1;
    if (c >= u'0' && c <= u'9') {
        rank = c.unicode() - u'0';
    } else if (c >= u'A' && c <= u'Z') {
        rank = c.unicode() - u'A';
    } else {
        return std::nullopt;
    }
    return oddPosition ? oddValues[rank] : rank;
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool passesFormat(QStringView code)
{
    if (code.size() < 12) {
        return false;
    }
    for (int i = 0; i < 6; ++i) {
        if (!isCapital(code.at(i))) {
            return false;
        }
    }
    return isDigit(code.at(6)) && isDigit(code.at(7)) && isCapital(code.at(8)) && isDigit(code.at(9))
        && isDigit(code.at(10)) && isCapital(code.at(11));
}

} // namespace

QStringView checkResult(QStringView code)
{
    static constexpr char16_t letters[] = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    const QStringView rejected = u"*****";
    if (!passesFormat(code)) {
        return rejected;
    }
    const bool checkGiven = code.size() == 16;
    const qsizetype counted = checkGiven ? 15 : code.size();
    int sum = 0;
    for (qsizetype i = 0; i < counted; ++i) {
        // Positions after the twelfth are not tested; one that no table values cannot make a
        // check letter, so such a code is rejected like a malformed one.
        const std::optional<int> value = valueOf(code.at(i), i % 2 == 0);
        if (!value) {
            return rejected;
        }
        sum += *value;
    }
    const QStringView letter(letters + sum % 26, 1);
    if (!checkGiven) {
        return letter;
    }
    return code.at(15) == letter.front() ? QStringView(u"Esatto") : QStringView(u"Errato");
}
