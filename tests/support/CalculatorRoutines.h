#pragma once

#include <QString>

class MessageBoxes;

// The calculator's routines under their own names, each one step of the computation on its own.
// The program computes through NameCode, PlaceName and checkResult in one pass; the tests check
// those steps one by one through these.

// Upper case character by character, then blanks, apostrophes, dashes and dots dropped and the
// accented capitals À È É Ì Ò Ù turned into their plain letters. Every other character stays.
QString CleanNamePart(const QString& text);
// Three letters of a cleaned surname: its consonants, then its vowels, then X.
QString SurnameCode(const QString& cleanedSurname);
// Three letters of a cleaned first name: with four or more consonants the first, third and
// fourth; otherwise as for a surname.
QString FirstNameCode(const QString& cleanedName);

// A typed place of birth in the register's form (PlaceName as text). Its length is the length
// argument of the lookup.
QString NormaliseMunicipalityName(const QString& text);
// Asks the slices Loc1 to Loc13 in order and gives the first non-empty answer. A name that
// normalised to nothing is not found.
QString LookupMunicipality(const QString& name, const QString& province, int length, int field);

// The postal code and the telephone prefix of a place of birth. Localita is left upper-cased; a
// province that is neither empty nor two letters A to Z is reported, and the lookup goes on.
QString CAP(QString& Localita, const QString& Pr, MessageBoxes& messages);
QString PREF(QString& Localita, const QString& Pr, MessageBoxes& messages);

// The check character of a tax code (checkResult), the code upper-cased in the caller's variable.
// Mode 1 reports the outcome in message boxes instead and answers empty text; every other mode is
// the plain one.
QString CHKFISC(QString& Codice, int S, MessageBoxes& messages);
QString CHKFISC(QString& Codice);
