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

namespace {

bool sameFont(const PagePrinter::Font& a, const PagePrinter::Font& b)
{
    return a.name == b.name && a.size == b.size && a.bold == b.bold && a.italic == b.italic
        && a.underline == b.underline;
}

} // namespace

QtPagePrinter::QtPagePrinter()
    : m_measuring(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    configure(*m_measuring);
}

QtPagePrinter::~QtPagePrinter() = default;

void QtPagePrinter::setPdfOutput(const QString& path)
{
    m_pdfPath = path;
    // Measure on the same kind of device the pages will be drawn on.
    m_measuring = std::make_unique<QPrinter>(QPrinter::HighResolution);
    configure(*m_measuring);
    m_metrics.reset();
}

QFont QtPagePrinter::qtFont(const Font& font)
{
    QFont qt(font.name);
    qt.setPointSizeF(font.size);
    qt.setBold(font.bold);
    qt.setItalic(font.italic);
    qt.setUnderline(font.underline);
    return qt;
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
        m_metrics.reset();
    }
}

const QFontMetricsF& QtPagePrinter::metrics()
{
    if (!m_metrics || !sameFont(m_metricsFont, font())) {
        m_metricsFont = font();
        m_metrics.emplace(qtFont(m_metricsFont), m_measuring.get());
        m_averageWidth = -1;
    }
    return *m_metrics;
}

double QtPagePrinter::toTwips(double deviceUnits) const
{
    return deviceUnits * 1440.0 / m_measuring->resolution();
}

double QtPagePrinter::measure(const QString& text)
{
    return toTwips(metrics().horizontalAdvance(text));
}

double QtPagePrinter::averageCharWidth()
{
    // The classic average width of a font: the letters and the blank weighted by how often they
    // occur in running text. Qt's averageCharWidth() reads the font's own table, which newer
    // fonts fill with the plain mean over all their glyphs (Liberation Serif: 0.57 em against
    // 0.40 em for the face it stands in for), and tab columns would drift far to the right.
    const QFontMetricsF& m = metrics();
    if (m_averageWidth < 0) {
        static constexpr int weights[26]
            = { 64, 14, 27, 35, 100, 20, 14, 42, 63, 3, 6, 35, 20, 56, 56, 17, 4, 49, 56, 71, 31, 10, 18, 3, 18, 2 };
        double sum = 166 * m.horizontalAdvance(u' ');
        for (int i = 0; i < 26; ++i) {
            sum += weights[i] * m.horizontalAdvance(QChar(u'a' + i));
        }
        m_averageWidth = toTwips(sum / 1000);
    }
    return m_averageWidth;
}

double QtPagePrinter::lineHeight()
{
    return toTwips(metrics().lineSpacing());
}

double QtPagePrinter::printableWidth()
{
    return m_measuring->pageLayout().paintRect(QPageLayout::Point).width() * 20.0;
}

double QtPagePrinter::printableHeight()
{
    return m_measuring->pageLayout().paintRect(QPageLayout::Point).height() * 20.0;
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
                const QFont font = qtFont(item.font);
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
