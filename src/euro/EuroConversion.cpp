#include "euro/EuroConversion.h"

#include "euro/GeneralNumber.h"
#include "euro/LenientNumber.h"
#include "platform/BlankTrim.h"
#include "platform/MessageBoxes.h"
#include "platform/ProgramTitle.h"

#include <QRegularExpression>

namespace {

// The rate as the divisor of cents: (lire x 10000) / (1936.27 x 100) = lire x 10000 / 193627.
constexpr long long centDivisor = 193627;

// A thousand euro as Italians write it, "1.000" (or "12.500", "1.000.000"): a leading group of one to
// three digits, then groups of a point and three digits. Read as a decimal amount it is a thousand
// times too small, and nothing tells the two apart, so it is taken for no amount at all.
bool isGroupedInThousands(const QString& text)
{
    static const QRegularExpression grouped(QStringLiteral("^[1-9][0-9]{0,2}(\\.[0-9]{3})+$"));
    QString compact = text;
    compact.remove(u' ').remove(u'\t').remove(u'\n');
    return grouped.match(compact).hasMatch();
}

} // namespace

double Lire(long long euroTenThousandths)
{
    const double euro = static_cast<double>(euroTenThousandths) / 10000.0;
    return euro * lireRate;
}

long long EURO(long long lireTenThousandths)
{
    const long long cents = lireTenThousandths / centDivisor;
    const long long remainder = lireTenThousandths % centDivisor;
    return 2 * remainder >= centDivisor ? cents + 1 : cents;
}

QString centsText(long long cents, const QString& decimalSeparator)
{
    const long long whole = cents / 100;
    const long long part = cents % 100;
    QString text = QString::number(whole);
    if (part == 0) {
        return text;
    }
    text += decimalSeparator;
    if (part % 10 == 0) {
        return text + QString::number(part / 10);
    }
    return text + QStringLiteral("%1").arg(part, 2, 10, QLatin1Char('0'));
}

ConversionOutcome convertEntry(Conversion conversion, const QString& text, const QString& decimalSeparator)
{
    if (isBlank(text)) {
        return { Refusal::Empty, {} };
    }
    const LenientNumber amount = LenientNumber::read(text);
    // Only the whole text is the amount: converting the head of "1.000.000,50" would show the
    // result for 1 euro as if it were right.
    if (!amount.isWholeText() || (conversion == Conversion::EuroToLire && isGroupedInThousands(text))) {
        return { Refusal::NotANumber, {} };
    }
    // The sign first: a negative amount is below 0 however many digits it has, and is never
    // greater than the limit, so no other entry changes its refusal.
    if (amount.isNegative()) {
        return { Refusal::Negative, {} };
    }
    if (amount.isBeyondDoubleRange() || amount.isGreaterThan(entryLimit)) {
        return { Refusal::TooLarge, {} };
    }
    // Within the limit the amount always fits four decimal places in 64 bits.
    const long long tenThousandths = amount.scaledRoundedHalfEven(4).value_or(0);
    if (conversion == Conversion::EuroToLire) {
        return { Refusal::None, generalNumber(Lire(tenThousandths), decimalSeparator) + QStringLiteral(" Lire.") };
    }
    return { Refusal::None, centsText(EURO(tenThousandths), decimalSeparator) + QStringLiteral(" Euro.") };
}

QString refusalText(Conversion conversion, Refusal refusal)
{
    switch (refusal) {
    case Refusal::Empty:
        return conversion == Conversion::EuroToLire
            ? QStringLiteral("E' necessario immettere un valore in Euro nella casella di testo prima di "
                             "premere questo pulsante.")
            : QStringLiteral("E' necessario immettere un valore in Lire nella casella di testo prima di "
                             "premere questo pulsante.");
    case Refusal::TooLarge:
        return QStringLiteral("Il valore immesso non può essere superiore a 922337203685000.");
    case Refusal::Negative:
        return QStringLiteral("Il valore immesso non può essere inferiore a 0.");
    case Refusal::NotANumber:
        return QStringLiteral("Il valore immesso non è un numero valido. Utilizzare il punto per separare i "
                              "decimali e non separare le migliaia (ad esempio 1000000.50).");
    case Refusal::None:
        break;
    }
    return QString();
}

QString refusalTitle()
{
    return programTitle(QStringLiteral("Valore non valido"));
}
