#pragma once

#include <QString>
#include <QStringView>

// Upper case character by character (QString::toUpper would turn "ß" into "SS"), the shared rule of
// name parts, municipality names and tax codes.
QString upperCaseByCharacter(const QString& text);

// One character in upper case as the name parts and place names take it (QChar::toUpper).
inline char16_t upperCaseCharacter(char16_t c)
{
    if (c < 0x80) {
        return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - (u'a' - u'A')) : c;
    }
    return QChar(c).toUpper().unicode();
}

// A capital of the plain alphabet, A to Z: what tax codes and province codes are made of.
inline bool isCapital(QChar c)
{
    return c >= u'A' && c <= u'Z';
}

// What an upper-cased character becomes in a cleaned name: false for a blank, apostrophe, dash
// or dot, which are dropped; an accented capital À È É Ì Ò Ù becomes its plain letter.
inline bool cleanCharacter(char16_t& c)
{
    switch (c) {
    case u' ':
    case u'\'':
    case u'-':
    case u'.':
        return false;
    case u'À':
        c = u'A';
        break;
    case u'È':
    case u'É':
        c = u'E';
        break;
    case u'Ì':
        c = u'I';
        break;
    case u'Ò':
        c = u'O';
        break;
    case u'Ù':
        c = u'U';
        break;
    default:
        break;
    }
    return true;
}

// The three letters of a surname or first name, made straight from the typed text: upper-cased
// character by character, blanks, apostrophes, dashes and dots dropped, accented capitals made
// plain. A surname takes its consonants, then its vowels, then X; a first name with four or more
// consonants the first, third and fourth, otherwise as a surname. None when nothing is left.
class NameCode {
public:
    static NameCode ofSurname(QStringView typed);
    static NameCode ofFirstName(QStringView typed);

    // Three letters, or none.
    NameCode(const char16_t* letters, qsizetype size);

    QStringView letters() const { return QStringView(m_letters, m_size); }
    bool isEmpty() const { return m_size == 0; }

private:
    char16_t m_letters[3] = {};
    qsizetype m_size = 0;
};
