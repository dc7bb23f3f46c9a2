#pragma once

#include <QDate>
#include <QStringList>
#include <QTime>

class Printer;

// The "Lista Record" page of a record list: the entries as the list shows them, their total and
// the date and time of printing. One document; throws PrinterError.
void composeRecordList(Printer& printer, const QStringList& entries, const QDate& date, const QTime& time);
