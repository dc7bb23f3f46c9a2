/*
 * Lays out the printed record list as one document of plain lines: a title and rule in large type,
 * the entries in smaller type, then the total and the time of printing.
 */
#include "archive/RecordListPage.h"

#include "platform/ProgramTitle.h"
#include "printing/Printer.h"

void composeRecordList(Printer& printer, const QStringList& entries, const QDate& date, const QTime& time)
{
    // Four blanks, then 30 underscores; printed at 18 points under the title and around the total.
    const QString rule = QStringLiteral("    ") + QString(30, u'_');
    printer.setStartOfJob(1);
    printer.setFontName(QStringLiteral("Times New Roman"));
    printer.setFontSize(18);
    printer.printLine(QStringLiteral("    ") + programTitle(QStringLiteral("Lista Record")));
    printer.printLine(rule);
    printer.printLine(QStringLiteral("   "));

    printer.setFontSize(14);
    for (const QString& entry : entries) {
        printer.printLine(QStringLiteral("    ") + entry);
    }

    printer.setFontSize(18);
    printer.printLine(rule);
    printer.printLine(QStringLiteral("   "));
    printer.setFontSize(12);
    // The total counts the entries handed in, not the records of the archive.
    printer.printLine(QStringLiteral("     Totale Record: ") + QString::number(entries.size()));
    printer.setFontSize(18);
    printer.printLine(rule);
    printer.setFontSize(10);
    printer.printLine(QStringLiteral("      Scheda stampata in data ") + date.toString(QStringLiteral("dd/MM/yyyy"))
        + QStringLiteral(" alle ore ") + time.toString(QStringLiteral("HH:mm:ss")) + u'.');
    printer.endDocument();
}
