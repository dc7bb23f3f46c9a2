#include "taxcode/TaxCodeComputation.h"

#include "platform/BlankTrim.h"
#include "platform/MessageBoxes.h"
#include "register/MunicipalityEntry.h"
#include "taxcode/BirthDate.h"
#include "taxcode/CheckCharacter.h"
#include "taxcode/MunicipalityLookup.h"
#include "taxcode/NamePart.h"

namespace {

const QString missingData = QStringLiteral("Dati mancanti");
const QString wrongData = QStringLiteral("Dati inesatti");

struct Check {
    bool fails;
    const char16_t* message;
    const QString& subject;
    const char* focus;
};

bool isEmptyOr(const QString& text, const QString& placeholder)
{
    const QString trimmed = trimBlanks(text);
    return trimmed.isEmpty() || trimmed == placeholder;
}

// A pasted day, month or year that is not a number cannot make a tax code: it is refused with the
// same message as a missing one.
bool dateFieldUnusable(const QString& text, const QString& placeholder)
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

TaxCodeOutcome refuse(MessageBoxes& messages, const QString& text, const QString& subject, const QString& focus)
{
    messages.show(text, MessageCode::OkInformation, messageTitle(subject));
    TaxCodeOutcome outcome;
    outcome.focus = focus;
    return outcome;
}

} // namespace

TaxCodeOutcome ComputeTaxCode(const TaxCodeInputs& in, MessageBoxes& messages, const std::function<void(bool)>& busy)
{
    const bool dayUnusable = dateFieldUnusable(in.day, QStringLiteral("GG"));
    const bool monthUnusable = dateFieldUnusable(in.month, QStringLiteral("MM"));
    const long long day = leadingNumber(in.day);
    const long long month = leadingNumber(in.month);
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
        { dateFieldUnusable(in.year, QStringLiteral("ANNO")), u"L'anno di nascita non è stato indicato correttamente.",
            wrongData, "txtAnno" },
        { in.year.size() < 2, u"Utilizzare da due a quattro cifre per indicare l'anno di nascita.", wrongData,
            "txtAnno" },
        { isBlank(in.sex), u"Il sesso non è stato indicato.", missingData, "txtSesso" },
    };
    for (const Check& check : checks) {
        if (check.fails) {
            return refuse(messages, QString::fromUtf16(check.message), check.subject, QString::fromLatin1(check.focus));
        }
    }

    Hourglass computing(messages, busy);
    TaxCodeOutcome outcome;
    const QString surname = CleanNamePart(in.surname);
    const QString name = CleanNamePart(in.name);
    const QString year = in.year.right(2);
    const bool woman = in.sex.startsWith(u'F');
    outcome.dayPart = DayPart(in.day, woman);

    QString province = in.province.toUpper();
    if (province == QStringLiteral("ROMA")) {
        province = QStringLiteral("RM");
    }
    if (province.size() != 2) {
        computing.show(QStringLiteral("Nome della Provincia errato. E' necessario immettere la sigla corretta."),
            MessageCode::OkInformation, messageTitle(wrongData));
        outcome.focus = QStringLiteral("txtProv");
        return outcome;
    }

    const QString place = NormaliseMunicipalityName(in.municipality);
    QString cadastral = LookupMunicipality(
        place, province, static_cast<int>(place.size()), static_cast<int>(LookupField::CadastralCode));
    if (cadastral.isEmpty()) {
        cadastral = QStringLiteral("####");
    }
    QString code
        = SurnameCode(surname) + FirstNameCode(name) + year + MonthLetter(month) + *outcome.dayPart + cadastral;
    QString copy = code;
    code += CHKFISC(copy);

    const bool complete = !surname.isEmpty() && !name.isEmpty() && !in.sex.toUpper().isEmpty()
        && !in.municipality.toUpper().isEmpty() && !in.province.toUpper().isEmpty();
    if (!complete) {
        computing.show(
            QStringLiteral(
                "Per ottenere il Codice Fiscale è necessario immettere tutti i dati nelle apposite caselle."),
            MessageCode::OkInformation, messageTitle(missingData));
        // A code without a surname or name part must not stay on show to be copied or printed.
        outcome.code = taxCodePlaceholder;
        outcome.sentence = QString();
        return outcome;
    }
    outcome.code = code;

    QString localita = in.municipality;
    const QString postCode = CAP(localita, in.province, computing);
    localita = in.municipality;
    const QString prefix = PREF(localita, in.province, computing);
    if (trimBlanks(postCode).isEmpty()) {
        outcome.sentence = QString();
    } else {
        outcome.sentence = QStringLiteral("Il CAP del Comune di nascita è ") + postCode
            + QStringLiteral(" mentre il suo prefisso telefonico è ") + prefix + QStringLiteral(".");
    }
    return outcome;
}
