// How long one filled declaration page takes on the real page printer: composing it (every
// measure taken on the printer's device) and writing it out as a PDF.

#include "platform/QtPagePrinter.h"

#include <QGuiApplication>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

const QString identity
    = QStringLiteral("Il sottoscritto Rossi Mario Giuseppe, nato a San Giovanni in Persiceto il 01/02/1960, "
                     "residente in Casalecchio di Reno (BO), CAP 40033, Via Guglielmo Marconi n. 118, "
                     "consapevole delle sanzioni penali previste in caso di dichiarazioni non veritiere e di "
                     "falsità negli atti, richiamate dall'art. 76 del D.P.R. 28 dicembre 2000, n. 445, sotto la "
                     "propria responsabilità");

// A paragraph wrapped by hand at the 600-twip margin, stopping 900 twips before the right edge.
void printWrapped(Printer& printer, const QString& text)
{
    printer.setScaleMode(0);
    printer.setLeftOffset(0);
    const double right = printer.pageWidth() - printer.leftOffset() - 900;
    QString line;
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
        const QString candidate = line.isEmpty() ? word : line + u' ' + word;
        if (!line.isEmpty() && 600 + printer.textWidth(candidate) > right) {
            printer.setCurrentX(600);
            printer.printLine(line);
            line = word;
        } else {
            line = candidate;
        }
    }
    printer.setCurrentX(600);
    printer.printLine(line);
    printer.setScaleMode(1);
    printer.setLeftOffset(-600);
}

void composeDeclaration(Printer& printer)
{
    printer.setStartOfJob(1);
    printer.setScaleMode(1);
    printer.setLeftOffset(-600);
    printer.setFontName(QStringLiteral("Times New Roman"));
    printer.setFontSize(16);
    printer.setBold(true);
    printer.printAtTab(8, QStringLiteral("DICHIARAZIONE SOSTITUTIVA DI CERTIFICAZIONE\r\n"));
    printer.setBold(false);
    printer.setFontSize(12);
    printer.printAtTab(20, QStringLiteral("(art. 46 D.P.R. 28 dicembre 2000, n. 445)"));
    printer.printLine(QString(72, u'_') + QStringLiteral("\r\n"));
    printWrapped(printer, identity);
    printer.printLine();
    printer.setBold(true);
    printer.printAtTab(36, QStringLiteral("DICHIARA\r\n"));
    printer.setBold(false);
    const QStringList labels = {
        QStringLiteral("Cognome:"),
        QStringLiteral("Nome:"),
        QStringLiteral("Luogo di nascita:"),
        QStringLiteral("Data di nascita:"),
        QStringLiteral("Comune di residenza:"),
        QStringLiteral("Provincia:"),
        QStringLiteral("Codice di avviamento postale:"),
        QStringLiteral("Indirizzo:"),
    };
    for (int row = 0; row < 24; ++row) {
        printer.printTableRow(
            5, labels.at(row % labels.size()), 45, QStringLiteral("valore della riga %1").arg(row + 1));
    }
    printer.printLine();
    printer.printLine(QStringLiteral("Casalecchio di Reno, lì 12/12/2026"));
    printer.printLine();
    printer.printAtTab(60, QStringLiteral("Il Dichiarante"));
    printer.printAtTab(55, QString(31, u'.'));
    printer.setFontSize(8);
    printer.printLine(QStringLiteral("\r\nLa presente dichiarazione non necessita dell'autenticazione "
                                     "della firma."));
}

void BM_ComposeDeclarationPage(benchmark::State& state)
{
    // Composed only: nothing is sent, the output only says which device to measure on.
    QTemporaryDir dir;
    QtPagePrinter printer;
    printer.setPdfOutput(dir.filePath(QStringLiteral("declaration.pdf")));
    for (auto _ : state) {
        composeDeclaration(printer);
    }
}
BENCHMARK(BM_ComposeDeclarationPage)->Unit(benchmark::kMillisecond);

void BM_PrintDeclarationPageToPdf(benchmark::State& state)
{
    QTemporaryDir dir;
    QtPagePrinter printer;
    printer.setPdfOutput(dir.filePath(QStringLiteral("declaration.pdf")));
    for (auto _ : state) {
        composeDeclaration(printer);
        printer.endDocument();
    }
}
BENCHMARK(BM_PrintDeclarationPageToPdf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
