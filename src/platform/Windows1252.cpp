/*
 * Maps between the code page's bytes and UTF-16 units through two tables built once, on first use,
 * from Qt's decoder. decode() looks each byte up directly; encode() copies units below 0x80 and
 * looks the rest up in the reverse table, writing a blank and returning false for any unit without
 * a byte; canHold() answers from the same tables.
 */
#include "platform/Windows1252.h"

#include <QHash>
#include <QStringDecoder>

#include <array>

namespace {

struct Tables {
    std::array<char16_t, 256> toUnicode {};
    QHash<char16_t, unsigned char> toByte;

    Tables()
    {
        QStringDecoder decoder("windows-1252");
        for (int b = 0; b < 256; ++b) {
            const char byte = char(b);
            const QString c = decoder.decode(QByteArrayView(&byte, 1));
            // A byte the decoder does not turn into exactly one character reads back as U+FFFD.
            toUnicode[b] = c.size() == 1 ? c.at(0).unicode() : char16_t(0xFFFD);
            // U+FFFD gets no reverse entry, so encoding it counts as a character with no byte.
            if (c.size() == 1 && c.at(0) != QChar(0xFFFD)) {
                toByte.insert(c.at(0).unicode(), static_cast<unsigned char>(b));
            }
        }
    }
};

const Tables& tables()
{
    static const Tables instance;
    return instance;
}

} // namespace

namespace windows1252 {

QString decode(const char* bytes, qsizetype size)
{
    const Tables& t = tables();
    QString text(size, Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0; i < size; ++i) {
        out[i] = QChar(t.toUnicode[static_cast<unsigned char>(bytes[i])]);
    }
    return text;
}

bool encode(const QString& text, char* out)
{
    const Tables& t = tables();
    bool complete = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < 0x80) {
            out[i] = char(c);
            continue;
        }
        const auto found = t.toByte.constFind(c);
        if (found == t.toByte.constEnd()) {
            out[i] = ' ';
            complete = false;
        } else {
            out[i] = char(*found);
        }
    }
    return complete;
}

bool canHold(QChar c)
{
    return c.unicode() < 0x80 || tables().toByte.contains(c.unicode());
}

bool canHold(const QString& text)
{
    for (const QChar c : text) {
        if (!canHold(c)) {
            return false;
        }
    }
    return true;
}

} // namespace windows1252
