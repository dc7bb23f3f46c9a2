#pragma once

#include <QString>

// The program trims only the blank (U+0020): a tab or a line break counts as content.
QString trimBlanks(const QString& text);
QString trimLeadingBlanks(const QString& text);
QString trimTrailingBlanks(const QString& text);

// True when nothing but blanks remains.
inline bool isBlank(const QString& text)
{
    return trimBlanks(text).isEmpty();
}

// Editors hold LF, stored and printed texts hold CR LF.
QString toCrLf(const QString& text);
QString fromCrLf(const QString& text);
