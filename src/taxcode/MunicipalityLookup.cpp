#include "taxcode/MunicipalityLookup.h"

#include "platform/MessageBoxes.h"
#include "taxcode/NamePart.h"

namespace {

// The register holds only ASCII; a name or province with any other character cannot be in it.
bool isRegisterCharacter(char16_t c)
{
    return c != 0 && c <= 0x7e;
}

bool toAscii(QStringView text, char* buffer, qsizetype capacity, std::string_view& out)
{
    if (text.size() > capacity) {
        return false;
    }
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (!isRegisterCharacter(c)) {
            return false;
        }
        buffer[i] = static_cast<char>(c);
    }
    out = std::string_view(buffer, static_cast<std::size_t>(text.size()));
    return true;
}

bool isCapital(QChar c)
{
    return c >= u'A' && c <= u'Z';
}

QString fromRegister(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QString askRegister(QString& Localita, const QString& Pr, std::string_view MunicipalityRegister::PlaceAnswers::*column,
    MessageBoxes& messages)
{
    Localita = upperCaseByCharacter(Localita);
    const QString province = upperCaseByCharacter(Pr);
    if (provinceNeedsMessage(province)) {
        showProvinceMessage(messages);
    }
    return fromRegister(PlaceName(Localita).lookUp(province).*column);
}

} // namespace

PlaceName::PlaceName(QStringView typed)
{
    for (const QChar typedCharacter : typed.left(longest)) {
        char16_t c = upperCaseCharacter(typedCharacter.unicode());
        m_settled = m_settled && upperCaseCharacter(c) == c;
        if (!cleanCharacter(c)) {
            continue;
        }
        m_registerForm = m_registerForm && isRegisterCharacter(c);
        m_text[m_size] = c;
        m_ascii[m_size] = static_cast<char>(c);
        ++m_size;
    }
}

MunicipalityRegister::PlaceAnswers PlaceName::lookUp(QStringView province) const
{
    // Every province of the register is two capitals: no other text can find a row.
    if (m_size == 0 || !m_registerForm || province.size() != 2 || !isCapital(province.at(0))
        || !isCapital(province.at(1))) {
        return {};
    }
    const char asciiProvince[2]
        = { static_cast<char>(province.at(0).unicode()), static_cast<char>(province.at(1).unicode()) };
    return MunicipalityRegister::lookupPlace(
        std::string_view(m_ascii, static_cast<std::size_t>(m_size)), std::string_view(asciiProvince, 2));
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

bool provinceNeedsMessage(QStringView upperCasedProvince)
{
    return !upperCasedProvince.isEmpty()
        && !(upperCasedProvince.size() == 2 && isCapital(upperCasedProvince.at(0))
            && isCapital(upperCasedProvince.at(1)));
}

void showProvinceMessage(MessageBoxes& messages)
{
    messages.show(QStringLiteral("Inserire le due lettere relative alla Provincia."), MessageCode::Ok, messageTitle());
}

QString CAP(QString& Localita, const QString& Pr, MessageBoxes& messages)
{
    return askRegister(Localita, Pr, &MunicipalityRegister::PlaceAnswers::postCode, messages);
}

QString PREF(QString& Localita, const QString& Pr, MessageBoxes& messages)
{
    return askRegister(Localita, Pr, &MunicipalityRegister::PlaceAnswers::phonePrefix, messages);
}
