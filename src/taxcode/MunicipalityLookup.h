#pragma once

#include "register/MunicipalityRegister.h"

#include <QString>
#include <QStringView>

#include <string_view>

class MessageBoxes;

// A typed place of birth in the register's form: upper-cased, its first 18 characters (blanks
// and signs count), blanks, apostrophes, dashes and dots dropped, accented capitals made plain.
// Its length is the length argument of the lookup.
QString NormaliseMunicipalityName(const QString& text);

// Asks the slices Loc1 to Loc13 in order and gives the first non-empty answer. A name that
// normalised to nothing (only blanks, apostrophes, dashes or dots were typed) is not found: it
// must not stand for an arbitrary municipality of the province.
QString LookupMunicipality(const QString& name, const QString& province, int length, int field);

// The postal code and the telephone prefix of a place of birth. Localita is left upper-cased; a
// province that is neither empty nor two letters A to Z is reported, and the lookup goes on.
QString CAP(QString& Localita, const QString& Pr, MessageBoxes& messages);
QString PREF(QString& Localita, const QString& Pr, MessageBoxes& messages);

// The province message of CAP and PREF: a province upper-cased character by character that is
// neither empty nor two letters A to Z.
bool provinceNeedsMessage(QStringView upperCasedProvince);
void showProvinceMessage(MessageBoxes& messages);

// NormaliseMunicipalityName held in place, for asking the register without building texts.
class PlaceName {
public:
    static constexpr qsizetype longest = 18;

    explicit PlaceName(QStringView typed);

    QStringView text() const { return QStringView(m_text, m_size); }
    // Whether upper-casing the typed text once more before normalising would give the same name
    // (the callers that upper-case the text first rely on it).
    bool upperCaseSettled() const { return m_settled; }

    // The code, postal code and prefix that LookupMunicipality gives this name with its own
    // length, from one search; all empty for an empty name.
    MunicipalityRegister::PlaceAnswers lookUp(QStringView province) const;

private:
    char16_t m_text[longest] = {};
    char m_ascii[longest] = {};
    qsizetype m_size = 0;
    bool m_registerForm = true; // every character one that a stored name may hold
    bool m_settled = true;
};
