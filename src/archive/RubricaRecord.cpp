/*
 * Maps the record's fields onto its fixed byte layout: a width table in field order, offsets
 * summed from it at compile time, and conversions between the padded texts and Windows-1252 bytes.
 * Lists read single fields straight from raw bytes through trimmedFieldOf, without decoding the
 * whole record.
 */
#include "archive/RubricaRecord.h"

#include "platform/BlankTrim.h"
#include "platform/Windows1252.h"

namespace {

constexpr std::array<int, RubricaRecord::FieldCount> widths = {
    30,
    30,
    30,
    30,
    30,
    20,
    30,
    12,
    30,
    2,
    8,
    20,
    20,
    20,
    20,
    20,
    20,
    20,
    50,
    50,
    100,
    220,
    100,
    100,
    120,
    120,
    100,
    90,
};

// Each offset is the sum of the widths before it: Cognome at 0, Nome at 30.
constexpr std::array<int, RubricaRecord::FieldCount> offsets = [] {
    std::array<int, RubricaRecord::FieldCount> result {};
    int at = 0;
    for (int i = 0; i < RubricaRecord::FieldCount; ++i) {
        result[i] = at;
        at += widths[i];
    }
    return result;
}();

// Changing a width moves every later field, and this check fails unless Size changes with it.
static_assert(offsets[RubricaRecord::Riserva3] + widths[RubricaRecord::Riserva3] == RubricaRecord::Size);

// Blank-only trim straight on the bytes: the blank is 0x20 in Windows-1252 as in Unicode.
QString trimmedBytes(const char* bytes, int size)
{
    int start = 0;
    while (start < size && bytes[start] == ' ') {
        ++start;
    }
    int end = size;
    // A field of blanks only ends with start equal to size, and decodes to an empty text.
    while (end > start && bytes[end - 1] == ' ') {
        --end;
    }
    return windows1252::decode(bytes + start, end - start);
}

} // namespace

int RubricaRecord::width(Field field)
{
    return widths[field];
}

int RubricaRecord::offset(Field field)
{
    return offsets[field];
}

RubricaRecord::RubricaRecord()
{
    for (int i = 0; i < FieldCount; ++i) {
        m_fields[i] = QString(widths[i], u' ');
    }
}

QString RubricaRecord::trimmed(Field field) const
{
    return trimBlanks(m_fields[field]);
}

void RubricaRecord::setField(Field field, const QString& text)
{
    const int w = widths[field];
    QString stored = text.left(w);
    // Longer text is cut and shorter text padded: Prov (width 2) keeps "RO" of "ROMA" and turns
    // "R" into "R ".
    if (stored.size() < w) {
        stored.append(QString(w - stored.size(), u' '));
    }
    m_fields[field] = stored;
}

bool RubricaRecord::toBytes(char* out) const
{
    bool complete = true;
    for (int i = 0; i < FieldCount; ++i) {
        // The encode call comes before the && so every field is written even after one has failed.
        complete = windows1252::encode(m_fields[i], out + offsets[i]) && complete;
    }
    return complete;
}

QByteArray RubricaRecord::toBytes(bool* complete) const
{
    QByteArray bytes(Size, ' ');
    const bool ok = toBytes(bytes.data());
    if (complete) {
        *complete = ok;
    }
    return bytes;
}

RubricaRecord RubricaRecord::fromBytes(const char* bytes)
{
    RubricaRecord record;
    for (int i = 0; i < FieldCount; ++i) {
        record.m_fields[i] = windows1252::decode(bytes + offsets[i], widths[i]);
    }
    return record;
}

QString RubricaRecord::trimmedFieldOf(const char* bytes, Field field)
{
    return trimmedBytes(bytes + offsets[field], widths[field]);
}
