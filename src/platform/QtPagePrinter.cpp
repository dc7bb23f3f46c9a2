#include "platform/QtPagePrinter.h"

#include <QFile>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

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
    QPrinter printer(QPrinter::HighResolution);
    configure(printer);
    if (!m_pdfPath.isEmpty()) {
        printer.setOutputFileName(m_pdfPath);
    }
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
        if (!m_pdfPath.isEmpty()) {
            QFile::remove(m_pdfPath);
        }
        throw;
    }
}
