#include "archive/DataSheetPage.h"
#include "archive/RecordListPage.h"

#include "ArchivePageSamples.h"
#include "platform/RecordingPrinter.h"

#include <algorithm>

#include <gtest/gtest.h>

TEST(DataSheetPage, PrintsTitleUpperBlockLowerBlockAndFooterLineByLine)
{
    RecordingPrinter printer { RecordingPrinter::Metric::Fixed };
    composeDataSheet(printer, sampleTexts());
    ASSERT_EQ(printer.documents().size(), 1);
    const RecordingPrinter::Document& page = printer.documents().first();

    QStringList texts;
    for (const auto& text : page) {
        texts.append((text.underline ? QStringLiteral("_") : QString()) + text.text);
    }
    const QString rule(69, u'_');
    const QString sep = QStringLiteral("        -        ");
    const QStringList expected = {
        " ",
        "Vernubo 3.0 - Scheda Dati Personali",
        rule,
        "",
        "_COGNOME:",
        "   ROSSI",
        "",
        "_NOME:",
        "     MARIO",
        "",
        "_LUOGO DI NASCITA:",
        "   ROMA",
        sep,
        "_DATA DI NASCITA:",
        "   01/02/1960",
        "",
        "_INDIRIZZO DI RESIDENZA:",
        "   Via Garibaldi",
        "        N° 12",
        "",
        "_CITTA':",
        "   ROMA",
        sep,
        "_PROV.:",
        "   RM",
        sep,
        "_CAP:",
        "   00184",
        sep,
        "_STATO:",
        "   ",
        "",
        "_CODICE FISCALE:",
        "   ",
        "",
        "_PARTITA IVA:",
        "   ",
        "",
        "_TEL. CASA:",
        "   ",
        sep,
        "_TEL. UFFICIO:",
        "   ",
        "",
        "_FAX:",
        "   ",
        sep,
        "_TEL. CELLULARE:",
        "   ",
        "",
        "_E-MAIL:",
        "   ",
        sep,
        "_PAGINA WEB:",
        "   www.example.it",
        "",
        "_STATO CIVILE:",
        "",
        "",
        "_STATO DI FAMIGLIA:",
        "Moglie",
        "Figlio",
        "",
        "_TITOLO DI STUDIO:",
        "",
        "",
        "_OBBLIGHI DI LEVA:",
        "",
        "",
        "_ALBI O ELENCHI DI ISCRIZIONE:",
        "",
        "",
        "_ASSOCIAZIONI O FORMAZIONI SOCIALI:",
        "",
        "",
        "_CATEGORIA DI PENSIONE:",
        "Vecchiaia",
        rule,
        "Scheda compilata con Vernubo 3.0 - Archivio Dati",
    };
    EXPECT_EQ(texts, expected);

    // Fonts: title and footer Times New Roman 12 bold italic, the body bold MS Sans Serif 8.
    for (qsizetype i = 0; i < page.size(); ++i) {
        SCOPED_TRACE(page.at(i).text.toStdString());
        const bool frame = i < 4 || i >= page.size() - 2;
        EXPECT_EQ(page.at(i).fontName, frame ? QStringLiteral("Times New Roman") : QStringLiteral("MS Sans Serif"));
        EXPECT_EQ(page.at(i).size, frame ? 12 : 8);
        EXPECT_TRUE(page.at(i).bold);
        EXPECT_EQ(page.at(i).italic, frame);
    }
    // Every line starts 600 twips in; the data of one line follow each other on it.
    EXPECT_EQ(page.at(0).x, 600);
    EXPECT_EQ(page.at(4).x, 600);
    EXPECT_EQ(page.at(5).x, 600 + 8 * 80);
    EXPECT_EQ(page.at(5).y, page.at(4).y);
    EXPECT_EQ(page.at(10).y, page.at(14).y);
    EXPECT_GT(page.at(15).y, page.at(14).y);
}

TEST(RecordListPage, PrintsEntriesTotalAndDateLineByLine)
{
    RecordingPrinter printer { RecordingPrinter::Metric::Fixed };
    composeRecordList(printer,
        { QStringLiteral("BIANCHI ANNA - MILANO (Rec. 3)"), QStringLiteral("ROSSI MARIO - ROMA (Rec. 1)") },
        QDate(2026, 12, 12), QTime(9, 5, 7));
    ASSERT_EQ(printer.documents().size(), 1);
    const QString rule = QStringLiteral("    ") + QString(30, u'_');
    struct Line {
        QString text;
        double size;
    };
    const QList<Line> expected = {
        { "    Vernubo 3.0 - Lista Record", 18 },
        { rule, 18 },
        { "   ", 18 },
        { "    BIANCHI ANNA - MILANO (Rec. 3)", 14 },
        { "    ROSSI MARIO - ROMA (Rec. 1)", 14 },
        { rule, 18 },
        { "   ", 18 },
        { "     Totale Record: 2", 12 },
        { rule, 18 },
        { "      Scheda stampata in data 12/12/2026 alle ore 09:05:07.", 10 },
    };
    const RecordingPrinter::Document& page = printer.documents().first();
    ASSERT_EQ(page.size(), expected.size());
    double y = 0;
    for (qsizetype i = 0; i < page.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(page.at(i).text, expected.at(i).text);
        EXPECT_EQ(page.at(i).size, expected.at(i).size);
        EXPECT_EQ(page.at(i).fontName, QStringLiteral("Times New Roman"));
        EXPECT_FALSE(page.at(i).bold || page.at(i).italic || page.at(i).underline);
        EXPECT_EQ(page.at(i).x, 0);
        EXPECT_EQ(page.at(i).y, y);
        y += expected.at(i).size * 24;
    }

    composeRecordList(printer, {}, QDate(2026, 12, 12), QTime(23, 59, 59));
    EXPECT_EQ(printer.documents().last().size(), 8);
    EXPECT_EQ(printer.documents().last().at(5).text, QStringLiteral("     Totale Record: 0"));
}

TEST(RecordListPage, ALongListRunsOnToMorePagesWithoutRepeatingTheTitle)
{
    RecordingPrinter printer { RecordingPrinter::Metric::Fixed };
    QStringList entries;
    for (int i = 1; i <= 300; ++i) {
        entries.append(QStringLiteral("PERSONA%1  -  (Rec. %1)").arg(i));
    }
    composeRecordList(printer, entries, QDate(2026, 12, 12), QTime(10, 0, 0));
    const RecordingPrinter::Document& doc = printer.documents().first();
    EXPECT_GT(doc.last().page, 1);
    EXPECT_EQ(std::count_if(doc.begin(), doc.end(),
                  [](const auto& t) { return t.text.contains(QStringLiteral("Lista Record")); }),
        1);
    EXPECT_EQ(doc.at(doc.size() - 3).text, QStringLiteral("     Totale Record: 300"));
}
