/*
 * Gives the tests each step of the calculator on its own. Name parts are cleaned and turned into
 * letters, and a place name is normalised and looked up in the register. A place's postal code and
 * prefix are found, and a tax code's check character computed. Typed text is upper-cased character
 * by character before the register or the check sees it. The lookups turn Qt text into ASCII views
 * over stack buffers, then read the register's answers back as Latin-1.
 */
#include "support/CalculatorRoutines.h"

#include "support/RegisterSlices.h"

#include "platform/MessageBoxes.h"
#include "platform/ProgramTitle.h"
#include "taxcode/CheckCharacter.h"
#include "taxcode/MunicipalityLookup.h"
#include "taxcode/NamePart.h"

namespace {

// Copies text into the caller's buffer and points out at it, so out is valid only while buffer
// lives. Text longer than capacity gives false, and so does text with a NUL or a non-ASCII
// character.
bool toAscii(QStringView text, char* buffer, qsizetype capacity, std::string_view& out)
{
    if (text.size() > capacity) {
        return false;
    }
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        // The register holds only ASCII; a name or province with any other character is not in it.
        if (c == 0 || c > 0x7e) {
            return false;
        }
        buffer[i] = static_cast<char>(c);
    }
    out = std::string_view(buffer, static_cast<std::size_t>(text.size()));
    return true;
}

QString fromRegister(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// column is a member pointer into PlaceAnswers, so CAP and PREF share one path and differ only in
// the field read. Localita is upper-cased in place.
QString askRegister(QString& Localita, const QString& Pr, std::string_view MunicipalityRegister::PlaceAnswers::*column,
    MessageBoxes& messages)
{
    Localita = upperCaseByCharacter(Localita);
    const QString province = upperCaseByCharacter(Pr);
    // The province message comes before the lookup, which runs whatever the province.
    if (provinceNeedsMessage(province)) {
        showProvinceMessage(messages);
    }
    return fromRegister(PlaceName(Localita).lookUp(province).*column);
}

} // namespace

QString CleanNamePart(const QString& text)
{
    QString result;
    for (const QChar typed : text) {
        char16_t c = upperCaseCharacter(typed.unicode());
        if (cleanCharacter(c)) {
            result.append(QChar(c));
        }
    }
    return result;
}

QString SurnameCode(const QString& cleanedSurname)
{
    return NameCode::ofSurname(cleanedSurname).letters().toString();
}

QString FirstNameCode(const QString& cleanedName)
{
    return NameCode::ofFirstName(cleanedName).letters().toString();
}

QString NormaliseMunicipalityName(const QString& text)
{
    return PlaceName(text).text().toString();
}

QString LookupMunicipality(const QString& name, const QString& province, int length, int field)
{
    if (name.isEmpty()) {
        return QString();
    }
    // The name buffer takes up to PlaceName::longest characters and the province buffer up to 8.
    // Longer text fails in toAscii and answers empty.
    char nameBuffer[PlaceName::longest + 1];
    char provinceBuffer[8];
    std::string_view asciiName;
    std::string_view asciiProvince;
    if (!toAscii(name, nameBuffer, sizeof nameBuffer, asciiName)
        || !toAscii(province, provinceBuffer, sizeof provinceBuffer, asciiProvince)) {
        return QString();
    }
    return fromRegister(MunicipalityRegister::lookup(asciiName, asciiProvince, length, field));
}

QString CAP(QString& Localita, const QString& Pr, MessageBoxes& messages)
{
    return askRegister(Localita, Pr, &MunicipalityRegister::PlaceAnswers::postCode, messages);
}

QString PREF(QString& Localita, const QString& Pr, MessageBoxes& messages)
{
    return askRegister(Localita, Pr, &MunicipalityRegister::PlaceAnswers::phonePrefix, messages);
}

QString CHKFISC(QString& Codice)
{
    // Character by character, as the code was made: its length stays what was given.
    Codice = upperCaseByCharacter(Codice);
    return checkResult(Codice).toString();
}

// Only mode 1 shows messages. Both can appear in turn, and the answer is then empty even for a
// right code.
QString CHKFISC(QString& Codice, int S, MessageBoxes& messages)
{
    const QString result = CHKFISC(Codice);
    if (S != 1) {
        return result;
    }
    if (result == QStringLiteral("Errato")) {
        messages.show(QStringLiteral("Il Codice Fiscale non è esatto."), MessageCode::Ok, programTitle());
    }
    // The length is read after upper-casing, which keeps the length as given.
    if (Codice.size() != 16) {
        messages.show(QStringLiteral("Ricontrollare il numero dei caratteri del Codice Fiscale."), MessageCode::Ok,
            programTitle());
    }
    return QString();
}
