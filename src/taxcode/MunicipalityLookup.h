#pragma once

#include "register/MunicipalityRegister.h"

#include <QStringView>

class MessageBoxes;

// The province message of the postal code and prefix: a province upper-cased character by
// character that is neither empty nor two letters A to Z.
bool provinceNeedsMessage(QStringView upperCasedProvince);
void showProvinceMessage(MessageBoxes& messages);

// A typed place of birth in the register's form, held in place for asking the register without
// building texts: upper-cased, its first 18 characters (blanks and signs count), blanks,
// apostrophes, dashes and dots dropped, accented capitals made plain.
class PlaceName {
public:
    static constexpr qsizetype longest = 18;

    explicit PlaceName(QStringView typed);

    QStringView text() const { return QStringView(m_text, m_size); }
    // Whether upper-casing the typed text once more before normalising would give the same name
    // (the callers that upper-case the text first rely on it).
    bool upperCaseSettled() const { return m_settled; }

    // The code, postal code and prefix of this name with its own length, from one search; all
    // empty for an empty name, which must not stand for an arbitrary municipality of the province.
    MunicipalityRegister::PlaceAnswers lookUp(QStringView province) const;

private:
    char16_t m_text[longest] = {};
    char m_ascii[longest] = {};
    qsizetype m_size = 0;
    bool m_registerForm = true; // every character one that a stored name may hold
    bool m_settled = true;
};
