#include "printing/QtPagePrinter.h"
#include "printing/PaperMetrics.h"
#include "support/RecordingPrinter.h"

#include "support/PdfText.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The fixed-lines set-up every page starts with.
void startPage(Printer& printer)
{
    printer.setStartOfJob(1);
    printer.setLeftOffset(-600);
    printer.setFontName(QStringLiteral("Times New Roman"));
    printer.setFontSize(12);
}

const PdfWord* findWord(const QList<PdfWord>& words, const QString& text)
{
    for (const PdfWord& word : words) {
        if (word.text == text) {
            return &word;
        }
    }
    return nullptr;
}

class QtPagePrinterTest : public ::testing::Test {
protected:
    QString pdf(const QString& name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
    QtPagePrinter m_printer;
};

} // namespace

TEST_F(QtPagePrinterTest, AShortPageReadsBackLineByLineInItsFonts)
{
    const QString path = pdf(QStringLiteral("page.pdf"));
    m_printer.setPdfOutput(path);
    startPage(m_printer);
    m_printer.setFontSize(16);
    m_printer.setBold(true);
    m_printer.printAtTab(8, QStringLiteral("DICHIARAZIONE SOSTITUTIVA DELL'ATTO DI NOTORIETÀ"));
    m_printer.setBold(false);
    m_printer.setFontSize(12);
    m_printer.printLine(QStringLiteral("(art. 47 D.P.R. 28 dicembre 2000, n. 445)\r\n"));
    m_printer.printWithoutLineEnd(QStringLiteral("Il sottoscritto "));
    m_printer.printLine(QStringLiteral("Mario Rossi"));
    m_printer.printLine(QStringLiteral("nato a Forlì il 01/02/1960"));
    m_printer.setItalic(true);
    m_printer.printAtTab(30, QStringLiteral("DICHIARA"));
    m_printer.endDocument();

    EXPECT_EQ(pdfLines(path),
        QStringList({
            QStringLiteral("DICHIARAZIONE SOSTITUTIVA DELL'ATTO DI NOTORIETÀ"),
            QStringLiteral("(art. 47 D.P.R. 28 dicembre 2000, n. 445)"),
            QStringLiteral("Il sottoscritto Mario Rossi"),
            QStringLiteral("nato a Forlì il 01/02/1960"),
            QStringLiteral("DICHIARA"),
        }));
    const QStringList fonts = pdfFonts(path);
    EXPECT_TRUE(fonts.contains(QStringLiteral("LiberationSerif-Bold"))) << fonts.join(u' ').toStdString();
    EXPECT_TRUE(fonts.contains(QStringLiteral("LiberationSerif"))) << fonts.join(u' ').toStdString();
    EXPECT_TRUE(fonts.contains(QStringLiteral("LiberationSerif-Italic"))) << fonts.join(u' ').toStdString();

    // The first line hangs from the top of the printable area (not its baseline there), and the
    // blank line left by CR LF after the legal basis is a whole 12-point line on paper.
    const QList<PdfWord> words = pdfWords(path);
    const PdfWord* title = findWord(words, QStringLiteral("DICHIARAZIONE"));
    const PdfWord* basis = findWord(words, QStringLiteral("(art."));
    const PdfWord* subject = findWord(words, QStringLiteral("sottoscritto"));
    const PdfWord* born = findWord(words, QStringLiteral("nato"));
    ASSERT_TRUE(title && basis && subject && born);
    QPrinter pdfDevice(QPrinter::HighResolution);
    pdfDevice.setOutputFormat(QPrinter::PdfFormat);
    pdfDevice.setPageSize(QPageSize(QPageSize::A4));
    const double top = pdfDevice.pageLayout().paintRect(QPageLayout::Point).top();
    EXPECT_GE(title->yMin, top);
    EXPECT_LT(title->yMin, top + 8);
    const double line = born->yMin - subject->yMin;
    EXPECT_GT(line, 12);
    EXPECT_LT(line, 16);
    EXPECT_NEAR(subject->yMin - basis->yMin, 2 * line, 0.5);
}

TEST_F(QtPagePrinterTest, TabColumnsAndMeasuredWidthsMatchThePaper)
{
    const QString path = pdf(QStringLiteral("tabs.pdf"));
    m_printer.setPdfOutput(path);
    startPage(m_printer);
    m_printer.printTableRow(5, QStringLiteral("Cognome:"), 45, QStringLiteral("Rossi"));
    m_printer.printTableRow(5, QStringLiteral("Luogo e data di nascita:"), 45, QStringLiteral("Roma"));
    m_printer.printAtTab(45, QStringLiteral("Verdi"));
    // Measured before the document is sent: what the wrap routine relies on.
    const double gap = m_printer.textWidth(QStringLiteral("Residente in "));
    m_printer.printWithoutLineEnd(QStringLiteral("Residente in "));
    m_printer.printLine(QStringLiteral("Bologna"));
    m_printer.endDocument();

    const QList<PdfWord> words = pdfWords(path);
    const PdfWord* rossi = findWord(words, QStringLiteral("Rossi"));
    const PdfWord* roma = findWord(words, QStringLiteral("Roma"));
    const PdfWord* verdi = findWord(words, QStringLiteral("Verdi"));
    const PdfWord* cognome = findWord(words, QStringLiteral("Cognome:"));
    const PdfWord* luogo = findWord(words, QStringLiteral("Luogo"));
    const PdfWord* nascita = findWord(words, QStringLiteral("nascita:"));
    const PdfWord* residente = findWord(words, QStringLiteral("Residente"));
    const PdfWord* bologna = findWord(words, QStringLiteral("Bologna"));
    ASSERT_TRUE(rossi && roma && verdi && cognome && luogo && nascita && residente && bologna);

    EXPECT_NEAR(rossi->xMin, roma->xMin, 0.3);
    EXPECT_NEAR(rossi->xMin, verdi->xMin, 0.3);
    EXPECT_NEAR(cognome->xMin, luogo->xMin, 0.3);
    EXPECT_GT(roma->xMin, nascita->xMax);
    EXPECT_NEAR(rossi->yMin, cognome->yMin, 0.3);
    // Column 45 is 40 columns right of column 5; a column is the average character width of
    // 12-point Times New Roman, 821/2048 em (what the face's own metrics give it).
    EXPECT_NEAR(rossi->xMin - cognome->xMin, 40 * 12 * 821.0 / 2048, 1.0);
    // The text after a print without line end starts where the measure said.
    EXPECT_NEAR(bologna->xMin - residente->xMin, gap / 20, 0.5);
    // A plain line starts where column 1 is: four columns left of column 5.
    EXPECT_NEAR(residente->xMin, cognome->xMin - 4 * (rossi->xMin - cognome->xMin) / 40, 0.5);
}

TEST_F(QtPagePrinterTest, LinesPastTheBottomGoOnAtTheTopOfPageTwo)
{
    const QString path = pdf(QStringLiteral("long.pdf"));
    m_printer.setPdfOutput(path);
    startPage(m_printer);
    QStringList expected;
    for (int i = 1; i <= 80; ++i) {
        expected.append(QStringLiteral("Riga %1").arg(i));
        m_printer.printLine(expected.last());
    }
    m_printer.endDocument();

    EXPECT_EQ(pdfLines(path), expected);
    const QStringList pages = pdfPages(path);
    ASSERT_EQ(pages.size(), 2);
    const QStringList first = pages.at(0).split(u'\n', Qt::SkipEmptyParts);
    const QStringList second = pages.at(1).split(u'\n', Qt::SkipEmptyParts);
    EXPECT_EQ(first.size() + second.size(), 80);
    EXPECT_GT(first.size(), 40); // an A4 page holds far more than half of them
    EXPECT_EQ(second.first().trimmed(), QStringLiteral("Riga %1").arg(first.size() + 1));
    // Page two starts at its top, where page one started.
    const QList<PdfWord> words = pdfWords(path);
    const PdfWord* top1 = findWord(words, QStringLiteral("Riga"));
    ASSERT_NE(top1, nullptr);
    const auto top2 = std::find_if(words.begin(), words.end(), [](const PdfWord& w) { return w.page == 2; });
    ASSERT_NE(top2, words.end());
    EXPECT_NEAR(top2->yMin, top1->yMin, 0.3);
}

TEST_F(QtPagePrinterTest, AFailedJobLeavesNothingAndTheNextStartsClean)
{
    const QString nowhere = pdf(QStringLiteral("missing-folder/job.pdf"));
    m_printer.setPdfOutput(nowhere);
    startPage(m_printer);
    m_printer.setBold(true);
    m_printer.setFontSize(16);
    m_printer.setLeftOffset(0);
    m_printer.printLine(QStringLiteral("Prima pagina"));
    EXPECT_THROW(m_printer.endDocument(), PrinterError);
    EXPECT_FALSE(QFileInfo::exists(nowhere));

    // A job that broke off before its end (the caller never ends the document) ...
    const QString path = pdf(QStringLiteral("second.pdf"));
    m_printer.setPdfOutput(path);
    startPage(m_printer);
    m_printer.setBold(true);
    m_printer.printLine(QStringLiteral("Abbandonata"));

    // ... and the next job: only its own lines, in the plain font.
    m_printer.setStartOfJob(1);
    m_printer.setFontName(QStringLiteral("Times New Roman"));
    m_printer.printLine(QStringLiteral("Seconda pagina"));
    m_printer.endDocument();
    EXPECT_EQ(pdfLines(path), QStringList { QStringLiteral("Seconda pagina") });
    EXPECT_EQ(pdfFonts(path), QStringList { QStringLiteral("LiberationSerif") });
}

TEST_F(QtPagePrinterTest, TheRecordingPrinterBreaksLinesWhereThePaperDoes)
{
    // The pages of the tests are recorded, not printed: they hold only if the recording printer
    // measures every font as the paper does and breaks each long line at the same character.
    const QString path = pdf(QStringLiteral("wrap.pdf"));
    m_printer.setPdfOutput(path);
    RecordingPrinter recording;
    const QString paragraph = QStringLiteral(
        "Il sottoscritto ROSSI Mario Giuseppe, nato a San Giovanni in Persiceto (BO) il 01/02/1960 e residente "
        "a Casalecchio di Reno (BO), CAP 40033, in Via Guglielmo Marconi n. 118, consapevole delle sanzioni "
        "penali richiamate dall'art. 76 del D.P.R. 28 dicembre 2000, n. 445, per le ipotesi di falsità in atti "
        "e dichiarazioni mendaci, dichiara di aver versato i contributi dovuti.");
    const PagePrinter::Font fonts[] = {
        { QStringLiteral("Times New Roman"), 12 },
        { QStringLiteral("Times New Roman"), 14, true },
        { QStringLiteral("Times New Roman"), 11, false, true },
        { QStringLiteral("Arial"), 10 },
        { QStringLiteral("Arial"), 9, true },
    };
    for (Printer* printer : { static_cast<Printer*>(&m_printer), static_cast<Printer*>(&recording) }) {
        startPage(*printer);
        for (const PagePrinter::Font& font : fonts) {
            printer->setFontName(font.name);
            printer->setFontSize(font.size);
            printer->setBold(font.bold);
            printer->setItalic(font.italic);
            printer->printLine(paragraph);
        }
    }
    EXPECT_DOUBLE_EQ(recording.pageWidth(), m_printer.pageWidth());
    m_printer.endDocument();
    recording.endDocument();

    QStringList recorded;
    int lastPage = 0;
    double lastY = -1;
    for (const RecordingPrinter::Text& text : recording.documents().at(0)) {
        if (text.page != lastPage || text.y != lastY) {
            recorded.append(QString());
            lastPage = text.page;
            lastY = text.y;
        }
        recorded.last() += text.text;
    }
    for (QString& line : recorded) {
        line = line.trimmed();
    }
    recorded.removeAll(QString());
    ASSERT_FALSE(recorded.isEmpty());
    EXPECT_NE(recorded.first(), paragraph); // the paragraph goes on at the margin
    EXPECT_EQ(recorded, pdfLines(path));
}

TEST(QtPagePrinter, WithoutADefaultPrinterEveryJobFails)
{
    if (!QPrinterInfo::defaultPrinter().isNull()) {
        GTEST_SKIP() << "this machine has a default printer";
    }
    QtPagePrinter printer;
    // The print system is asked only when the job is handed to it, at the end of the document.
    printer.setStartOfJob(1);
    printer.printLine(QStringLiteral("Rossi"));
    EXPECT_THROW(printer.endDocument(), PrinterError);
    // Measuring still works, so nothing else breaks on a machine without a printer.
    EXPECT_GT(printer.textWidth(QStringLiteral("Rossi")), 0);
}

TEST(PaperMetrics, ALineMeasuresAsTheWholeShapedLine)
{
    // Lines are measured from their characters and kerned pairs; the sum must be what shaping the
    // whole line gives, or lines would break where the paper does not.
    QPdfWriter writer(QString {});
    writer.setResolution(1200);
    const std::unique_ptr<PaperMetrics> paper = PaperMetrics::a4();
    const QStringList texts { QStringLiteral("AVVERTENZA: Tevere, Vaticano, Tuttavia."),
        QStringLiteral("\"Le Ty, r. y. We Wo Yo\" fiore affluire ffi"),
        QStringLiteral("Il sottoscritto ROSSI Mario, nato a Roma il 01/02/1930, e residente a Milano (MI), CAP"),
        QStringLiteral("dell'àrco à è é ì ò ù ¹ ² ³ ° «»"), QStringLiteral("   blanks around   ") };
    for (const PagePrinter::Font& font : { PagePrinter::Font { QStringLiteral("Times New Roman"), 14 },
             PagePrinter::Font { QStringLiteral("Times New Roman"), 16, true },
             PagePrinter::Font { QStringLiteral("Arial"), 10 } }) {
        const QFontMetricsF shaped(PaperMetrics::qtFont(font), &writer);
        for (const QString& text : texts) {
            SCOPED_TRACE(text.toStdString());
            EXPECT_NEAR(
                paper->measure(font, text), shaped.horizontalAdvance(text) * 1440.0 / writer.logicalDpiX(), 0.01);
        }
    }
}

TEST(QtPagePrinter, WithoutThePrintSystemsLibraryAJobFailsNamingIt)
{
    QtPagePrinter printer("libcups-assente.so.2");
    startPage(printer);
    printer.printLine(QStringLiteral("una riga"));
    try {
        printer.endDocument();
        FAIL() << "the job was reported as sent";
    } catch (const PrinterError& failure) {
        EXPECT_TRUE(failure.cause().contains(QStringLiteral("libcups-assente.so.2"))) << failure.cause().toStdString();
    }
    // The next job starts clean and fails the same way: nothing was half sent.
    startPage(printer);
    printer.printLine(QStringLiteral("un'altra riga"));
    EXPECT_THROW(printer.endDocument(), PrinterError);
}
