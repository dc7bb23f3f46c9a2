/*
 * Checks the calculator's routines one at a time against tables of typed inputs and expected
 * parts. It covers the cleaning and letters of surnames and names, the month letter and day part,
 * and the days of a month. It also covers reading leading numbers, CHKFISC in its plain and
 * reporting modes, the normalising of municipality names, and the CAP and PREF register answers.
 * Each row runs under SCOPED_TRACE or a streamed message, so a failure names the input that caused
 * it.
 */
#include "support/CalculatorRoutines.h"

#include "support/ScriptedMessageBoxes.h"
#include "taxcode/BirthDate.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The surname part takes three non-vowels; the name part takes four and keeps the first, third and
// fourth. D'Angelo cleans to DANGELO, which gives D,N,G for the surname and D,N,G,L, so DGL, for
// the name.
TEST(NameParts, SurnameAndFirstNameTakeConsonantsThenVowelsThenX)
{
    struct Row {
        QString typed;
        QString cleaned;
        QString surnamePart;
        QString namePart;
    };
    // Strauß gives S,T,R,ß for the name part and so SRß. A lone apostrophe cleans to nothing, and
    // both parts stay empty, with no X padding. Ú and Ñ are kept as they are, since only the
    // grave-accented vowels and É are mapped.
    const Row rows[] = {
        { u"Rossi"_s, u"ROSSI"_s, u"RSS"_s, u"RSS"_s },
        { u"Mario"_s, u"MARIO"_s, u"MRA"_s, u"MRA"_s },
        { u"D'Angelo"_s, u"DANGELO"_s, u"DNG"_s, u"DGL"_s },
        { u"Fo"_s, u"FO"_s, u"FOX"_s, u"FOX"_s },
        { u"Ia"_s, u"IA"_s, u"IAX"_s, u"IAX"_s },
        { u"Gianfranco"_s, u"GIANFRANCO"_s, u"GNF"_s, u"GFR"_s },
        { u"O"_s, u"O"_s, u"OXX"_s, u"OXX"_s },
        { u"Eva"_s, u"EVA"_s, u"VEA"_s, u"VEA"_s },
        { u"R2"_s, u"R2"_s, u"R22"_s, u"R22"_s },
        { u"'"_s, QString(), QString(), QString() },
        { u"  de la Cruz-Núñez. "_s, u"DELACRUZNÚÑEZ"_s, u"DLC"_s, u"DCR"_s },
        { u"Nicolò"_s, u"NICOLO"_s, u"NCL"_s, u"NCL"_s },
        { u"àèéìòù"_s, u"AEEIOU"_s, u"AEE"_s, u"AEE"_s },
        // Per-character upper case: "ß" stays one character instead of becoming "SS".
        { u"Strauß"_s, u"STRAUß"_s, u"STR"_s, u"SRß"_s },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed.toStdString());
        // The cleaned text, not the typed one, goes to SurnameCode and FirstNameCode, so a row's
        // parts follow from its cleaned column.
        const QString cleaned = CleanNamePart(row.typed);
        EXPECT_EQ(cleaned, row.cleaned);
        EXPECT_EQ(SurnameCode(cleaned), row.surnamePart);
        EXPECT_EQ(FirstNameCode(cleaned), row.namePart);
    }
}

// Months outside 1 to 12 give no letter. With woman true the day gains 40, so "31" gives 71, and
// both "7" and "07" end as two characters.
TEST(BirthDateParts, MonthLetterAndDayPart)
{
    const QString letters = u"ABCDEHLMPRST"_s;
    for (int month = 1; month <= 12; ++month) {
        EXPECT_EQ(MonthLetter(month), QString(letters.at(month - 1)));
    }
    EXPECT_EQ(MonthLetter(0), QString());
    EXPECT_EQ(MonthLetter(13), QString());
    EXPECT_EQ(MonthLetter(leadingNumber(u"01"_s)), u"A"_s);

    struct Row {
        QString day;
        bool woman;
        QString part;
    };
    const Row rows[] = {
        { u"7"_s, false, u"07"_s },
        { u"07"_s, false, u"07"_s },
        { u"7"_s, true, u"47"_s },
        { u"07"_s, true, u"47"_s },
        { u"31"_s, true, u"71"_s },
        { u"01"_s, false, u"01"_s },
    };
    for (const Row& row : rows) {
        EXPECT_EQ(DayPart(row.day, row.woman), row.part) << row.day.toStdString() << " " << row.woman;
    }
}

// Each row gives a month number and a year text of two or four digits. February is the only month
// whose answer changes with the year here.
TEST(BirthDateParts, DaysInMonthFollowTheGregorianCalendar)
{
    struct Row {
        long long month;
        QString year;
        int days;
    };
    const Row rows[] = {
        { 1, u"1980"_s, 31 }, { 4, u"1980"_s, 30 }, { 11, u"80"_s, 30 }, { 12, u"1999"_s, 31 }, { 2, u"1980"_s, 29 },
        { 2, u"1981"_s, 28 }, { 2, u"1900"_s, 28 }, // a century is no leap year...
        { 2, u"2000"_s, 29 }, // ...unless it divides by 400
        { 2, u"80"_s, 29 }, // two digits leave the century open
        { 2, u"00"_s, 29 }, // 2000
        { 2, u"81"_s, 28 }, { 13, u"1980"_s, 31 }, // no month: refused on its own
    };
    for (const Row& row : rows) {
        EXPECT_EQ(daysInMonth(row.month, row.year), row.days) << row.month << " " << row.year.toStdString();
    }
}

// leadingNumber skips a leading blank, reads a minus sign and stops at the first non-digit, giving
// 0 when no digit starts the text. isDigitText refuses any blank, letter or empty text.
TEST(BirthDateParts, LeadingNumberAndDigitTexts)
{
    EXPECT_EQ(leadingNumber(u"07"_s), 7);
    EXPECT_EQ(leadingNumber(u" 12ab"_s), 12);
    EXPECT_EQ(leadingNumber(u"ab"_s), 0);
    EXPECT_EQ(leadingNumber(u"-3"_s), -3);
    EXPECT_GT(leadingNumber(QString(300, u'9')), 1000000000000LL); // no overflow, no wrap
    EXPECT_TRUE(isDigitText(u"07"_s));
    EXPECT_FALSE(isDigitText(u"1a"_s));
    EXPECT_FALSE(isDigitText(u" 7"_s));
    EXPECT_FALSE(isDigitText(QString()));
}

// Fifteen well-formed characters give the check letter. Sixteen give Esatto or Errato, by whether
// the last one matches. Anything that fails the format gives *****. Lower-case input gives the
// same answers as upper case.
TEST(CheckCharacter, PlainModeGivesTheLetterOrTheVerdict)
{
    struct Row {
        QString code;
        QString result;
    };
    const Row rows[] = {
        { u"RSSMRA80A01A001"_s, u"B"_s }, { u"rssmra80a01a001"_s, u"B"_s }, { u"RSSMRA80A01H501"_s, u"U"_s },
        { u"RSSMRA80A47A001"_s, u"W"_s }, { u"RSSMRA80A01A001B"_s, u"Esatto"_s },
        { u"RSSMRA80A01A001X"_s, u"Errato"_s }, { u"RSSMRA80A01####"_s, u"*****"_s },
        { u"RSSMRA8OA01A001"_s, u"*****"_s },
        { u"RSSMRA8OA01A001B"_s, u"*****"_s }, // sixteen characters that fail the format: not "Errato"
        { u"RSSMRA80A01"_s, u"*****"_s }, { u"RSSMRA80A01A"_s, u"A"_s }, { u"R22MRA80A01A001"_s, u"*****"_s },
        { QString(), u"*****"_s },
        { u"RSSMRA80A01A0#1"_s, u"*****"_s }, // a sign after the tested positions has no value
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.code.toStdString());
        // A copy, because CHKFISC takes the code by reference and changes it; the copy is compared
        // afterwards.
        QString code = row.code;
        EXPECT_EQ(CHKFISC(code), row.result);
        EXPECT_EQ(code, row.code.toUpper()); // left upper-cased in the caller's variable
    }
}

// Mode 1 answers an empty text and reports through the message boxes. A wrong check letter and a
// wrong length each get one message. A right code, and a sixteen-character code that fails the
// format, get none.
TEST(CheckCharacter, ReportingModeShowsItsMessagesAndAnswersNothing)
{
    struct Row {
        QString code;
        QStringList messages;
    };
    const Row rows[] = {
        { u"RSSMRA80A01A001B"_s, {} },
        { u"RSSMRA80A01A001X"_s, { u"Il Codice Fiscale non è esatto."_s } },
        { u"RSSMRA80A01A001"_s, { u"Ricontrollare il numero dei caratteri del Codice Fiscale."_s } },
        { u"RSSMRA8OA01A001B"_s, {} },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.code.toStdString());
        ScriptedMessageBoxes messages;
        QString code = row.code;
        EXPECT_EQ(CHKFISC(code, 1, messages), QString());
        QStringList shown;
        // Each message is a plain Ok box under the program's title alone, with no subject after
        // it.
        for (const auto& asked : messages.asked()) {
            shown << asked.text;
            EXPECT_EQ(asked.code, MessageCode::Ok);
            EXPECT_EQ(asked.title, u"Vernubo 3.0"_s);
        }
        EXPECT_EQ(shown, row.messages);
        // Mode 0 (and any other) shows nothing.
        ScriptedMessageBoxes silent;
        // The same code goes through mode 0, which must answer something and show nothing.
        code = row.code;
        EXPECT_FALSE(CHKFISC(code, 0, silent).isEmpty());
        EXPECT_TRUE(silent.asked().isEmpty());
    }
}

// Upper-cases, keeps the first 18 typed characters, then drops blanks, apostrophes, hyphens and
// dots and maps the accented vowels, so Montù becomes MONTU.
TEST(MunicipalityNames, NormalisedAsTheRegisterStoresThem)
{
    struct Row {
        QString typed;
        QString normalised;
    };
    const Row rows[] = {
        { u"Abano Terme"_s, u"ABANOTERME"_s },
        { u"Castrocaro Terme e Terra del Sole"_s, u"CASTROCAROTERMEE"_s }, // first 18 typed characters only
        { u"Sant'Agata de' Goti"_s, u"SANTAGATADEGOT"_s }, { u"Montù Beccaria"_s, u"MONTUBECCARIA"_s },
        { u"Perù"_s, u"PERU"_s }, { u" ' - . "_s, QString() },
        { u"  Roma  "_s, u"ROMA"_s }, // not trimmed, the blanks are dropped
    };
    for (const Row& row : rows) {
        EXPECT_EQ(NormaliseMunicipalityName(row.typed), row.normalised) << row.typed.toStdString();
    }
}

// A name of signs only normalises to an empty text, and both the direct lookup and CAP then find
// nothing.
TEST(MunicipalityNames, OnlySignsTypedIsNotFound)
{
    for (const QString& typed : { u"'"_s, u"  "_s, u"-."_s }) {
        const QString name = NormaliseMunicipalityName(typed);
        EXPECT_EQ(LookupMunicipality(name, u"MI"_s, int(name.size()), 1), QString());
        ScriptedMessageBoxes messages;
        QString place = typed;
        EXPECT_EQ(CAP(place, u"MI"_s, messages), QString());
    }
}

// CAP and PREF upper-case the caller's place and accept a province in any case. A province that is
// not two letters gets one message from each call, two in all. An empty province gets none and
// still finds nothing.
TEST(PostalCodeAndPrefix, AnswerFromTheRegisterAndReportABadProvince)
{
    struct Row {
        QString place;
        QString province;
        QString postCode;
        QString prefix;
        bool provinceMessage;
    };
    const Row rows[] = {
        { u"Abano Terme"_s, u"PD"_s, u"35031"_s, u"049"_s, false },
        { u"abano terme"_s, u"pd"_s, u"35031"_s, u"049"_s, false },
        { u"Abbiategrasso"_s, u"MI"_s, u"20081"_s, u"02"_s, false },
        { u"Roccaraso"_s, u"AQ"_s, u"67037"_s, u"0864"_s, false },
        { u"Albania"_s, u"EE"_s, QString(), QString(), false },
        { u"Roma"_s, u"Roma"_s, QString(), QString(), true },
        { u"Roma"_s, u"R1"_s, QString(), QString(), true },
        { u"Roma"_s, QString(), QString(), QString(), false },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE((row.place + u' ' + row.province).toStdString());
        ScriptedMessageBoxes messages;
        QString place = row.place;
        EXPECT_EQ(CAP(place, row.province, messages), row.postCode);
        EXPECT_EQ(place, row.place.toUpper());
        place = row.place;
        EXPECT_EQ(PREF(place, row.province, messages), row.prefix);
        // ASSERT ends the row here when the count is off, so the loop below never checks messages
        // that should not exist.
        ASSERT_EQ(messages.asked().size(), row.provinceMessage ? 2 : 0);
        for (const auto& asked : messages.asked()) {
            EXPECT_EQ(asked.text, u"Inserire le due lettere relative alla Provincia."_s);
            EXPECT_EQ(asked.code, MessageCode::Ok);
            EXPECT_EQ(asked.title, u"Vernubo 3.0"_s);
        }
    }
}
