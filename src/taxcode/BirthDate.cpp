/*
 * Turns the typed day, month and year of a birth date into tax-code pieces: a leading-number
 * reader, a digits-only test, the month letter, the month length and the two-character day part.
 * daysInMonth and DayPart read their numbers through leadingNumber, so blanks and one leading sign
 * are tolerated.
 */
#include "taxcode/BirthDate.h"

#include <array>
#include <limits>

long long leadingNumber(const QString& text)
{
    // Once value reaches the ceiling, further digits are ignored; below it, value * 10 + 9 stays
    // far below the largest long long.
    constexpr long long ceiling = std::numeric_limits<long long>::max() / 10 - 10;
    long long value = 0;
    bool negative = false;
    bool seenSign = false;
    bool seenDigit = false;
    for (const QChar c : text) {
        if (c == u' ') {
            continue;
        }
        // A sign counts only once and only before any digit: " - 7" gives -7, while "5-" stops at
        // the dash and gives 5.
        if (!seenDigit && !seenSign && (c == u'-' || c == u'+')) {
            negative = c == u'-';
            seenSign = true;
            continue;
        }
        // Any other character ends the number: "12a3" gives 12.
        if (c < u'0' || c > u'9') {
            break;
        }
        seenDigit = true;
        if (value < ceiling) {
            value = value * 10 + (c.unicode() - u'0');
        }
    }
    return negative ? -value : value;
}

bool isDigitText(const QString& text)
{
    if (text.isEmpty()) {
        return false;
    }
    for (const QChar c : text) {
        if (c < u'0' || c > u'9') {
            return false;
        }
    }
    return true;
}

QStringView monthLetterOf(long long month)
{
    static constexpr char16_t letters[] = u"ABCDEHLMPRST";
    if (month < 1 || month > 12) {
        return {};
    }
    // The view points into the static table, so it stays valid; month 5 gives letters[4], E.
    return QStringView(letters + (month - 1), 1);
}

QString MonthLetter(long long month)
{
    return monthLetterOf(month).toString();
}

int daysInMonth(long long month, const QString& yearText)
{
    static constexpr int lengths[] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    if (month < 1 || month > 12) {
        return 31;
    }
    if (month != 2) {
        return lengths[month - 1];
    }
    const long long year = leadingNumber(yearText);
    // "1900" is not a leap year, giving 28; "00" gives 29 because 0 % 4 == 0.
    const bool leap = yearText.size() >= 4 ? (year % 4 == 0 && year % 100 != 0) || year % 400 == 0 : year % 4 == 0;
    return leap ? 29 : 28;
}

namespace {

// The texts 00 to 99 side by side: a day part taken from here is handed on without copying.
constexpr auto twoDigitTexts = [] {
    std::array<QChar, 200> texts {};
    for (int n = 0; n < 100; ++n) {
        texts[2 * n] = QChar(u'0' + n / 10);
        texts[2 * n + 1] = QChar(u'0' + n % 10);
    }
    return texts;
}();

QString twoDigits(long long n)
{
    // The view points into the constant table, so n must be 0 to 99; both callers ensure this.
    return QString::fromRawData(twoDigitTexts.data() + 2 * n, 2);
}

} // namespace

QString DayPart(const QString& dayText, bool woman)
{
    if (woman) {
        // A woman's day "7" gives 47, returned as "47" from the table; a number outside 0 to 99
        // falls through to be written in full.
        const long long value = leadingNumber(dayText) + 40;
        if (value >= 0 && value <= 99) {
            return twoDigits(value);
        }
    } else if (dayText.size() == 1 && dayText.front() >= u'0' && dayText.front() <= u'9') {
        // A man's single digit "7" becomes "07" from the table.
        return twoDigits(dayText.front().unicode() - u'0');
    }
    // Reached for a man's day that is not a single digit, kept as typed ("12" stays "12"), and for
    // a woman's day outside 0 to 99; only a man's single non-digit character gets the leading 0.
    QString part = woman ? QString::number(leadingNumber(dayText) + 40) : dayText;
    if (part.size() == 1) {
        part.prepend(u'0');
    }
    return part;
}
