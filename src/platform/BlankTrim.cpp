/*
 * Trims only U+0020 and converts texts between LF and CR LF line ends.
 */
#include "platform/BlankTrim.h"

QString trimLeadingBlanks(const QString& text)
{
    qsizetype start = 0;
    while (start < text.size() && text.at(start) == u' ') {
        ++start;
    }
    return text.mid(start);
}

QString trimTrailingBlanks(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == u' ') {
        --end;
    }
    return text.left(end);
}

QString trimBlanks(const QString& text)
{
    return trimLeadingBlanks(trimTrailingBlanks(text));
}

QString toCrLf(const QString& text)
{
    // Reducing to LF first keeps existing CR LF pairs from becoming CR CR LF. U+2029 paragraph
    // separators also become line breaks.
    QString plain = fromCrLf(text);
    plain.replace(QChar(0x2029), u'\n');
    plain.replace(u'\n', QStringLiteral("\r\n"));
    return plain;
}

QString fromCrLf(const QString& text)
{
    QString plain = text;
    // A lone CR is left as it is.
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return plain;
}
