#include "taxcode/NamePart.h"

#include "platform/BlankTrim.h"

namespace {

bool isVowel(QChar c)
{
    return c == u'A' || c == u'E' || c == u'I' || c == u'O' || c == u'U';
}

// The twenty-one consonants of the alphabet: digits and other signs are neither consonant nor
// vowel, so both passes take them.
bool isConsonant(QChar c)
{
    return c >= u'A' && c <= u'Z' && !isVowel(c);
}

QString takeFromLeft(const QString& text, int wanted, bool (*skip)(QChar), QString taken)
{
    for (const QChar c : text) {
        if (taken.size() >= wanted) {
            break;
        }
        if (!skip(c)) {
            taken.append(c);
        }
    }
    return taken;
}

QString padWithX(QString part)
{
    part.truncate(3);
    if (!part.isEmpty()) {
        while (part.size() < 3) {
            part.append(u'X');
        }
    }
    return part;
}

} // namespace

QString upperCaseByCharacter(const QString& text)
{
    QString result = text;
    for (QChar& c : result) {
        c = c.toUpper();
    }
    return result;
}

QString dropSignsAndAccents(const QString& upperCased)
{
    QString result;
    result.reserve(upperCased.size());
    for (const QChar c : upperCased) {
        switch (c.unicode()) {
        case u' ':
        case u'\'':
        case u'-':
        case u'.':
            break;
        case u'À':
            result.append(u'A');
            break;
        case u'È':
        case u'É':
            result.append(u'E');
            break;
        case u'Ì':
            result.append(u'I');
            break;
        case u'Ò':
            result.append(u'O');
            break;
        case u'Ù':
            result.append(u'U');
            break;
        default:
            result.append(c);
            break;
        }
    }
    return result;
}

QString CleanNamePart(const QString& text)
{
    return dropSignsAndAccents(trimBlanks(upperCaseByCharacter(text)));
}

QString SurnameCode(const QString& cleanedSurname)
{
    const QString consonants = takeFromLeft(cleanedSurname, 3, [](QChar c) { return isVowel(c); }, {});
    return padWithX(takeFromLeft(
        cleanedSurname, 3, [](QChar c) { return isConsonant(c); }, consonants));
}

QString FirstNameCode(const QString& cleanedName)
{
    const QString consonants = takeFromLeft(cleanedName, 4, [](QChar c) { return isVowel(c); }, {});
    if (consonants.size() == 4) {
        return QString(consonants.at(0)) + consonants.at(2) + consonants.at(3);
    }
    return padWithX(takeFromLeft(
        cleanedName, 3, [](QChar c) { return isConsonant(c); }, consonants));
}
