// How long one filled declaration takes on the real page printer, composed (every measure taken on
// the printer's device) and written out as a PDF. The page is the contribution-obligations
// declaration, whose identity and free text are both word-wrapped paragraphs.

#include "declarations/forms/DeclarationForms.h"
#include "declarations/template/DeclarationPages.h"
#include "platform/QtPagePrinter.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

FieldValues typedDeclaration()
{
    return {
        { QStringLiteral("txtCognome"), QStringLiteral("Rossi") },
        { QStringLiteral("txtNome"), QStringLiteral("Mario Giuseppe") },
        { QStringLiteral("txtLuogoNasc"), QStringLiteral("San Giovanni in Persiceto") },
        { QStringLiteral("txtDataNasc"), QStringLiteral("01/02/1960") },
        { QStringLiteral("txtCitta"), QStringLiteral("Casalecchio di Reno") },
        { QStringLiteral("txtProv"), QStringLiteral("BO") },
        { QStringLiteral("txtCAP"), QStringLiteral("40033") },
        { QStringLiteral("txtVia"), QStringLiteral("Via Guglielmo Marconi") },
        { QStringLiteral("txtNum"), QStringLiteral("118") },
        { QStringLiteral("txtQua"), QStringLiteral("Casalecchio di Reno") },
        { QStringLiteral("txtOggi"), QStringLiteral("12/12/2026") },
        { QStringLiteral("lblIo"), QStringLiteral("Il sottoscritto") },
        { QStringLiteral("lblNasc"), QStringLiteral("nato a") },
        { QStringLiteral("txtCodFisc"),
            QStringLiteral("di aver versato i contributi previdenziali e assistenziali dovuti per i propri "
                           "dipendenti per gli anni 2024 e 2025,\nsecondo le scadenze di legge.") },
    };
}

void BM_PrintFilledDeclarationToPdf(benchmark::State& state)
{
    QTemporaryDir dir;
    QtPagePrinter printer;
    printer.setPdfOutput(dir.filePath(QStringLiteral("declaration.pdf")));
    const DeclarationDescription form = frmAssolvo();
    const FieldValues values = typedDeclaration();
    for (auto _ : state) {
        PrintFilledDeclaration(printer, form.page, values);
    }
}
BENCHMARK(BM_PrintFilledDeclarationToPdf)->Unit(benchmark::kMillisecond);

// A long page of a free-text declaration: the generic declaration with a fact of 150 typed lines,
// each a printed line of its own, running over several pages.
void BM_PrintLongGenericDeclarationToPdf(benchmark::State& state)
{
    QTemporaryDir dir;
    QtPagePrinter printer;
    printer.setPdfOutput(dir.filePath(QStringLiteral("generic.pdf")));
    const DeclarationDescription form = frmGenerica();
    FieldValues values = typedDeclaration();
    QStringList lines;
    for (int i = 1; i <= 150; ++i) {
        lines.append(
            QStringLiteral("%1. di aver ricevuto la comunicazione n. %1 dell'ufficio anagrafe del comune").arg(i));
    }
    values.insert(QStringLiteral("txtCodFisc"), lines.join(u'\n'));
    for (auto _ : state) {
        PrintFilledDeclaration(printer, form.page, values);
    }
}
BENCHMARK(BM_PrintLongGenericDeclarationToPdf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
