#include "taxcode/TaxCodeComputation.h"

#include "platform/BlankTrim.h"
#include "platform/MessageBoxes.h"
#include "platform/ProgramTitle.h"
#include "taxcode/BirthDate.h"
#include "taxcode/CheckCharacter.h"
#include "taxcode/MunicipalityLookup.h"
#include "taxcode/NamePart.h"

#include <QVarLengthArray>

#include <algorithm>
#include <string_view>

namespace {

const QString missingData = QStringLiteral("Dati mancanti");
const QString wrongData = QStringLiteral("Dati inesatti");

struct Check {
    bool fails;
    const char16_t* message;
    const QString& subject;
    const char* focus;
};

bool isEmptyOr(QStringView text, QStringView placeholder)
{
    const QStringView trimmed = blankTrimmed(text);
    return trimmed.isEmpty() || trimmed == placeholder;
}

// A pasted day, month or year that is not a number cannot make a tax code: it is refused with the
// same message as a missing one.
bool dateFieldUnusable(const QString& text, QStringView placeholder)
{
    return isEmptyOr(text, placeholder) || !isDigitText(text);
}

// The hourglass of one computation: on while it runs, off at its end and while one of its
// message boxes is open (a message is answered with the ordinary pointer).
class Hourglass : public MessageBoxes {
public:
    Hourglass(MessageBoxes& messages, const std::function<void(bool)>& busy)
        : m_messages(messages)
        , m_busy(busy)
    {
        set(true);
    }
    ~Hourglass() override { set(false); }
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;

    MessageAnswer show(const QString& text, MessageCode code, const QString& title) override
    {
        set(false);
        const MessageAnswer answer = m_messages.show(text, code, title);
        set(true);
        return answer;
    }
    void beep() override { m_messages.beep(); }

private:
    void set(bool on)
    {
        if (m_busy) {
            m_busy(on);
        }
    }

    MessageBoxes& m_messages;
    const std::function<void(bool)>& m_busy;
};

// A province text in upper case, held in place when it is short: upper-cased as a whole text (the
// tax code's province) or character by character (the province that CAP and PREF ask with).
class UpperCasedProvince {
public:
    enum Casing { WholeText, ByCharacter };

    UpperCasedProvince(QStringView typed, Casing casing)
    {
        // Upper case of a whole text can change its length when it is not plain ASCII ("ß" gives
        // "SS"); such a text, or a long one, takes the ordinary way.
        bool inPlace = typed.size() <= capacity;
        for (qsizetype i = 0; inPlace && i < typed.size(); ++i) {
            inPlace = casing == ByCharacter || typed.at(i).unicode() < 0x80;
        }
        if (!inPlace) {
            m_inPlace = false;
            m_outside = casing == WholeText ? typed.toString().toUpper() : upperCaseByCharacter(typed.toString());
            return;
        }
        for (const QChar c : typed) {
            m_text[m_size++] = upperCaseCharacter(c.unicode());
        }
    }

    QStringView text() const { return m_inPlace ? QStringView(m_text, m_size) : QStringView(m_outside); }

private:
    static constexpr qsizetype capacity = 8;
    char16_t m_text[capacity] = {};
    qsizetype m_size = 0;
    bool m_inPlace = true;
    QString m_outside;
};

// A text put together in place, made a QString once at the end. The room holds the sentence with
// the longest postal code and prefix; only a day typed with scores of leading zeros would make the
// code longer.
class TextInPlace {
public:
    void append(char16_t c) { m_text.append(c); }
    // Character by character: the parts are a few characters long, too short to be worth a copy
    // of memory.
    void append(QStringView part)
    {
        for (const QChar c : part) {
            m_text.append(c.unicode());
        }
    }
    void append(std::string_view ascii)
    {
        for (const char c : ascii) {
            m_text.append(static_cast<char16_t>(static_cast<unsigned char>(c)));
        }
    }

    QStringView view() const { return QStringView(m_text.constData(), m_text.size()); }
    // The text, followed by ending.
    QString toString(QStringView ending = {}) const
    {
        QString text(m_text.size() + ending.size(), Qt::Uninitialized);
        QChar* out = std::copy(m_text.begin(), m_text.end(), text.data());
        std::copy(ending.begin(), ending.end(), out);
        return text;
    }

private:
    QVarLengthArray<char16_t, 128> m_text;
};

// The code followed by the answer of the check character for it, which reads it upper-cased.
QString withCheckCharacter(const TextInPlace& code)
{
    TextInPlace upperCased;
    for (const QChar c : code.view()) {
        upperCased.append(upperCaseCharacter(c.unicode()));
    }
    return code.toString(checkResult(upperCased.view()));
}

// The sentence under the code, left empty when the place has no postal code (a foreign state).
QString postalSentence(const MunicipalityRegister::PlaceAnswers& answers)
{
    // The register's postal codes are digits: one that is not empty holds more than blanks.
    if (answers.postCode.empty()) {
        return QString();
    }
    static constexpr QStringView before = u"Il CAP del Comune di nascita è ";
    static constexpr QStringView between = u" mentre il suo prefisso telefonico è ";
    TextInPlace sentence;
    sentence.append(before);
    sentence.append(answers.postCode);
    sentence.append(between);
    sentence.append(answers.phonePrefix);
    sentence.append(u'.');
    return sentence.toString();
}

TaxCodeOutcome refuse(MessageBoxes& messages, const QString& text, const QString& subject, const QString& focus)
{
    messages.show(text, MessageCode::OkInformation, programTitle(subject));
    TaxCodeOutcome outcome;
    outcome.focus = focus;
    return outcome;
}

} // namespace

TaxCodeOutcome ComputeTaxCode(const TaxCodeInputs& in, MessageBoxes& messages, const std::function<void(bool)>& busy)
{
    const bool dayUnusable = dateFieldUnusable(in.day, u"GG");
    const bool monthUnusable = dateFieldUnusable(in.month, u"MM");
    const long long day = leadingNumber(in.day);
    const long long month = leadingNumber(in.month);
    // A day the month does not have (31 April, 29 February 1900) would make the code of no one.
    const int lastDay = daysInMonth(month, in.year);
    const char16_t* beyondMonth = lastDay == 28
        ? u"Il giorno di nascita non può essere superiore a 28 per il mese e l'anno indicati."
        : lastDay == 29 ? u"Il giorno di nascita non può essere superiore a 29 per il mese e l'anno indicati."
                        : u"Il giorno di nascita non può essere superiore a 30 per il mese indicato.";
    const Check checks[] = {
        { isBlank(in.surname), u"Non è stato immesso il COGNOME.", missingData, "txtCognome" },
        { isBlank(in.name), u"Non è stato immesso il NOME.", missingData, "txtNome" },
        { isBlank(in.municipality), u"Non è stato immesso il COMUNE DI NASCITA.", missingData, "txtComune" },
        { isBlank(in.province), u"Non è stata immessa la sigla della PROVINCIA del Comune di nascita.", missingData,
            "txtProv" },
        { dayUnusable, u"Il giorno di nascita non è stato indicato correttamente.", wrongData, "txtGiorno" },
        { day > 31, u"Il giorno di nascita non può essere superiore a 31.", wrongData, "txtGiorno" },
        { day < 1, u"Il giorno di nascita non può essere inferiore a 1.", wrongData, "txtGiorno" },
        { monthUnusable, u"Il mese di nascita non è stato indicato correttamente.", wrongData, "txtMese" },
        { month > 12, u"Il mese di nascita non può essere superiore a 12.", wrongData, "txtMese" },
        { month < 1, u"Il mese di nascita non può essere inferiore a 1.", wrongData, "txtMese" },
        { dateFieldUnusable(in.year, u"ANNO"), u"L'anno di nascita non è stato indicato correttamente.", wrongData,
            "txtAnno" },
        { in.year.size() < 2, u"Utilizzare da due a quattro cifre per indicare l'anno di nascita.", wrongData,
            "txtAnno" },
        { day > lastDay, beyondMonth, wrongData, "txtGiorno" },
        { isBlank(in.sex), u"Il sesso non è stato indicato.", missingData, "txtSesso" },
    };
    for (const Check& check : checks) {
        if (check.fails) {
            return refuse(messages, QString::fromUtf16(check.message), check.subject, QString::fromLatin1(check.focus));
        }
    }

    Hourglass computing(messages, busy);
    TaxCodeOutcome outcome;
    const bool woman = !in.sex.isEmpty() && in.sex.front() == u'F';
    outcome.dayPart = DayPart(in.day, woman);

    UpperCasedProvince province(in.province, UpperCasedProvince::WholeText);
    if (province.text() == u"ROMA") {
        province = UpperCasedProvince(u"RM", UpperCasedProvince::WholeText);
    }
    if (province.text().size() != 2) {
        computing.show(QStringLiteral("Nome della Provincia errato. E' necessario immettere la sigla corretta."),
            MessageCode::OkInformation, programTitle(wrongData));
        outcome.focus = QStringLiteral("txtProv");
        return outcome;
    }

    const PlaceName place(in.municipality);
    const MunicipalityRegister::PlaceAnswers answers = place.lookUp(province.text());
    const NameCode surname = NameCode::ofSurname(in.surname);
    const NameCode name = NameCode::ofFirstName(in.name);
    TextInPlace code;
    code.append(surname.letters());
    code.append(name.letters());
    code.append(QStringView(in.year).right(2));
    code.append(monthLetterOf(month));
    code.append(*outcome.dayPart);
    if (answers.cadastralCode.empty()) {
        code.append(u"####");
    } else {
        code.append(answers.cadastralCode);
    }

    // An empty sex, place or province has been refused above: only a surname or name made of
    // blanks and signs alone leaves the code incomplete.
    if (surname.isEmpty() || name.isEmpty()) {
        computing.show(
            QStringLiteral(
                "Per ottenere il Codice Fiscale è necessario immettere tutti i dati nelle apposite caselle."),
            MessageCode::OkInformation, programTitle(missingData));
        // A code without a surname or name part must not stay on show to be copied or printed.
        outcome.code = taxCodePlaceholder;
        outcome.sentence = QString();
        return outcome;
    }
    outcome.code = withCheckCharacter(code);

    // The postal code and prefix are asked as CAP and PREF ask: the province upper-cased character
    // by character, without turning ROMA into RM, and told about once by each when it is not two
    // letters. When the province and the name come out as for the code, its search answers them.
    const UpperCasedProvince askedProvince(in.province, UpperCasedProvince::ByCharacter);
    if (provinceNeedsMessage(askedProvince.text())) {
        showProvinceMessage(computing);
        showProvinceMessage(computing);
    }
    MunicipalityRegister::PlaceAnswers asked = answers;
    if (!place.upperCaseSettled()) {
        asked = PlaceName(upperCaseByCharacter(in.municipality)).lookUp(askedProvince.text());
    } else if (askedProvince.text() != province.text()) {
        asked = place.lookUp(askedProvince.text());
    }
    outcome.sentence = postalSentence(asked);
    return outcome;
}
