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
#include "platform/RecordingPrinter.h"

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

// One megabyte of typed text in the declared body (short words, a line break now and then), and
// one word of 100,000 characters: both must be laid out in time proportional to their length.
QString megabyteOfText()
{
    QString text;
    text.reserve(1 << 20);
    for (int i = 0; text.size() < (1 << 20); ++i) {
        text += QStringLiteral("contributo versato per l'anno %1 ").arg(2000 + i % 25);
        if (i % 40 == 39) {
            text += u'\n';
        }
    }
    return text;
}

void printBody(benchmark::State& state, const DeclarationDescription& form, const QString& body)
{
    QTemporaryDir dir;
    QtPagePrinter printer;
    printer.setPdfOutput(dir.filePath(QStringLiteral("declaration.pdf")));
    FieldValues values = typedDeclaration();
    values.insert(QStringLiteral("txtCodFisc"), body);
    for (auto _ : state) {
        PrintFilledDeclaration(printer, form.page, values);
    }
}

// A long page of a free-text declaration: the generic declaration with a fact of 150 typed lines,
// each a printed line of its own, running over several pages.
void BM_PrintLongGenericDeclarationToPdf(benchmark::State& state)
{
    QStringList lines;
    for (int i = 1; i <= 150; ++i) {
        lines.append(
            QStringLiteral("%1. di aver ricevuto la comunicazione n. %1 dell'ufficio anagrafe del comune").arg(i));
    }
    printBody(state, frmGenerica(), lines.join(u'\n'));
}
BENCHMARK(BM_PrintLongGenericDeclarationToPdf)->Unit(benchmark::kMillisecond);

// Laid out on the recording printer, which measures as the real one does on A4 but writes no file.
void BM_ComposeMegabyteBody(benchmark::State& state)
{
    const DeclarationDescription form = frmAssolvo();
    FieldValues values = typedDeclaration();
    values.insert(QStringLiteral("txtCodFisc"), megabyteOfText());
    for (auto _ : state) {
        RecordingPrinter printer;
        PrintFilledDeclaration(printer, form.page, values);
    }
}
BENCHMARK(BM_ComposeMegabyteBody)->Unit(benchmark::kMillisecond);

void BM_ComposeOneHundredThousandCharacterWord(benchmark::State& state)
{
    const DeclarationDescription form = frmAssolvo();
    FieldValues values = typedDeclaration();
    values.insert(QStringLiteral("txtCodFisc"), QString(100000, u'x'));
    for (auto _ : state) {
        RecordingPrinter printer;
        PrintFilledDeclaration(printer, form.page, values);
    }
}
BENCHMARK(BM_ComposeOneHundredThousandCharacterWord)->Unit(benchmark::kMillisecond);

void BM_PrintMegabyteBodyToPdf(benchmark::State& state)
{
    printBody(state, frmAssolvo(), megabyteOfText());
}
BENCHMARK(BM_PrintMegabyteBodyToPdf)->Unit(benchmark::kMillisecond);

void BM_PrintOneHundredThousandCharacterWordToPdf(benchmark::State& state)
{
    printBody(state, frmAssolvo(), QString(100000, u'x'));
}
BENCHMARK(BM_PrintOneHundredThousandCharacterWordToPdf)->Unit(benchmark::kMillisecond);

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
