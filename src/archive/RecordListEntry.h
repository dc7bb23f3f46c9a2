#pragma once

#include "archive/RubricaRecord.h"

#include <QString>

// Which list a record list shows: the names, or the phone list of one phone field.
enum class ShownList { Names, TelCasa, TelUff, Fax, Cello };

// "ROSSI MARIO - ROMA (Rec. 7)": trimmed surname, name and town and the record number.
QString recordListEntry(const QString& cognome, const QString& nome, const QString& citta, qint64 number);
QString recordListEntry(const RubricaRecord& record, qint64 number);

// "ROSSI MARIO - Tel. Casa: 06 1234": trimmed surname and name, the list's label, the phone.
QString phoneListEntry(const QString& cognome, const QString& nome, ShownList list, const QString& phone);

// The record field a phone list shows, and its label (" - Tel. Casa: " ...).
RubricaRecord::Field phoneField(ShownList list);
QString phoneLabel(ShownList list);

// The entry that record `number` makes in the list, or an empty text when the list leaves it out
// (no surname in the name list, no number in a phone list). Works on the raw bytes of the record.
QString listEntryOf(ShownList list, const char* recordBytes, qint64 number);
