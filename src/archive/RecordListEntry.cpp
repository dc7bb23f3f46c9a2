/*
 * Builds the text each record shows in a list, either from decoded fields or straight from the raw
 * record bytes, and maps a phone list to the field and label it uses.
 */
#include "archive/RecordListEntry.h"

#include "platform/BlankTrim.h"

QString recordListEntry(const QString& cognome, const QString& nome, const QString& citta, qint64 number)
{
    // Empty parts are not dropped: with no name, "ROSSI" and " - ROMA" are joined by two blanks,
    // giving "ROSSI  - ROMA (Rec. 7)".
    return cognome + u' ' + nome + QStringLiteral(" - ") + citta + QStringLiteral(" (Rec. ") + QString::number(number)
        + u')';
}

QString recordListEntry(const RubricaRecord& record, qint64 number)
{
    return recordListEntry(record.trimmed(RubricaRecord::Cognome), record.trimmed(RubricaRecord::Nome),
        record.trimmed(RubricaRecord::Citta), number);
}

QString phoneListEntry(const QString& cognome, const QString& nome, ShownList list, const QString& phone)
{
    return cognome + u' ' + nome + phoneLabel(list) + phone;
}

RubricaRecord::Field phoneField(ShownList list)
{
    switch (list) {
    case ShownList::TelUff:
        return RubricaRecord::TelUff;
    case ShownList::Fax:
        return RubricaRecord::Fax;
    case ShownList::Cello:
        return RubricaRecord::Cello;
    case ShownList::TelCasa:
    // The name list has no phone field of its own; it gets TelCasa, like the home phone list.
    case ShownList::Names:
        break;
    }
    return RubricaRecord::TelCasa;
}

QString phoneLabel(ShownList list)
{
    switch (list) {
    case ShownList::TelCasa:
        return QStringLiteral(" - Tel. Casa: ");
    case ShownList::TelUff:
        return QStringLiteral(" - Tel. Uff.: ");
    case ShownList::Fax:
        return QStringLiteral(" - Fax: ");
    case ShownList::Cello:
        return QStringLiteral(" - Tel. Cell.: ");
    case ShownList::Names:
        break;
    }
    return QString();
}

QString listEntryOf(ShownList list, const char* recordBytes, qint64 number)
{
    // The name list is keyed on the surname and a phone list on its phone, so a record with a
    // phone but no surname still shows in the phone list.
    if (list == ShownList::Names) {
        const QString cognome = RubricaRecord::trimmedFieldOf(recordBytes, RubricaRecord::Cognome);
        if (cognome.isEmpty()) {
            return QString();
        }
        return recordListEntry(cognome, RubricaRecord::trimmedFieldOf(recordBytes, RubricaRecord::Nome),
            RubricaRecord::trimmedFieldOf(recordBytes, RubricaRecord::Citta), number);
    }
    const QString phone = RubricaRecord::trimmedFieldOf(recordBytes, phoneField(list));
    if (phone.isEmpty()) {
        return QString();
    }
    // A phone entry carries no record number, so two records with the same surname, name and phone
    // make equal entries.
    return phoneListEntry(RubricaRecord::trimmedFieldOf(recordBytes, RubricaRecord::Cognome),
        RubricaRecord::trimmedFieldOf(recordBytes, RubricaRecord::Nome), list, phone);
}
