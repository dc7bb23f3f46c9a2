// How long one filled declaration takes on the real page printer, composed (every measure taken on
// the printer's device) and written out as a PDF. The page is the contribution-obligations
// declaration, whose identity and free text are both word-wrapped paragraphs.

#include "declarations/forms/DeclarationForms.h"
#include "declarations/template/DeclarationPages.h"
#include "platform/QtPagePrinter.h"
#include "platform/RecordingPrinter.h"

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
