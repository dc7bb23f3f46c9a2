// How long declarations take on the real page printer, composed (every measure taken on the
// printer's device) and written out as a PDF. The first page is the contribution-obligations
// declaration, whose identity and free text are both word-wrapped paragraphs; then every page of
// the Chamber of Commerce declaration, the longest: filled for a company with share capital, the
// blank model over two sheets and the page reserved to the receiving office.

#include "declarations/notoriety/NotorietyPage.h"
#include "declarations/template/DeclarationForms.h"
#include "declarations/template/DeclarationPages.h"
#include "printing/PaperMetrics.h"
#include "printing/QtPagePrinter.h"
#include "support/RecordingPrinter.h"

#include <QApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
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

// A text of a finished job where the floor draws it: device units of a 1200-dpi page, baseline.
struct Placed {
    QFont font;
    QPointF at;
    QString text;
    int page = 1;
};
using PlacedDocument = QList<Placed>;

// The documents the jobs print, laid out once by the recording printer, which measures as the
// real one does.
QList<PlacedDocument> placedDocuments(const std::function<void(Printer&)>& jobs)
{
    RecordingPrinter recording;
    jobs(recording);
    const std::unique_ptr<PaperMetrics> paper = PaperMetrics::a4();
    const double scale = PaperMetrics::A4Resolution / 1440.0;
    QList<PlacedDocument> documents;
    for (const RecordingPrinter::Document& document : recording.documents()) {
        PlacedDocument placed;
        for (const RecordingPrinter::Text& text : document) {
            if (text.text.isEmpty()) {
                continue;
            }
            const PagePrinter::Font font { text.fontName, text.size, text.bold, text.italic, text.underline };
            placed.append({ PaperMetrics::qtFont(font), QPointF(text.x * scale, (text.y + paper->ascent(font)) * scale),
                text.text, text.page });
        }
        documents.append(placed);
    }
    return documents;
}

// The floor: each document drawn straight onto a PDF page, nothing measured, nothing composed.
void drawDirectly(const QList<PlacedDocument>& documents, const QString& path)
{
    for (const PlacedDocument& document : documents) {
        QPdfWriter writer(path);
        writer.setResolution(PaperMetrics::A4Resolution);
        writer.setPageLayout(PaperMetrics::a4Layout());
        QPainter painter(&writer);
        int page = 1;
        const QFont* font = nullptr;
        for (const Placed& text : document) {
            for (; page < text.page; ++page) {
                writer.newPage();
            }
            if (font == nullptr || *font != text.font) {
                font = &text.font;
                painter.setFont(text.font);
            }
            painter.drawText(text.at, text.text);
        }
    }
}

// Runs the jobs of one iteration on a real page printer that writes a PDF, each iteration paired
// with the floor.
void printToPdf(benchmark::State& state, const std::function<void(Printer&)>& jobs)
{
    using Clock = std::chrono::steady_clock;
    QTemporaryDir dir;
    QtPagePrinter printer;
    printer.setPdfOutput(dir.filePath(QStringLiteral("declaration.pdf")));
    const QList<PlacedDocument> floor = placedDocuments(jobs);
    const QString floorPath = dir.filePath(QStringLiteral("floor.pdf"));
    std::chrono::duration<double> printed {};
    std::chrono::duration<double> drawn {};
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        jobs(printer);
        const Clock::time_point middle = Clock::now();
        drawDirectly(floor, floorPath);
        const Clock::time_point end = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>(middle - start).count());
        printed += middle - start;
        drawn += end - middle;
    }
    if (drawn.count() > 0) {
        state.counters["floor_ms"] = drawn.count() * 1000.0 / static_cast<double>(state.iterations());
        state.counters["x_floor"] = printed / drawn;
    }
}

void BM_PrintFilledDeclarationToPdf(benchmark::State& state)
{
    const DeclarationDescription form = frmAssolvo();
    const FieldValues values = typedDeclaration();
    printToPdf(state, [&](Printer& printer) { PrintFilledDeclaration(printer, form.page, values); });
}
BENCHMARK(BM_PrintFilledDeclarationToPdf)->UseManualTime()->Unit(benchmark::kMillisecond);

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
BENCHMARK(BM_PrintChamberOfCommercePagesToPdf)->UseManualTime()->Unit(benchmark::kMillisecond);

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
