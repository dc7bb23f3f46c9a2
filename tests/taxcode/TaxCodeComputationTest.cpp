/*
 * Drives ComputeTaxCode end to end with scripted message boxes. Each case starts from one valid
 * set of inputs and changes one or a few fields. It then checks the messages shown, the box the
 * focus goes to, the code, the sentence on postal code and prefix, and the day part. The last test
 * passes a callback that raises and lowers the hourglass, and checks that no message is shown
 * while it is up.
 */
#include "taxcode/TaxCodeComputation.h"
#include "support/ScriptedMessageBoxes.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// A full valid set of inputs whose code begins RSSMRA80A01A001 and whose place is in the register
// with postal code 35031 and prefix 049. Every row starts from it, so only the row's own change
// can make a check fail.
TaxCodeInputs rossiMario()
{
    return { .surname = u"Rossi"_s,
        .name = u"Mario"_s,
        .sex = u"M"_s,
        .municipality = u"Abano Terme"_s,
        .province = u"PD"_s,
        .day = u"01"_s,
        .month = u"01"_s,
        .year = u"1980"_s };
}

// Shared by every row that leaves Abano Terme as the place.
const QString abanoSentence = u"Il CAP del Comune di nascita è 35031 mentre il suo prefisso telefonico è 049."_s;

} // namespace

// Each row breaks one input of the valid set, so exactly one message must be shown: the first
// refusal the computation meets. An empty field is reported under the missing-data subject and a
// wrong value under the wrong-data subject. The focus names the box to correct. No code and no
// sentence are produced for any row.
TEST(TaxCodeComputation, ChecksTheInputsInOrderWithTheirMessages)
{
    struct Row {
        const char* what;
        // Each row gives a captureless lambda, which converts to this plain function pointer.
        void (*change)(TaxCodeInputs&);
        QString message;
        QString subject;
        QString focus;
    };
    const QString missing = u"Vernubo 3.0 - Dati mancanti"_s;
    const QString wrong = u"Vernubo 3.0 - Dati inesatti"_s;
    // Blank texts count as not entered. A day, month or year that is not a plain digit text (a
    // placeholder, a letter, a blank or a minus sign) gets the "not indicated correctly" message,
    // not a range message.
    const Row rows[] = {
        { "blank surname", [](TaxCodeInputs& in) { in.surname = u"   "_s; }, u"Non è stato immesso il COGNOME."_s,
            missing, u"txtCognome"_s },
        { "empty name", [](TaxCodeInputs& in) { in.name.clear(); }, u"Non è stato immesso il NOME."_s, missing,
            u"txtNome"_s },
        { "empty place", [](TaxCodeInputs& in) { in.municipality = u" "_s; },
            u"Non è stato immesso il COMUNE DI NASCITA."_s, missing, u"txtComune"_s },
        { "empty province", [](TaxCodeInputs& in) { in.province.clear(); },
            u"Non è stata immessa la sigla della PROVINCIA del Comune di nascita."_s, missing, u"txtProv"_s },
        { "day placeholder", [](TaxCodeInputs& in) { in.day = u"GG"_s; },
            u"Il giorno di nascita non è stato indicato correttamente."_s, wrong, u"txtGiorno"_s },
        { "pasted day that is no number", [](TaxCodeInputs& in) { in.day = u"1a"_s; },
            u"Il giorno di nascita non è stato indicato correttamente."_s, wrong, u"txtGiorno"_s },
        { "day 32", [](TaxCodeInputs& in) { in.day = u"32"_s; },
            u"Il giorno di nascita non può essere superiore a 31."_s, wrong, u"txtGiorno"_s },
        { "day 0", [](TaxCodeInputs& in) { in.day = u"0"_s; }, u"Il giorno di nascita non può essere inferiore a 1."_s,
            wrong, u"txtGiorno"_s },
        { "month placeholder", [](TaxCodeInputs& in) { in.month = u"MM"_s; },
            u"Il mese di nascita non è stato indicato correttamente."_s, wrong, u"txtMese"_s },
        { "pasted month that is no number", [](TaxCodeInputs& in) { in.month = u"x1"_s; },
            u"Il mese di nascita non è stato indicato correttamente."_s, wrong, u"txtMese"_s },
        { "month 13", [](TaxCodeInputs& in) { in.month = u"13"_s; },
            u"Il mese di nascita non può essere superiore a 12."_s, wrong, u"txtMese"_s },
        { "month 00", [](TaxCodeInputs& in) { in.month = u"00"_s; },
            u"Il mese di nascita non può essere inferiore a 1."_s, wrong, u"txtMese"_s },
        { "year placeholder", [](TaxCodeInputs& in) { in.year = u"ANNO"_s; },
            u"L'anno di nascita non è stato indicato correttamente."_s, wrong, u"txtAnno"_s },
        { "pasted year that is no number", [](TaxCodeInputs& in) { in.year = u"19ab"_s; },
            u"L'anno di nascita non è stato indicato correttamente."_s, wrong, u"txtAnno"_s },
        { "pasted year of letters only", [](TaxCodeInputs& in) { in.year = u"ab"_s; },
            u"L'anno di nascita non è stato indicato correttamente."_s, wrong, u"txtAnno"_s },
        { "pasted year with a blank", [](TaxCodeInputs& in) { in.year = u"19 80"_s; },
            u"L'anno di nascita non è stato indicato correttamente."_s, wrong, u"txtAnno"_s },
        { "pasted year with a sign", [](TaxCodeInputs& in) { in.year = u"-80"_s; },
            u"L'anno di nascita non è stato indicato correttamente."_s, wrong, u"txtAnno"_s },
        { "year of one digit", [](TaxCodeInputs& in) { in.year = u"8"_s; },
            u"Utilizzare da due a quattro cifre per indicare l'anno di nascita."_s, wrong, u"txtAnno"_s },
        { "day 31 of February",
            [](TaxCodeInputs& in) {
                // The year stays 1980, so February has 29 days, and the message names both the
                // month and the year.
                in.day = u"31"_s;
                in.month = u"02"_s;
            },
            u"Il giorno di nascita non può essere superiore a 29 per il mese e l'anno indicati."_s, wrong,
            u"txtGiorno"_s },
        { "day 29 of February 1900",
            [](TaxCodeInputs& in) {
                // 1900 divides by 100 but not by 400, so February has 28 days in it.
                in.day = u"29"_s;
                in.month = u"02"_s;
                in.year = u"1900"_s;
            },
            u"Il giorno di nascita non può essere superiore a 28 per il mese e l'anno indicati."_s, wrong,
            u"txtGiorno"_s },
        { "day 31 of April",
            [](TaxCodeInputs& in) {
                // April's limit of 30 does not depend on the year, so this message names the month
                // only.
                in.day = u"31"_s;
                in.month = u"04"_s;
            },
            u"Il giorno di nascita non può essere superiore a 30 per il mese indicato."_s, wrong, u"txtGiorno"_s },
        { "no sex", [](TaxCodeInputs& in) { in.sex.clear(); }, u"Il sesso non è stato indicato."_s, missing,
            u"txtSesso"_s },
        { "three-letter province", [](TaxCodeInputs& in) { in.province = u"rma"_s; },
            u"Nome della Provincia errato. E' necessario immettere la sigla corretta."_s, wrong, u"txtProv"_s },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        TaxCodeInputs inputs = rossiMario();
        row.change(inputs);
        ScriptedMessageBoxes messages;
        const TaxCodeOutcome outcome = ComputeTaxCode(inputs, messages);
        // ASSERT ends the row when the count is wrong, so front() below never reads an empty list.
        ASSERT_EQ(messages.asked().size(), 1);
        EXPECT_EQ(messages.asked().front().text, row.message);
        EXPECT_EQ(messages.asked().front().title, row.subject);
        EXPECT_EQ(messages.asked().front().code, MessageCode::OkInformation);
        EXPECT_EQ(outcome.focus, row.focus);
        EXPECT_FALSE(outcome.code.has_value());
        EXPECT_FALSE(outcome.sentence.has_value());
    }
}

// Rows that pass every check: no message may be shown, the code must be there and the focus must
// stay empty. A row whose sentence is std::nullopt skips only the sentence check.
TEST(TaxCodeComputation, ComputesTheCodeAndTheSentence)
{
    struct Row {
        const char* what;
        void (*change)(TaxCodeInputs&);
        QString code;
        std::optional<QString> sentence; // none: depends on the register's columns, not checked
        QString dayPart;
    };
    const QString none;
    const Row rows[] = {
        { "Rossi Mario", [](TaxCodeInputs&) {}, u"RSSMRA80A01A001B"_s, abanoSentence, u"01"_s },
        { "Rossi Maria",
            [](TaxCodeInputs& in) {
                // Sex F with day 7 gives the day part 47, and the month typed as one digit still
                // gives the letter A.
                in.name = u"Maria"_s;
                in.sex = u"F"_s;
                in.day = u"7"_s;
                in.month = u"1"_s;
            },
            u"RSSMRA80A47A001W"_s, abanoSentence, u"47"_s },
        { "two-digit year", [](TaxCodeInputs& in) { in.year = u"80"_s; }, u"RSSMRA80A01A001B"_s, abanoSentence,
            u"01"_s },
        { "day 29 of February of a leap year",
            [](TaxCodeInputs& in) {
                // 29 February 1980 passes the day check; the code carries B for February and 29
                // for the day.
                in.day = u"29"_s;
                in.month = u"02"_s;
            },
            u"RSSMRA80B29A001"_s, abanoSentence, u"29"_s },
        { "day 29 of February 2000",
            [](TaxCodeInputs& in) {
                in.day = u"29"_s;
                in.month = u"2"_s;
                in.year = u"2000"_s;
            },
            u"RSSMRA00B29A001"_s, abanoSentence, u"29"_s },
        { "day 31 of December",
            [](TaxCodeInputs& in) {
                in.day = u"31"_s;
                in.month = u"12"_s;
            },
            u"RSSMRA80T31A001"_s, abanoSentence, u"31"_s },
        { "place not in the register", [](TaxCodeInputs& in) { in.municipality = u"Atlantide"_s; },
            u"RSSMRA80A01####*****"_s, none, u"01"_s },
        { "place of signs only",
            [](TaxCodeInputs& in) {
                // A place of signs only normalises to nothing. Like an unknown place, it leaves
                // #### and ***** in a code of twenty characters.
                in.municipality = u"'"_s;
                in.province = u"MI"_s;
            },
            u"RSSMRA80A01####*****"_s, none, u"01"_s },
        { "a digit in the surname", [](TaxCodeInputs& in) { in.surname = u"R2"_s; }, u"R22MRA80A01A001*****"_s,
            abanoSentence, u"01"_s },
        { "foreign state",
            [](TaxCodeInputs& in) {
                // The province is typed as ee and is upper-cased before the lookup.
                in.municipality = u"Albania"_s;
                in.province = u"ee"_s;
            },
            u"RSSMRA80A01Z100"_s, none, u"01"_s },
        { "Lodi itself, not Lodivecchio",
            [](TaxCodeInputs& in) {
                // Lodi must match its own entry, not a longer name that begins with the same four
                // letters.
                in.municipality = u"Lodi"_s;
                in.province = u"LO"_s;
            },
            u"RSSMRA80A01E648"_s, u"Il CAP del Comune di nascita è 26900 mentre il suo prefisso telefonico è 0371."_s,
            u"01"_s },
        { "more than 18 characters",
            [](TaxCodeInputs& in) {
                // Only the first 18 typed characters are looked up, and the sentence is not
                // checked.
                in.municipality = u"Castrocaro Terme e Terra del Sole"_s;
                in.province = u"FO"_s;
            },
            u"RSSMRA80A01C339"_s, std::nullopt, u"01"_s },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        TaxCodeInputs inputs = rossiMario();
        row.change(inputs);
        ScriptedMessageBoxes messages;
        const TaxCodeOutcome outcome = ComputeTaxCode(inputs, messages);
        EXPECT_TRUE(messages.asked().isEmpty());
        ASSERT_TRUE(outcome.code.has_value());
        // Longer expectations, such as the rows ending in ####*****, are compared whole below.
        if (row.code.size() == 15) {
            // The check letter of a well-formed code is the standard's; only its place is checked here.
            EXPECT_EQ(outcome.code->left(15), row.code);
            EXPECT_EQ(outcome.code->size(), 16);
        } else {
            EXPECT_EQ(*outcome.code, row.code);
        }
        if (row.sentence) {
            EXPECT_EQ(outcome.sentence.value_or(u"?"_s), *row.sentence);
        }
        // The day part is checked on every row, including the rows whose sentence check is
        // skipped.
        EXPECT_EQ(outcome.dayPart.value_or(QString()), row.dayPart);
        EXPECT_TRUE(outcome.focus.isEmpty());
    }
}

// ROMA becomes RM only for the code's place part, which finds H501. CAP and PREF get roma as
// typed, and each shows the two-letter message. The postal code is blank, so the sentence is
// present but empty.
TEST(TaxCodeComputation, RomaAsProvinceComputesWithRmButFindsNoPostalCode)
{
    TaxCodeInputs inputs = rossiMario();
    inputs.municipality = u"Roma"_s;
    inputs.province = u"roma"_s;
    ScriptedMessageBoxes messages;
    const TaxCodeOutcome outcome = ComputeTaxCode(inputs, messages);
    EXPECT_EQ(outcome.code.value_or(QString()), u"RSSMRA80A01H501U"_s);
    EXPECT_EQ(outcome.sentence.value_or(u"?"_s), QString());
    ASSERT_EQ(messages.asked().size(), 2); // once from CAP, once from PREF
    EXPECT_EQ(messages.asked().at(0).text, u"Inserire le due lettere relative alla Provincia."_s);
    EXPECT_EQ(messages.asked().at(1).text, u"Inserire le due lettere relative alla Provincia."_s);
}

// A surname that is only an apostrophe passes the input checks, since it is not blank, but it
// cleans to nothing. The completeness test then shows its message and gives the placeholder in
// place of the code.
TEST(TaxCodeComputation, AFailedCompletenessTestLeavesNoCodeOnShow)
{
    TaxCodeInputs inputs = rossiMario();
    inputs.surname = u"'"_s;
    ScriptedMessageBoxes messages;
    const TaxCodeOutcome outcome = ComputeTaxCode(inputs, messages);
    ASSERT_EQ(messages.asked().size(), 1);
    EXPECT_EQ(messages.asked().front().text,
        u"Per ottenere il Codice Fiscale è necessario immettere tutti i dati nelle apposite caselle."_s);
    EXPECT_EQ(messages.asked().front().title, u"Vernubo 3.0 - Dati mancanti"_s);
    EXPECT_EQ(outcome.code.value_or(QString()), taxCodePlaceholder);
    EXPECT_EQ(outcome.sentence.value_or(u"?"_s), QString());
}

// The province check stops the computation after the day part is made. Sex F turns day 01 into 41,
// and that part comes back even though no code does, with the focus on the province box.
TEST(TaxCodeComputation, TheProvinceStopKeepsTheNewDayPart)
{
    TaxCodeInputs inputs = rossiMario();
    inputs.sex = u"F"_s;
    inputs.province = u"ABC"_s;
    ScriptedMessageBoxes messages;
    const TaxCodeOutcome outcome = ComputeTaxCode(inputs, messages);
    EXPECT_EQ(outcome.dayPart.value_or(QString()), u"41"_s);
    EXPECT_FALSE(outcome.code.has_value());
    EXPECT_EQ(outcome.focus, u"txtProv"_s);
}

namespace {

// Message boxes that note whether the hourglass was up when each one was shown.
class PointerWatchingMessages : public ScriptedMessageBoxes {
public:
    // Keeps a reference to the test's flag, so the flag must outlive this object; in the test it
    // is declared first.
    explicit PointerWatchingMessages(const bool& busy)
        : m_busy(busy)
    {
    }
    // Records the flag before handing the message on, so the list holds one entry per message, in
    // the order they were shown.
    MessageAnswer show(const QString& text, MessageCode code, const QString& title) override
    {
        busyWhenShown.append(m_busy);
        return ScriptedMessageBoxes::show(text, code, title);
    }
    QList<bool> busyWhenShown;

private:
    const bool& m_busy;
};

} // namespace

// The callback sees every raising and lowering of the hourglass. The calls must alternate and end
// lowered. The hourglass may go up only when the inputs passed their checks, and must be down each
// time a message is shown, even for the refusals that come after it went up.
TEST(TaxCodeComputation, TheHourglassShowsOnlyWhileComputingAndNeverOverAMessage)
{
    struct Row {
        const char* what;
        void (*change)(TaxCodeInputs&);
        int messages;
        bool computed; // the checks passed, so the hourglass went up
    };
    const Row rows[] = {
        { "a refused input", [](TaxCodeInputs& in) { in.name.clear(); }, 1, false },
        { "a computed code", [](TaxCodeInputs&) {}, 0, true },
        { "a province of three letters", [](TaxCodeInputs& in) { in.province = u"rma"_s; }, 1, true },
        { "the completeness test", [](TaxCodeInputs& in) { in.surname = u"'"_s; }, 1, true },
        { "the province message of CAP and PREF", [](TaxCodeInputs& in) { in.province = u"Roma"_s; }, 2, true },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        TaxCodeInputs inputs = rossiMario();
        row.change(inputs);
        // Declared before messages, which holds a reference to it.
        bool busy = false;
        int raised = 0;
        PointerWatchingMessages messages(busy);
        ComputeTaxCode(inputs, messages, [&](bool on) {
            // Comparing with the current flag catches two raisings, or two lowerings, in a row.
            EXPECT_NE(busy, on); // never raised twice or lowered twice
            busy = on;
            raised += on ? 1 : 0;
        });
        EXPECT_FALSE(busy); // down at the end, whatever the end
        EXPECT_EQ(raised > 0, row.computed);
        // QList(count, false) builds the expected list: one false for each message the row
        // expects.
        EXPECT_EQ(messages.busyWhenShown, QList<bool>(row.messages, false));
    }
}
