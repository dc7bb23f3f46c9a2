#pragma once

#include <QString>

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
