#include "taxcode/MunicipalityLookup.h"

#include "platform/MessageBoxes.h"
#include "platform/ProgramTitle.h"
#include "taxcode/NamePart.h"

namespace {

// The register holds only ASCII; a name or province with any other character cannot be in it.
bool isRegisterCharacter(char16_t c)
{
    return c != 0 && c <= 0x7e;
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

bool provinceNeedsMessage(QStringView upperCasedProvince)
{
    return !upperCasedProvince.isEmpty()
        && !(upperCasedProvince.size() == 2 && isCapital(upperCasedProvince.at(0))
            && isCapital(upperCasedProvince.at(1)));
}

void showProvinceMessage(MessageBoxes& messages)
{
    messages.show(QStringLiteral("Inserire le due lettere relative alla Provincia."), MessageCode::Ok, programTitle());
}
