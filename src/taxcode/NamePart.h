#pragma once

#include <QString>

// Upper case character by character (QString::toUpper would turn "ß" into "SS"), blanks trimmed,
// then blanks, apostrophes, dashes and dots dropped and the accented capitals À È É Ì Ò Ù turned
// into their plain letters. Every other character stays.
QString CleanNamePart(const QString& text);

// Three letters of a cleaned surname: its consonants, then its vowels, then X.
QString SurnameCode(const QString& cleanedSurname);

// Three letters of a cleaned first name: with four or more consonants the first, third and
// fourth; otherwise as for a surname.
QString FirstNameCode(const QString& cleanedName);

// The shared character rules of name parts and municipality names.
QString upperCaseByCharacter(const QString& text);
QString dropSignsAndAccents(const QString& upperCased);
