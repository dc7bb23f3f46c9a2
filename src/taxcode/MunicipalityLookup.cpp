#include "taxcode/MunicipalityLookup.h"

#include "platform/MessageBoxes.h"
#include "register/MunicipalityRegister.h"
#include "taxcode/NamePart.h"

namespace {

constexpr qsizetype longestName = 18;

// The register holds only ASCII; a name or province with any other character cannot be in it.
bool toAscii(const QString& text, char* buffer, qsizetype capacity, std::string_view& out)
{
    if (text.size() > capacity) {
        return false;
    }
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c == 0 || c > 0x7e) {
            return false;
        }
        buffer[i] = static_cast<char>(c);
    }
    out = std::string_view(buffer, static_cast<std::size_t>(text.size()));
    return true;
}

bool isTwoCapitals(const QString& province)
{
    return province.size() == 2 && province.at(0) >= u'A' && province.at(0) <= u'Z' && province.at(1) >= u'A'
        && province.at(1) <= u'Z';
}

QString askRegister(QString& Localita, const QString& Pr, int field, MessageBoxes& messages)
{
    Localita = upperCaseByCharacter(Localita);
    const QString province = upperCaseByCharacter(Pr);
    if (!province.isEmpty() && !isTwoCapitals(province)) {
        messages.show(
            QStringLiteral("Inserire le due lettere relative alla Provincia."), MessageCode::Ok, messageTitle());
    }
    const QString name = NormaliseMunicipalityName(Localita);
    return LookupMunicipality(name, province, static_cast<int>(name.size()), field);
}

} // namespace

QString NormaliseMunicipalityName(const QString& text)
{
    return dropSignsAndAccents(upperCaseByCharacter(text).left(longestName));
}

QString LookupMunicipality(const QString& name, const QString& province, int length, int field)
{
    if (name.isEmpty()) {
        return QString();
    }
    char nameBuffer[longestName + 1];
    char provinceBuffer[8];
    std::string_view asciiName;
    std::string_view asciiProvince;
    if (!toAscii(name, nameBuffer, sizeof nameBuffer, asciiName)
        || !toAscii(province, provinceBuffer, sizeof provinceBuffer, asciiProvince)) {
        return QString();
    }
    const std::string_view answer = MunicipalityRegister::lookup(asciiName, asciiProvince, length, field);
    return QString::fromLatin1(answer.data(), static_cast<qsizetype>(answer.size()));
}

QString CAP(QString& Localita, const QString& Pr, MessageBoxes& messages)
{
    return askRegister(Localita, Pr, static_cast<int>(LookupField::PostCode), messages);
}

QString PREF(QString& Localita, const QString& Pr, MessageBoxes& messages)
{
    return askRegister(Localita, Pr, static_cast<int>(LookupField::PhonePrefix), messages);
}
