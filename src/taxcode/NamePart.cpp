#include "taxcode/NamePart.h"

#include <algorithm>

namespace {

bool isVowel(char16_t c)
{
    return c == u'A' || c == u'E' || c == u'I' || c == u'O' || c == u'U';
}

// The twenty-one consonants of the alphabet: digits and other signs are neither consonant nor
// vowel, so both passes take them.
bool isConsonant(char16_t c)
{
    return c >= u'A' && c <= u'Z' && !isVowel(c);
}

// The characters of a typed name once cleaned, handed one by one to take until it has enough.
struct TypedCharacters {
    QStringView typed;

    template <typename Take> void operator()(Take take) const
    {
        for (const QChar typedCharacter : typed) {
            char16_t c = upperCaseCharacter(typedCharacter.unicode());
            if (cleanCharacter(c) && !take(c)) {
                return;
            }
        }
    }
};

// Consonants from the left; with exactly four wanted and found, the first, third and fourth.
// Otherwise the vowels (and digits and signs) from the left after them, the whole cut to three
// and filled up with X; nothing when the name has no character at all.
template <typename Characters> NameCode pickLetters(Characters characters, int consonantsWanted)
{
    char16_t consonants[4];
    int found = 0;
    characters([&](char16_t c) {
        if (!isVowel(c)) {
            consonants[found++] = c;
        }
        return found < consonantsWanted;
    });
    if (found == 4) {
        const char16_t letters[3] = { consonants[0], consonants[2], consonants[3] };
        return NameCode(letters, 3);
    }
    char16_t letters[3];
    int size = 0;
    for (; size < found; ++size) {
        letters[size] = consonants[size];
    }
    if (size < 3) {
        characters([&](char16_t c) {
            if (!isConsonant(c)) {
                letters[size++] = c;
            }
            return size < 3;
        });
    }
    if (size > 0) {
        while (size < 3) {
            letters[size++] = u'X';
        }
    }
    return NameCode(letters, size);
}

} // namespace

NameCode::NameCode(const char16_t* letters, qsizetype size)
    : m_size(size)
{
    std::copy(letters, letters + size, m_letters);
}

NameCode NameCode::ofSurname(QStringView typed)
{
    return pickLetters(TypedCharacters { typed }, 3);
}

NameCode NameCode::ofFirstName(QStringView typed)
{
    return pickLetters(TypedCharacters { typed }, 4);
}

QString upperCaseByCharacter(const QString& text)
{
    QString result = text;
    for (QChar& c : result) {
        c = QChar(upperCaseCharacter(c.unicode()));
    }
    return result;
}
