#pragma once

#include <QString>
#include <QStringView>

// The program trims only the blank (U+0020): a tab or a line break counts as content.
QString trimBlanks(const QString& text);
QString trimLeadingBlanks(const QString& text);
QString trimTrailingBlanks(const QString& text);

// The same trimming as a view into the text, which copies nothing.
inline QStringView blankTrimmed(QStringView text)
{
    while (!text.isEmpty() && text.front() == u' ') {
        text = text.sliced(1);
    }
    while (!text.isEmpty() && text.back() == u' ') {
        text.chop(1);
    }
    return text;
}

// True when nothing but blanks remains.
inline bool isBlank(QStringView text)
{
    return blankTrimmed(text).isEmpty();
}

// Editors hold LF, stored and printed texts hold CR LF.
QString toCrLf(const QString& text);
QString fromCrLf(const QString& text);
