/*
 * Converts between record numbers and the marker text, and formats numbers for the size message.
 */
#include "archive/RecordMarker.h"

#include <QLocale>

namespace recordMarker {

QString text(double number)
{
    // 'g' with 15 digits writes 7 as " 7" and 2.5 as " 2.5", with no trailing zeros.
    return u' ' + QString::number(number, 'g', 15);
}

double value(const QString& marker)
{
    qsizetype i = 0;
    while (i < marker.size() && marker.at(i) == u' ') {
        ++i;
    }
    double sign = 1;
    if (i < marker.size() && (marker.at(i) == u'-' || marker.at(i) == u'+')) {
        sign = marker.at(i) == u'-' ? -1 : 1;
        ++i;
    }
    double result = 0;
    double scale = 0;
    for (; i < marker.size(); ++i) {
        const QChar c = marker.at(i);
        // Only the first point starts decimals; a second one, being below '0', ends the number, so
        // " -2.5.1" reads as -2.5.
        if (c == u'.' && scale == 0) {
            scale = 1;
            continue;
        }
        if (c < u'0' || c > u'9') {
            break;
        }
        if (scale == 0) {
            result = result * 10 + (c.unicode() - u'0');
        } else {
            scale /= 10;
            result += scale * (c.unicode() - u'0');
        }
    }
    return sign * result;
}

QString plainNumber(double number)
{
    QString digits = QString::number(number, 'f', 0);
    // Whole numbers keep the 'f' form with no decimals, which never uses an exponent; a fractional
    // 2.5 goes through 'g' and becomes "2,5" under the C locale or an Italian one.
    if (number != double(qint64(number))) {
        digits = QString::number(number, 'g', 15);
        const QLocale system = QLocale::system();
        const QString point = system.language() == QLocale::C ? QStringLiteral(",") : system.decimalPoint();
        digits.replace(u'.', point);
    }
    return digits;
}

} // namespace recordMarker
