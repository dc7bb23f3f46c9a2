#include "printing/PaperMetrics.h"

#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

struct PaperMetrics::Measured {
    QFontMetricsF metrics;
    double averageWidth = -1; // device units; -1 until measured
    QHash<char16_t, double> characters; // device units
    QHash<quint32, double> pairs; // what a pair adds to its two characters' widths (kerning)
};

PaperMetrics::PaperMetrics(QPagedPaintDevice* device)
    : m_device(device)
{
}

PaperMetrics::~PaperMetrics() = default;

std::unique_ptr<PaperMetrics> PaperMetrics::a4()
{
    // Nothing is ever drawn on this writer, so it never creates its file.
    auto writer = std::make_unique<QPdfWriter>(QString());
    writer->setResolution(A4Resolution);
    writer->setPageLayout(a4Layout());
    auto metrics = std::make_unique<PaperMetrics>(writer.get());
    metrics->m_owned = std::move(writer);
    return metrics;
}

QPageLayout PaperMetrics::a4Layout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
        QMarginsF(MarginPoints, MarginPoints, MarginPoints, MarginPoints), QPageLayout::Point);
}

QFont PaperMetrics::qtFont(const PagePrinter::Font& font)
{
    QFont qt(font.name);
    qt.setPointSizeF(font.size);
    qt.setBold(font.bold);
    qt.setItalic(font.italic);
    qt.setUnderline(font.underline);
    return qt;
}

PaperMetrics::Measured& PaperMetrics::of(const PagePrinter::Font& font)
{
    // A page asks many times in a row for the same font.
    if (m_last && m_lastFont == font) {
        return *m_last;
    }
    const QString key = QStringLiteral("%1|%2|%3%4%5")
                            .arg(font.name)
                            .arg(font.size)
                            .arg(int(font.bold))
                            .arg(int(font.italic))
                            .arg(int(font.underline));
    auto it = m_fonts.find(key);
    if (it == m_fonts.end()) {
        it = m_fonts.insert(key, std::make_shared<Measured>(Measured { QFontMetricsF(qtFont(font), m_device) }));
    }
    m_lastFont = font;
    m_last = it->get();
    return **it;
}

double PaperMetrics::toTwips(double deviceUnits) const
{
    return deviceUnits * 1440.0 / m_device->logicalDpiX();
}

double PaperMetrics::measure(const PagePrinter::Font& font, const QString& text)
{
    // Text of the Latin-1 range is laid out by the fonts' character widths and pair kerning
    // alone, so its width is the sum of its characters' and of its pairs' adjustments, each
    // shaped once: a line is measured without shaping it again, and a long text in time
    // proportional to its length. Anything else is shaped whole.
    Measured& measured = of(font);
    double width = 0;
    QChar last;
    for (const QChar c : text) {
        if (c.unicode() > 0xFF) {
            return toTwips(measured.metrics.horizontalAdvance(text));
        }
        auto character = measured.characters.constFind(c.unicode());
        if (character == measured.characters.constEnd()) {
            character = measured.characters.insert(c.unicode(), measured.metrics.horizontalAdvance(c));
        }
        width += *character;
        if (!last.isNull()) {
            const quint32 key = (quint32(last.unicode()) << 16) | c.unicode();
            auto pair = measured.pairs.constFind(key);
            if (pair == measured.pairs.constEnd()) {
                const double whole = measured.metrics.horizontalAdvance(QString(last) + c);
                pair = measured.pairs.insert(key, whole - measured.characters.value(last.unicode()) - *character);
            }
            width += *pair;
        }
        last = c;
    }
    return toTwips(width);
}

double PaperMetrics::averageCharWidth(const PagePrinter::Font& font)
{
    // The classic average width of a font: the letters and the blank weighted by how often they
    // occur in running text. Qt's averageCharWidth() reads the font's own table, which newer
    // fonts fill with the plain mean over all their glyphs (Liberation Serif: 0.57 em against
    // 0.40 em for the face it stands in for), and tab columns would drift far to the right.
    Measured& measured = of(font);
    if (measured.averageWidth < 0) {
        static constexpr int weights[26]
            = { 64, 14, 27, 35, 100, 20, 14, 42, 63, 3, 6, 35, 20, 56, 56, 17, 4, 49, 56, 71, 31, 10, 18, 3, 18, 2 };
        double sum = 166 * measured.metrics.horizontalAdvance(u' ');
        for (int i = 0; i < 26; ++i) {
            sum += weights[i] * measured.metrics.horizontalAdvance(QChar(u'a' + i));
        }
        measured.averageWidth = sum / 1000;
    }
    return toTwips(measured.averageWidth);
}

double PaperMetrics::lineHeight(const PagePrinter::Font& font)
{
    return toTwips(of(font).metrics.lineSpacing());
}

double PaperMetrics::ascent(const PagePrinter::Font& font)
{
    return toTwips(of(font).metrics.ascent());
}

double PaperMetrics::printableWidth() const
{
    return m_device->pageLayout().paintRect(QPageLayout::Point).width() * 20.0;
}

double PaperMetrics::printableHeight() const
{
    return m_device->pageLayout().paintRect(QPageLayout::Point).height() * 20.0;
}
