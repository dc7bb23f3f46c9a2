#pragma once

#include <QString>

// The archive's 8-bit code page. The tables are taken once from Qt's own "windows-1252" codec, so
// a byte reads back as the character Qt would give; a character outside the code page has no byte
// and is reported instead of being replaced.
namespace windows1252 {

// One character per byte.
QString decode(const char* bytes, qsizetype size);

// Writes one byte per character into out (text.size() bytes). False when a character has no byte
// in the code page; out then holds a blank in its place.
bool encode(const QString& text, char* out);

bool canHold(QChar c);
bool canHold(const QString& text);

} // namespace windows1252
