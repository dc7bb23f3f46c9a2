// The calculator's computation works in place and searches the register once for the code, the
// postal code and the prefix. Here it is held to the plain computation of ReferenceTaxCode: the
// same code, sentence, day part and focus, and the same messages in the same order, for a person
// born in every place of the register and for thousands of generated persons.

#include "ReferenceTaxCode.h"
#include "support/RegisterSlices.h"

#include "support/ScriptedMessageBoxes.h"
#include "taxcode/BirthDate.h"
#include "taxcode/TaxCodeComputation.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

using namespace Qt::StringLiterals;

namespace {

// A small generator of its own, so that every compiler and library draws the same persons.
class Draw {
public:
    explicit Draw(std::uint64_t seed)
        : m_state(seed)
    {
    }

    int below(int count)
    {
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<int>((m_state >> 33) % static_cast<std::uint64_t>(count));
    }

    bool oneIn(int count) { return below(count) == 0; }

    template <typename T, std::size_t N> const T& from(const T (&options)[N])
    {
        return options[below(static_cast<int>(N))];
    }

    QChar character(QStringView pool) { return pool.at(below(static_cast<int>(pool.size()))); }

private:
    std::uint64_t m_state;
};

QString fromRegister(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// A surname or first name as people type them: letters of either case, accented letters (also
// some that stay as they are, and ß that must stay one letter), apostrophes, blanks, dashes, dots
// and digits; now and then one made of signs alone, which leaves the code incomplete.
QString typedName(Draw& draw)
{
    if (draw.oneIn(40)) {
        return draw.from({ u"'"_s, u" - "_s, u"."_s, u"' ."_s });
    }
    const QStringView letters = u"abcdefghijklmnopqrstuvwxyzBCDFGLMNRSTAEIOU";
    const QStringView accented = u"àèéìòùÀÈÉÌÒÙáíóúñçäöüßÑŠğı";
    const QStringView signs = u"' -.";
    QString name;
    const int length = 1 + draw.below(12);
    for (int i = 0; i < length; ++i) {
        const int kind = draw.below(20);
        if (kind < 14) {
            name += draw.character(letters);
        } else if (kind < 17) {
            name += draw.character(accented);
        } else if (kind < 19) {
            name += draw.character(signs);
        } else {
            name += draw.character(u"0123456789");
        }
    }
    if (name.trimmed().isEmpty()) {
        name += u'a';
    }
    return name;
}

// A stored name as someone might type it: in small letters or mixed case, with blanks and
// apostrophes between its letters, with accented vowels.
QString typedPlace(const QString& stored, Draw& draw)
{
    QString typed;
    for (const QChar c : stored) {
        if (draw.oneIn(12)) {
            typed += draw.from({ u' ', u'\'', u'-', u'.' });
        }
        QChar letter = c;
        if (draw.oneIn(6)) {
            const qsizetype vowel = QStringView(u"AEIOU").indexOf(c);
            if (vowel >= 0) {
                letter = QStringView(u"àèìòù").at(vowel);
            }
        }
        typed += draw.oneIn(2) ? letter.toLower() : letter;
    }
    return typed;
}

struct Place {
    QString typed;
    QString province;
};

// A place of birth: one of the register typed whole, abbreviated or with more than eighteen
// characters, or a place the register does not hold; with its province in capitals or small
// letters, or a province that is not one (Roma, R1, three letters, letters that upper-case to two).
Place generatedPlace(Draw& draw)
{
    const auto entries = MunicipalityRegister::entries();
    const MunicipalityEntry& entry = entries[static_cast<std::size_t>(draw.below(static_cast<int>(entries.size())))];
    const QString stored = fromRegister(entry.normalisedName);
    Place place { typedPlace(stored, draw), fromRegister(entry.provinceCode) };
    switch (draw.below(12)) {
    case 0:
        place.typed = typedPlace(stored.left(1 + draw.below(static_cast<int>(stored.size()))), draw);
        break;
    case 1:
        place.typed = draw.from({ u"Castrocaro Terme e Terra del Sole"_s, u"  Reggio nell'Emilia"_s,
            u"San Giovanni in Persiceto"_s, u"Atlantide"_s, u"'"_s, u"Perù"_s, u"Montù Beccaria"_s, u"Roma"_s });
        break;
    case 2:
        place.province = draw.from({ u"Roma"_s, u"roma"_s, u"R1"_s, u"rma"_s, u"ß"_s, u"ee"_s, u"Ee"_s, u"x"_s });
        break;
    case 3:
        place.province = place.province.toLower();
        break;
    default:
        break;
    }
    return place;
}

TaxCodeInputs generatedPerson(Draw& draw, int number)
{
    const int month = number % 12 + 1;
    const QString year = draw.from({ u"80"_s, u"1980"_s, u"2024"_s, u"05"_s, u"1905"_s, u"1975"_s });
    // A day the month has: any other is refused before the computation.
    const int day = 1 + draw.below(daysInMonth(month, year));
    const Place place = generatedPlace(draw);
    return { .surname = typedName(draw),
        .name = typedName(draw),
        .sex = number % 2 == 0 ? u"M"_s : u"F"_s,
        .municipality = place.typed,
        .province = place.province,
        // A day typed with a leading zero too many makes a man's code sixteen characters long
        // before its check character.
        .day = draw.oneIn(30) ? u"00"_s + QString::number(day)
                              : (draw.oneIn(2) ? QString::number(day) : QString::number(day).rightJustified(2, u'0')),
        .month = draw.oneIn(2) ? QString::number(month) : QString::number(month).rightJustified(2, u'0'),
        .year = year };
}

std::string describe(const TaxCodeInputs& in)
{
    return QStringList { in.surname, in.name, in.sex, in.municipality, in.province, in.day, in.month, in.year }
        .join(u" | ")
        .toStdString();
}

// The two computations on one person: equal outcomes and equal messages.
::testing::AssertionResult sameAsTheReference(const TaxCodeInputs& inputs)
{
    ScriptedMessageBoxes shown;
    ScriptedMessageBoxes shownByReference;
    const TaxCodeOutcome outcome = ComputeTaxCode(inputs, shown);
    const TaxCodeOutcome expected = ReferenceTaxCode(inputs, shownByReference);
    const auto text
        = [](const std::optional<QString>& caption) { return caption ? u'"' + *caption + u'"' : u"(unchanged)"_s; };
    if (outcome.code != expected.code || outcome.sentence != expected.sentence || outcome.dayPart != expected.dayPart
        || outcome.focus != expected.focus) {
        return ::testing::AssertionFailure()
            << describe(inputs) << "\n  code " << text(outcome.code).toStdString() << ", expected "
            << text(expected.code).toStdString() << "\n  sentence " << text(outcome.sentence).toStdString()
            << ", expected " << text(expected.sentence).toStdString() << "\n  day part "
            << text(outcome.dayPart).toStdString() << ", expected " << text(expected.dayPart).toStdString()
            << "\n  focus " << outcome.focus.toStdString() << ", expected " << expected.focus.toStdString();
    }
    const auto& asked = shown.asked();
    const auto& expectedAsked = shownByReference.asked();
    bool sameMessages = asked.size() == expectedAsked.size();
    for (qsizetype i = 0; sameMessages && i < asked.size(); ++i) {
        sameMessages = asked[i].text == expectedAsked[i].text && asked[i].code == expectedAsked[i].code
            && asked[i].title == expectedAsked[i].title;
    }
    if (!sameMessages) {
        QStringList got;
        QStringList wanted;
        for (const auto& message : asked) {
            got << message.title + u": "_s + message.text;
        }
        for (const auto& message : expectedAsked) {
            wanted << message.title + u": "_s + message.text;
        }
        return ::testing::AssertionFailure() << describe(inputs) << "\n  messages " << got.join(u" / ").toStdString()
                                             << "\n  expected " << wanted.join(u" / ").toStdString();
    }
    return ::testing::AssertionSuccess();
}

} // namespace

TEST(TaxCodeAgainstTheReference, APersonBornInEveryPlaceOfTheRegister)
{
    Draw draw(20240614);
    int number = 0;
    for (const MunicipalityEntry& entry : MunicipalityRegister::entries()) {
        const QString stored = fromRegister(entry.normalisedName);
        TaxCodeInputs inputs = generatedPerson(draw, number++);
        inputs.province = fromRegister(entry.provinceCode);
        // The stored name as it stands, and typed as a person would type it.
        for (const QString& place : { stored, typedPlace(stored, draw) }) {
            inputs.municipality = place;
            EXPECT_TRUE(sameAsTheReference(inputs));
        }
    }
    EXPECT_EQ(number, 8320);
}

TEST(TaxCodeAgainstTheReference, GeneratedPersons)
{
    Draw draw(19761223);
    int incomplete = 0;
    int unknownPlaces = 0;
    int provinceMessages = 0;
    for (int number = 0; number < 6000; ++number) {
        const TaxCodeInputs inputs = generatedPerson(draw, number);
        ASSERT_TRUE(sameAsTheReference(inputs));
        // What the persons reached, so that the comparison is known to cover each way out.
        ScriptedMessageBoxes messages;
        const TaxCodeOutcome outcome = ComputeTaxCode(inputs, messages);
        incomplete += outcome.code == taxCodePlaceholder;
        unknownPlaces += outcome.code && outcome.code->contains(u"####");
        provinceMessages += !messages.asked().isEmpty() && messages.asked().front().code == MessageCode::Ok;
    }
    EXPECT_GT(incomplete, 50);
    EXPECT_GT(unknownPlaces, 100);
    EXPECT_GT(provinceMessages, 50);
}
