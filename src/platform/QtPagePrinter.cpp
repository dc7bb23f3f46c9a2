#include "platform/QtPagePrinter.h"

#include <QFile>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>

#include <cups/cups.h>

#include <algorithm>
#include <utility>

QtPagePrinter::QtPagePrinter()
    : m_measuring(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    configure(*m_measuring);
    m_paper = std::make_unique<PaperMetrics>(m_measuring.get());
}

QtPagePrinter::~QtPagePrinter() = default;

void QtPagePrinter::setPdfOutput(const QString& path)
{
    m_pdfPath = path;
    // Measure on the same kind of device the pages will be drawn on.
    m_measuring = std::make_unique<QPrinter>(QPrinter::HighResolution);
    configure(*m_measuring);
    m_paper = std::make_unique<PaperMetrics>(m_measuring.get());
}

void QtPagePrinter::configure(QPrinter& printer) const
{
    if (!m_pdfPath.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
    }
    printer.setDocName(QStringLiteral("Vernubo"));
    printer.setFullPage(false);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
}

void QtPagePrinter::requirePrinter() const
{
    // Without a printer Qt would "print" to nothing and report success.
    if (m_pdfPath.isEmpty() && QPrinterInfo::defaultPrinter().isNull()) {
        throw PrinterError("no default printer");
    }
}

void QtPagePrinter::beginJob()
{
    m_job.clear();
    m_pages = 0;
    requirePrinter();
    if (m_pdfPath.isEmpty()) {
        // The default printer may have changed since the last job: measure on the current one.
        m_measuring = std::make_unique<QPrinter>(QPrinter::HighResolution);
        configure(*m_measuring);
        m_paper = std::make_unique<PaperMetrics>(m_measuring.get());
    }
}

double QtPagePrinter::measure(const QString& text)
{
    return m_paper->measure(font(), text);
}

double QtPagePrinter::averageCharWidth()
{
    return m_paper->averageCharWidth(font());
}

double QtPagePrinter::lineHeight()
{
    return m_paper->lineHeight(font());
}

double QtPagePrinter::printableWidth()
{
    return m_paper->printableWidth();
}

double QtPagePrinter::printableHeight()
{
    return m_paper->printableHeight();
}

void QtPagePrinter::draw(const QString& text, double x, double y, int page, int)
{
    m_pages = std::max(m_pages, page);
    if (!text.isEmpty()) {
        m_job.append({ text, x, y, page, font() });
    }
}

void QtPagePrinter::finishJob()
{
    const QList<Drawn> job = std::exchange(m_job, {});
    const int pages = std::exchange(m_pages, 0);
    if (pages == 0) {
        return; // nothing was printed: no sheet comes out
    }
    requirePrinter();
    if (!m_pdfPath.isEmpty()) {
        render(job, pages, m_pdfPath);
        return;
    }
    // Qt's print engine says nothing when the queue refuses the job, and the job is simply lost.
    // So the pages are written to a file here and handed to the print system by us, where its
    // answer can be read.
    const QTemporaryDir folder;
    if (!folder.isValid()) {
        throw PrinterError("no room to compose the job");
    }
    const QString file = folder.filePath(QStringLiteral("Vernubo.pdf"));
    render(job, pages, file);
    submit(file);
}

void QtPagePrinter::render(const QList<Drawn>& job, int pages, const QString& path) const
{
    QPrinter printer(QPrinter::HighResolution);
    configure(printer);
    printer.setOutputFormat(QPrinter::PdfFormat);
    // The page the texts were measured on, the printer's own margins included.
    printer.setPageLayout(m_measuring->pageLayout());
    printer.setOutputFileName(path);
    QPainter painter;
    if (!painter.begin(&printer)) {
        throw PrinterError("the printer cannot start the document");
    }
    try {
        const double scale = printer.resolution() / 1440.0;
        for (int page = 1; page <= pages; ++page) {
            if (page > 1 && !printer.newPage()) {
                throw PrinterError("the printer cannot start a new page");
            }
            for (const Drawn& item : job) {
                if (item.page != page) {
                    continue;
                }
                const QFont font = PaperMetrics::qtFont(item.font);
                painter.setFont(font);
                // The page gives the top of the line; Qt draws on the baseline.
                const double ascent = QFontMetricsF(font, &printer).ascent();
                painter.drawText(QPointF(item.x * scale, item.y * scale + ascent), item.text);
            }
        }
        if (!painter.end() || printer.printerState() == QPrinter::Error) {
            throw PrinterError("the printer did not take the document");
        }
    } catch (...) {
        if (painter.isActive()) {
            painter.end();
        }
        // A half-written file is no document: take it away.
        QFile::remove(path);
        throw;
    }
}

void QtPagePrinter::submit(const QString& file)
{
    // The default destination as the print system sees it now (the user's own choice first).
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
    if (dest == nullptr) {
        throw PrinterError("no default printer");
    }
    cups_option_t* options = nullptr;
    const int optionCount = cupsAddOption("media", "A4", 0, &options);
    const int id = cupsPrintFile(dest->name, QFile::encodeName(file).constData(), "Vernubo", optionCount, options);
    // A queue that is not accepting jobs, a printer that is gone, a server that does not answer:
    // the job has not been taken, and the caller must say so. A stopped queue that holds the
    // job has taken it.
    const ipp_status_t status = cupsLastError();
    const std::string reason = cupsLastErrorString() ? cupsLastErrorString() : "";
    cupsFreeOptions(optionCount, options);
    cupsFreeDests(1, dest);
    if (id <= 0 || status > IPP_STATUS_OK_EVENTS_COMPLETE) {
        throw PrinterError("the print system did not accept the job: " + reason);
    }
}
