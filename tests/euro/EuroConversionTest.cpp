/*
 * Checks the lire and euro converter from typed text to caption. It covers a table of entries with
 * their result or refusal, random amounts checked against an exact rounding rule, and the refusal
 * messages. convertEntry reads the text, either refuses it with one of four numbered reasons or
 * converts it, and formats the result with the separator it is given. The remaining tests cover
 * its building blocks: generalNumber formats a double with fifteen significant digits,
 * LenientNumber scales a read number to four decimals with halves going to even, and EURO must
 * turn ten-thousandths of a lira into cents. A last test checks which pair is on show and where a
 * step moves.
 */
#include "euro/EuroConversion.h"
#include "QStringPrinting.h"
#include "euro/GeneralNumber.h"
#include "euro/LenientNumber.h"
#include "euro/Slideshow.h"

#include <QLocale>
#include <QString>

#include <gtest/gtest.h>

#include <array>
#include <random>

namespace {

// The Italian decimal comma, passed as the separator for the captions under test.
const QString comma = QStringLiteral(",");

// Folds a refusal into the text "refusal N", where N is the enum's value, so each table row
// compares one string whether the entry converts or not.
QString captionOf(Conversion conversion, const QString& text)
{
    const ConversionOutcome outcome = convertEntry(conversion, text, comma);
    if (outcome.refusal != Refusal::None) {
        return QStringLiteral("refusal %1").arg(static_cast<int>(outcome.refusal));
    }
    return outcome.caption;
}

// The exact rule for the cents of an amount of lire given in ten-thousandths: the quotient
// amount / 193627 lies within half a cent of the cents, a half going up:
// -1/2 <= amount / 193627 - cents < 1/2.
bool isNearestCentHalfUp(long long tenThousandths, long long cents)
{
    // Doubling keeps the half-cent bound in integers: the doubled difference must lie in [-193627,
    // 193627). For 96813 at 0 cents it is 193626, which is inside. For 96814 it is 193628, so 1
    // cent is needed, giving -193626. The 128-bit type holds the product and the doubling near the
    // largest amount, where twice about 9.2e18 would pass the range of long long.
    const __int128 twiceOff = 2 * (static_cast<__int128>(tenThousandths) - static_cast<__int128>(cents) * 193627);
    return -193627 <= twiceOff && twiceOff < 193627;
}

} // namespace

TEST(EuroConversion, EntriesGiveTheirResultOrRefusal)
{
    struct Row {
        Conversion conversion;
        const char* entry;
        const char* expected;
    };
    // One cent is 193627 ten-thousandths of a lira, so 1 euro is 1936,27 lire, as the rows show.
    const auto L = Conversion::LireToEuro;
    const auto E = Conversion::EuroToLire;
    // Worked rows on the lire side: 10 lire are 100000 ten-thousandths, 0.52 of a cent, so 0,01.
    // 1000 lire are 51.65 cents, so 0,52. 184 lire are 9.503 cents, shown as 0,1 with the trailing
    // zero dropped. On the euro side the amount behaves as rounded to four decimals with halves to
    // even: 0.00005 gives 0, and 0.00015 gives 2 ten-thousandths, that is 0,387254 lire.
    const Row rows[] = {
        // Lire to euro: the nearest cent, half a cent up.
        { L, "0", "0 Euro." },
        { L, "1", "0 Euro." },
        { L, "10", "0,01 Euro." },
        { L, "11", "0,01 Euro." },
        { L, "12", "0,01 Euro." },
        { L, "49", "0,03 Euro." },
        { L, "51", "0,03 Euro." },
        { L, "68", "0,04 Euro." },
        { L, "184", "0,1 Euro." },
        { L, "1000", "0,52 Euro." },
        { L, "1909", "0,99 Euro." },
        { L, "1927", "1 Euro." },
        { L, "1936.27", "1 Euro." },
        { L, "193627", "100 Euro." },
        { L, "100000", "51,65 Euro." },
        { L, "999999", "516,46 Euro." },
        { L, "1000000", "516,46 Euro." },
        { L, "637411611978554", "329195624566,07 Euro." },
        { L, "922337203685000", "476347412130,02 Euro." },
        // Euro to lire: the plain product, every decimal kept.
        { E, "0", "0 Lire." },
        { E, "0.00004", "0 Lire." },
        { E, "0.00005", "0 Lire." },
        { E, "0.00006", "0,193627 Lire." },
        { E, "0.00015", "0,387254 Lire." },
        { E, "0.01", "19,3627 Lire." },
        { E, "0.52", "1006,8604 Lire." },
        { E, "1", "1936,27 Lire." },
        { E, "1.5", "2904,405 Lire." },
        { E, "100", "193627 Lire." },
        { E, "516.46", "1000006,0042 Lire." },
        { E, "922337203685000", "1,78589385737915E+18 Lire." },
        // The reading: blanks anywhere, the point as the only separator, an exponent.
        { E, "12.50", "24203,375 Lire." },
        { L, " 1 0 0 0 ", "0,52 Euro." },
        { L, "\t1000\n", "0,52 Euro." },
        { L, "1 000 000", "516,46 Euro." },
        { L, "1E3", "0,52 Euro." },
        { L, "+1000", "0,52 Euro." },
        { L, "-0", "0 Euro." },
        { E, "0.", "0 Lire." },
        // Refusal 4: the text is not one number. Converting the number at its head would show the
        // result of another amount as if it were right.
        { E, "1.000.000,50", "refusal 4" },
        { E, "1,5", "refusal 4" },
        // A thousand euro written the Italian way cannot be told from one euro: refused, not read a
        // thousand times too small. A point that cannot group thousands is the decimal point.
        { E, "1.000", "refusal 4" },
        { E, "12.500", "refusal 4" },
        { E, "999.999", "refusal 4" },
        { E, "1.000.000", "refusal 4" },
        { E, " 1.000 ", "refusal 4" },
        { E, "1000", "1936270 Lire." },
        { E, "12.5", "24203,375 Lire." },
        { E, "1.0005", "1937,238135 Lire." },
        { E, "1.00", "1936,27 Lire." },
        { E, "0.125", "242,03375 Lire." },
        { E, "1234.567", "2390455,04509 Lire." },
        { L, "1.000.000", "refusal 4" },
        { E, "1.2.3", "refusal 4" },
        { E, "0,52", "refusal 4" },
        { E, "..5", "refusal 4" },
        { E, "tre euro", "refusal 4" },
        { L, "dieci", "refusal 4" },
        { L, "1e+3lire", "refusal 4" },
        { L, "1000E", "refusal 4" },
        { L, "1000e-", "refusal 4" },
        { L, "-", "refusal 4" },
        { E, ".", "refusal 4" },
        { E, "-5 euro", "refusal 4" },
        { E, ".5", "968,135 Lire." },
        { E, "5E-1", "968,135 Lire." },
        { E, "1e-400", "0 Lire." },
        // Refusals: 1 nothing but blanks, 2 above the limit or beyond any double, 3 below 0.
        { L, "", "refusal 1" },
        { E, "   ", "refusal 1" },
        { L, "922337203685001", "refusal 2" },
        { E, "922337203685000.0001", "refusal 2" },
        { E, "9.22337203685E14", "1,78589385737915E+18 Lire." },
        { L, "1e15", "refusal 2" },
        { E, "1e400", "refusal 2" },
        { L, "1e999999999999999999999", "refusal 2" },
        { L, "-5", "refusal 3" },
        { E, "-0.0001", "refusal 3" },
        { E, "-1e-400", "refusal 3" },
        // Below 0 however large: the sign is tested before the size.
        { E, "-1e400", "refusal 3" },
        { L, "-1e999999999999999999999", "refusal 3" },
        { L, "-922337203685001", "refusal 3" },
        { L, "- 1e309", "refusal 3" },
    };
    // Each entry is read as UTF-8, and the trace names it when its row fails.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.entry);
        EXPECT_EQ(captionOf(row.conversion, QString::fromUtf8(row.entry)), QString::fromUtf8(row.expected));
    }
}

TEST(EuroConversion, HundredsOfTypedDigitsAreRefusedAsTooLarge)
{
    // Sixteen nines already pass the fifteen-digit limit, and 309 or more nines lie beyond any
    // double. At every length a minus sign makes the refusal "below 0". After "0." the digits
    // round up to exactly 1 euro, 1936,27 lire.
    for (int length : { 16, 309, 310, 400, 5000 }) {
        SCOPED_TRACE(length);
        const QString digits(length, QLatin1Char('9'));
        EXPECT_EQ(captionOf(Conversion::LireToEuro, digits), QStringLiteral("refusal 2"));
        EXPECT_EQ(captionOf(Conversion::LireToEuro, u'-' + digits), QStringLiteral("refusal 3"));
        EXPECT_EQ(captionOf(Conversion::EuroToLire, QStringLiteral("0.") + digits), QStringLiteral("1936,27 Lire."));
    }
}

TEST(EuroConversion, RefusalsHaveTheirTexts)
{
    EXPECT_EQ(refusalText(Conversion::EuroToLire, Refusal::Empty),
        QStringLiteral("E' necessario immettere un valore in Euro nella casella di testo prima di premere "
                       "questo pulsante."));
    EXPECT_EQ(refusalText(Conversion::LireToEuro, Refusal::Empty),
        QStringLiteral("E' necessario immettere un valore in Lire nella casella di testo prima di premere "
                       "questo pulsante."));
    EXPECT_EQ(refusalText(Conversion::LireToEuro, Refusal::TooLarge),
        QStringLiteral("Il valore immesso non può essere superiore a 922337203685000."));
    EXPECT_EQ(refusalText(Conversion::EuroToLire, Refusal::Negative),
        QStringLiteral("Il valore immesso non può essere inferiore a 0."));
    EXPECT_EQ(refusalText(Conversion::EuroToLire, Refusal::NotANumber),
        QStringLiteral("Il valore immesso non è un numero valido. Utilizzare il punto per separare i decimali e "
                       "non separare le migliaia (ad esempio 1000000.50)."));
    // The not-a-number text is the same for both directions, while the empty-entry text names the
    // currency asked for.
    EXPECT_EQ(refusalText(Conversion::LireToEuro, Refusal::NotANumber),
        refusalText(Conversion::EuroToLire, Refusal::NotANumber));
    EXPECT_EQ(refusalTitle(), QStringLiteral("Vernubo 3.0 - Valore non valido"));
}

TEST(EuroConversion, CentsAreTheExactQuotientRoundedHalfUpForAMillionAmounts)
{
    // A fixed seed keeps the million amounts the same on every run.
    std::mt19937_64 random(20261212);
    // The largest amount is the entry limit in ten-thousandths, 922337203685000 times 10000, about
    // 9.22e18, still inside long long.
    const long long largest = entryLimit * 10000;
    std::uniform_int_distribution<long long> anyAmount(0, largest);
    std::uniform_int_distribution<long long> wholeLire(0, entryLimit);
    std::uniform_int_distribution<long long> smallAmount(0, 100'000'000);
    for (int i = 0; i < 1'000'000; ++i) {
        long long tenThousandths = 0;
        // A third of the amounts fall anywhere up to the largest, a third are whole lire, and a
        // third are at most 10000 lire.
        switch (i % 3) {
        case 0:
            tenThousandths = anyAmount(random);
            break;
        case 1:
            tenThousandths = wholeLire(random) * 10000;
            break;
        default:
            tenThousandths = smallAmount(random);
            break;
        }
        const long long cents = EURO(tenThousandths);
        // FAIL ends the test at the first wrong amount instead of reporting up to a million
        // failures.
        if (!isNearestCentHalfUp(tenThousandths, cents)) {
            FAIL() << "amount " << tenThousandths << " ten-thousandths of a lira gave " << cents << " cents";
        }
    }
    // The checked cases are zero, the two sides of the half cent (96813 rounds to 0 and 96814 to
    // 1), exactly one cent, and the largest amount.
    for (long long tenThousandths : { 0LL, 96813LL, 96814LL, 193627LL, largest }) {
        SCOPED_TRACE(tenThousandths);
        EXPECT_TRUE(isNearestCentHalfUp(tenThousandths, EURO(tenThousandths)));
    }
}

TEST(EuroConversion, TypedAmountsWithDecimalsConvertToTheNearestCent)
{
    // The whole road from the typed text to the caption, read back as cents.
    std::mt19937_64 random(403);
    std::uniform_int_distribution<long long> whole(0, entryLimit - 1);
    std::uniform_int_distribution<int> fraction(0, 9999);
    for (int i = 0; i < 20'000; ++i) {
        // Even rounds use any whole lire below the limit and odd rounds fewer than 100000 lire.
        // The decimals are padded to four digits, so 7 becomes "0007".
        const long long lire = i % 2 == 0 ? whole(random) : whole(random) % 100'000;
        const int decimals = fraction(random);
        const QString entry = QStringLiteral("%1.%2").arg(lire).arg(decimals, 4, 10, QLatin1Char('0'));
        const ConversionOutcome outcome = convertEntry(Conversion::LireToEuro, entry, comma);
        ASSERT_EQ(outcome.refusal, Refusal::None) << entry.toStdString();
        QString shown = outcome.caption;
        ASSERT_TRUE(shown.endsWith(QStringLiteral(" Euro.")));
        shown.chop(6);
        // The caption is read back as cents. With no comma, indexOf gives -1 and left(-1) returns
        // the whole text. The decimals are padded on the right, so "0,1" gives 10 cents, not 1.
        const qsizetype separator = shown.indexOf(comma);
        long long cents = shown.left(separator).toLongLong() * 100;
        if (separator >= 0) {
            cents += shown.mid(separator + 1).leftJustified(2, QLatin1Char('0')).toLongLong();
        }
        // The typed amount in ten-thousandths is the lire times 10000 plus the four decimals, so
        // the whole path from text to caption must round like EURO.
        ASSERT_TRUE(isNearestCentHalfUp(lire * 10000 + decimals, cents)) << entry.toStdString();
    }
}

TEST(GeneralNumber, FifteenSignificantDigitsAndTheExponentFormFrom1E15)
{
    struct Row {
        double value;
        const char* separator;
        const char* expected;
    };
    // At fifteen significant digits, 999999999999999.6 rounds up to sixteen digits and so shows as
    // 1E+15. The exponent form takes over from 1E+15 up, and the limit times 1936.27 shows as
    // 1,78589385737915E+18.
    const Row rows[] = {
        { 0, ",", "0" },
        { 1936.27, ",", "1936,27" },
        { 1936.27, ".", "1936.27" },
        { 0.52 * 1936.27, ",", "1006,8604" },
        { 193627, ",", "193627" },
        { 0.1, ",", "0,1" },
        { 0.000123, ",", "0,000123" },
        { 2.0 / 3.0, ",", "0,666666666666667" },
        { 123456789012345.6, ",", "123456789012346" },
        { 999999999999999.4, ",", "999999999999999" },
        { 999999999999999.6, ",", "1E+15" },
        { 1e15, ",", "1E+15" },
        { 1.5e15, ",", "1,5E+15" },
        { 922337203685000.0 * 1936.27, ",", "1,78589385737915E+18" },
        { 1e100, ",", "1E+100" },
        { -2.5, ",", "-2,5" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.expected);
        EXPECT_EQ(generalNumber(row.value, QString::fromLatin1(row.separator)), QString::fromLatin1(row.expected));
    }
}

TEST(GeneralNumber, TheSeparatorIsTheLocalesAndItalianForThePlainLocale)
{
    // The C locale gets the comma, like Italian. English for the United States gets the point,
    // which then appears in the captions.
    EXPECT_EQ(resultSeparator(QLocale::c()), QStringLiteral(","));
    EXPECT_EQ(resultSeparator(QLocale(QLocale::Italian, QLocale::Italy)), QStringLiteral(","));
    EXPECT_EQ(resultSeparator(QLocale(QLocale::English, QLocale::UnitedStates)), QStringLiteral("."));
    EXPECT_EQ(convertEntry(Conversion::EuroToLire, QStringLiteral("1"), QStringLiteral(".")).caption,
        QStringLiteral("1936.27 Lire."));
    EXPECT_EQ(convertEntry(Conversion::LireToEuro, QStringLiteral("1000"), QStringLiteral(".")).caption,
        QStringLiteral("0.52 Euro."));
}

TEST(LenientNumber, ScalesToFourDecimalsWithHalvesToEven)
{
    struct Row {
        const char* text;
        long long expected;
    };
    // Ten-thousandths with halves to even: 0.00015 is 1.5 and goes to 2, and 0.00025 is 2.5 and
    // also goes to 2. Anything above the half, such as 0.000250001, goes to 3. Negatives follow
    // the same rule, so -0.00015 gives -2.
    const Row rows[] = {
        { "0.00005", 0 },
        { "0.00015", 2 },
        { "0.000150001", 2 },
        { "0.00025", 2 },
        { "0.000250001", 3 },
        { "0.000049", 0 },
        { "12.5", 125000 },
        { "1e-9", 0 },
        { "-0.00005", 0 },
        { "-0.00015", -2 },
        { "922337203685000", 9223372036850000000 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(LenientNumber::read(QString::fromLatin1(row.text)).scaledRoundedHalfEven(4), row.expected);
    }
    // 922337203685477.5808 times 10000 is 9223372036854775808, one more than the largest long
    // long, so no value is given.
    EXPECT_FALSE(LenientNumber::read(QStringLiteral("922337203685477.5808")).scaledRoundedHalfEven(4).has_value());
}

TEST(Slideshow, TheFirstCompletePairIsOnShowAndAStepShowsTheNext)
{
    // A pair whose two values are both true counts as complete. With none complete there is
    // nothing on show and the step gives no value.
    std::array<SlidePair, 8> pairs {};
    EXPECT_FALSE(pairAfterStep(pairs).has_value());
    pairs[0] = { true, true };
    EXPECT_EQ(pairAfterStep(pairs), 1);
    pairs[0] = { true, false };
    EXPECT_FALSE(pairAfterStep(pairs).has_value());
    // The step gives the index after the pair on show, wrapping from 7 to 0, whether or not that
    // pair is complete. With pair 0 alone complete the step gave 1 although pair 1 is empty. The
    // first complete pair is the one on show, so adding pair 2 moves the show there and the step
    // to 3.
    pairs[7] = { true, true };
    EXPECT_EQ(pairAfterStep(pairs), 0);
    pairs[2] = { true, true };
    EXPECT_EQ(pairOnShow(pairs), 2);
    EXPECT_EQ(pairAfterStep(pairs), 3);
}
