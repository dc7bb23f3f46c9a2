#include "taxcode/BirthDate.h"

#include <limits>

long long leadingNumber(const QString& text)
{
    constexpr long long ceiling = std::numeric_limits<long long>::max() / 10 - 10;
    long long value = 0;
    bool negative = false;
    bool seenSign = false;
    bool seenDigit = false;
    for (const QChar c : text) {
        if (c == u' ') {
            continue;
        }
        if (!seenDigit && !seenSign && (c == u'-' || c == u'+')) {
            negative = c == u'-';
            seenSign = true;
            continue;
        }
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

QString MonthLetter(long long month)
{
    static const char letters[] = "ABCDEHLMPRST";
    if (month < 1 || month > 12) {
        return {};
    }
    return QString(QChar(letters[month - 1]));
}

QString DayPart(const QString& dayText, bool woman)
{
    QString part = woman ? QString::number(leadingNumber(dayText) + 40) : dayText;
    if (part.size() == 1) {
        part.prepend(u'0');
    }
    return part;
}
