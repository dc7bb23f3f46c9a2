#pragma once

#include <QByteArray>
#include <QString>

#include <array>

// One person of the archive: 28 texts of fixed width, stored one after another as 1442 bytes in
// Windows-1252, each left-aligned and filled up with blanks. Line breaks inside a field are kept as
// CR LF and count as two characters.
class RubricaRecord {
public:
    enum Field {
        Cognome,
        Nome,
        Riserva1,
        Riserva2,
        LuogoNasc,
        DataNasc,
        Indirizzo,
        Num,
        Citta,
        Prov,
        CodPostale,
        Stato,
        CodFisc,
        IVA,
        TelCasa,
        TelUff,
        Fax,
        Cello,
        EMail,
        Web,
        Civile,
        Famiglia,
        Studio,
        Leva,
        Albo,
        Associa,
        Pensione,
        Riserva3,
        FieldCount
    };

    static constexpr int Size = 1442;

    static int width(Field field);
    static int offset(Field field);
    static bool isReserved(Field field) { return field == Riserva1 || field == Riserva2 || field == Riserva3; }

    // Every field blank, as a newly appended record holds its reserved fields.
    RubricaRecord();

    // The field as stored: exactly width(field) characters.
    const QString& field(Field field) const { return m_fields[field]; }
    // The field without its leading and trailing blanks, as every reader shows, lists and compares it.
    QString trimmed(Field field) const;
    // Keeps the first width(field) characters of text and fills the rest with blanks.
    void setField(Field field, const QString& text);

    // The record as the file holds it. False when a field holds a character that Windows-1252
    // cannot hold; such a record must not be written.
    bool toBytes(char* out) const;
    QByteArray toBytes(bool* complete = nullptr) const;

    // Reads Size bytes.
    static RubricaRecord fromBytes(const char* bytes);
    // One field of the Size bytes of a record, trimmed: what the lists need, without decoding the rest.
    static QString trimmedFieldOf(const char* bytes, Field field);

    bool operator==(const RubricaRecord& other) const = default;

private:
    std::array<QString, FieldCount> m_fields;
};
