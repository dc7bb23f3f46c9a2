// How long declarations take on the real page printer, composed (every measure taken on the
// printer's device) and written out as a PDF. The first page is the contribution-obligations
// declaration, whose identity and free text are both word-wrapped paragraphs; then every page of
// the Chamber of Commerce declaration, the longest: filled for a company with share capital, the
// blank model over two sheets and the page reserved to the receiving office.

#include "declarations/forms/DeclarationForms.h"
#include "declarations/notoriety/NotorietyForms.h"
#include "declarations/notoriety/NotorietyPage.h"
#include "declarations/template/DeclarationPages.h"
#include "platform/QtPagePrinter.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>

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

// Runs the jobs of one iteration on a real page printer that writes a PDF.
void printToPdf(benchmark::State& state, const std::function<void(Printer&)>& jobs)
{
    QTemporaryDir dir;
    QtPagePrinter printer;
    printer.setPdfOutput(dir.filePath(QStringLiteral("declaration.pdf")));
    for (auto _ : state) {
        jobs(printer);
    }
}

void BM_PrintFilledDeclarationToPdf(benchmark::State& state)
{
    const DeclarationDescription form = frmAssolvo();
    const FieldValues values = typedDeclaration();
    printToPdf(state, [&](Printer& printer) { PrintFilledDeclaration(printer, form.page, values); });
}
BENCHMARK(BM_PrintFilledDeclarationToPdf)->Unit(benchmark::kMillisecond);

FieldValues typedCompany()
{
    FieldValues values = typedDeclaration();
    const FieldValues company {
        { QStringLiteral("txtCodFisc"), QStringLiteral("legale rappresentante") },
        { QStringLiteral("txtImpresa"), QStringLiteral("Rossi Costruzioni Generali S.r.l.") },
        { QStringLiteral("txtSede"), QStringLiteral("Bologna") },
        { QStringLiteral("txtNumIsc"), QStringLiteral("BO-123456") },
        { QStringLiteral("txtDataIsc"), QStringLiteral("01/03/1995") },
        { QStringLiteral("txtForma"), QStringLiteral("Società a responsabilità limitata") },
        { QStringLiteral("txtCodIsc"), QStringLiteral("01234567890") },
        { QStringLiteral("txtSedeLeg"), QStringLiteral("Casalecchio di Reno, Via Guglielmo Marconi 118") },
        { QStringLiteral("chkSoc"), QStringLiteral("1") },
        { QStringLiteral("txtDataAtto"), QStringLiteral("Costituita con atto in data 15/02/1995 a Bologna .") },
        { QStringLiteral("txtCapSoc"), QStringLiteral("50.000 euro") },
        { QStringLiteral("txtDura"), QStringLiteral("fino al 31/12/2050") },
        { QStringLiteral("txtSoci"),
            QStringLiteral("1. Rossi Mario Giuseppe, nato a San Giovanni in Persiceto il 01/02/1960, amministratore "
                           "unico;\n2. Verdi Luigi, nato a Como il 03/04/1950, socio;\n3. Bianchi Anna, nata a "
                           "Pavia il 05/06/1970, socia.") },
        { QStringLiteral("txtDirect"),
            QStringLiteral("1. Neri Carlo, nato a Modena il 07/08/1965, direttore tecnico.") },
    };
    for (auto it = company.cbegin(); it != company.cend(); ++it) {
        values.insert(it.key(), it.value());
    }
    return values;
}

void BM_PrintChamberOfCommercePagesToPdf(benchmark::State& state)
{
    const DeclarationDescription form = frmCommerci();
    const FieldValues values = typedCompany();
    printToPdf(state, [&](Printer& printer) {
        PrintFilledDeclaration(printer, form.page, values);
        PrintBlankModel(printer, form.page);
        PrintOfficeSpace(printer);
    });
}
BENCHMARK(BM_PrintChamberOfCommercePagesToPdf)->Unit(benchmark::kMillisecond);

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
