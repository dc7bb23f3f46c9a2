#pragma once

#include "printing/PagePrinter.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPageLayout>
#include <QString>

#include <memory>

class QFont;
class QPagedPaintDevice;

// How texts measure on a printed sheet: the fonts as fontconfig gives them, measured on a paged
// device at the printer's resolution, tab columns at the classic average character width, and
// the printable area of the device's page. QtPagePrinter measures on the printer it prints on;
// the recording printer measures on an A4 PDF page, so that what the tests see breaks where
// paper does.
class PaperMetrics {
public:
    // Measures on the given device, which must outlive the metrics.
    explicit PaperMetrics(QPagedPaintDevice* device);
    // Measures on an A4 portrait PDF page at 1200 dpi, laid out as QtPagePrinter lays out its
    // PDF output.
    static std::unique_ptr<PaperMetrics> a4();
    // That page: A4 portrait with the margins Qt gives a PDF page, and its resolution.
    static QPageLayout a4Layout();
    static constexpr int A4Resolution = 1200;
    ~PaperMetrics();

    static QFont qtFont(const PagePrinter::Font& font);

    double measure(const PagePrinter::Font& font, const QString& text);
    double averageCharWidth(const PagePrinter::Font& font);
    double lineHeight(const PagePrinter::Font& font);
    double ascent(const PagePrinter::Font& font);
    double printableWidth() const;
    double printableHeight() const;

    // The margins Qt gives a PDF page that QtPagePrinter leaves as they are, in points.
    static constexpr double MarginPoints = 10;

private:
    struct Measured;
    Measured& of(const PagePrinter::Font& font);
    double toTwips(double deviceUnits) const;

    std::unique_ptr<QPagedPaintDevice> m_owned;
    QPagedPaintDevice* m_device;
    QHash<QString, std::shared_ptr<Measured>> m_fonts;
    PagePrinter::Font m_lastFont;
    Measured* m_last = nullptr; // the metrics of m_lastFont
};
