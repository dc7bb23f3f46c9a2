#include "printing/PagePrinter.h"

#include <QScopeGuard>
#include <QStringList>

#include <algorithm>

void PagePrinter::setStartOfJob(int)
{
    check();
    // Every job starts clean: twips, origin on the printable area's edge, top of a new page.
    m_font = Font {};
    m_leftOffset = 0;
    m_x = 0;
    m_y = 0;
    m_page = 1;
    m_lineHasText = false;
    beginJob();
}

void PagePrinter::setLeftOffset(double twips)
{
    check();
    m_leftOffset = twips;
}

double PagePrinter::pageWidth()
{
    check();
    return printableWidth();
}

void PagePrinter::setFontName(const QString& name)
{
    check();
    m_font.name = name;
}

void PagePrinter::setFontSize(double points)
{
    check();
    m_font.size = points;
}

void PagePrinter::setBold(bool on)
{
    check();
    m_font.bold = on;
}

void PagePrinter::setItalic(bool on)
{
    check();
    m_font.italic = on;
}

void PagePrinter::setUnderline(bool on)
{
    check();
    m_font.underline = on;
}

void PagePrinter::setCurrentX(double twips)
{
    check();
    m_x = twips;
}

double PagePrinter::textWidth(const QString& text)
{
    check();
    return measure(text);
}

void PagePrinter::printLine(const QString& text)
{
    check();
    printText(text, 0);
    lineEnd();
}

void PagePrinter::printWithoutLineEnd(const QString& text)
{
    check();
    printText(text, 0);
}

void PagePrinter::printAtTab(int column, const QString& text)
{
    check();
    tabTo(column);
    printText(text, column);
    lineEnd();
}

void PagePrinter::printTableRow(int columnA, const QString& textA, int columnB, const QString& textB)
{
    check();
    tabTo(columnA);
    printText(textA, columnA);
    tabTo(columnB);
    printText(textB, columnB);
    lineEnd();
}

void PagePrinter::printTwoTexts(const QString& first, const QString& second)
{
    check();
    printText(first, 0);
    printText(second, 0);
    lineEnd();
}

void PagePrinter::endDocument()
{
    // The name was this job's only: the next command names its own.
    const auto forgetName = qScopeGuard([this] { m_jobName.clear(); });
    check();
    finishJob();
}

QString PagePrinter::jobName() const
{
    return m_jobName.isEmpty() ? QStringLiteral("Vernubo") : m_jobName;
}

void PagePrinter::tabTo(int column)
{
    m_x = std::max(0, column - 1) * averageCharWidth();
}

void PagePrinter::printText(const QString& text, int tab)
{
    // CR LF inside a text ends the line there; the rest goes on at x = 0 of the next line.
    const QStringList pieces = text.split(QStringLiteral("\r\n"));
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (i > 0) {
            lineEnd();
            tab = 0;
        }
        printPiece(pieces.at(i), tab);
    }
}

qsizetype PagePrinter::fittingLength(QStringView text, double room)
{
    // The longest start of the text that is no wider than room. Only starts about as long as a
    // line are ever measured, so a text of any length is laid out in time proportional to it.
    const auto fits = [&](qsizetype length) { return measure(text.left(length).toString()) <= room; };
    qsizetype low = 0; // fits
    qsizetype high = 64; // the first length tried that may not fit
    while (high < text.size() && fits(high)) {
        low = high;
        high *= 2;
    }
    high = std::min(high, text.size());
    if (fits(high)) {
        return high;
    }
    while (high - low > 1) {
        const qsizetype middle = low + (high - low) / 2;
        (fits(middle) ? low : high) = middle;
    }
    return low;
}

void PagePrinter::printPiece(const QString& text, int tab)
{
    const double right = printableWidth();
    QStringView piece(text);
    // Nothing is cut off at the right edge: what would pass it goes on at the left margin.
    while (!piece.isEmpty()) {
        const double start = m_x - m_leftOffset;
        // Blanks at the end of a text show nothing: they may run past the edge.
        qsizetype shown = piece.size();
        while (shown > 0 && piece.at(shown - 1) == u' ') {
            --shown;
        }
        // The common case, a text that fits on its line, is measured once.
        if (shown <= 256) {
            const QString whole = piece.toString();
            const double width = measure(whole.left(shown));
            if (start + width <= right) {
                makeRoomForLine();
                draw(whole, start, m_y, m_page, tab);
                m_lineHasText = true;
                m_x += shown == whole.size() ? width : measure(whole);
                return;
            }
        }
        const qsizetype fit = fittingLength(piece.left(shown), right - start);
        qsizetype cut = piece.size();
        if (fit < shown) {
            cut = piece.left(fit + 1).lastIndexOf(u' ');
            if (cut <= 0) {
                // No blank to break at: the whole text moves to the next line, unless it already
                // begins its line and something of it fits there (or it stands at the margin,
                // where nothing more would fit): then only a hard split can help.
                const bool moveWhole = m_lineHasText || (fit == 0 && start > ContinuationMargin);
                cut = moveWhole ? 0 : std::max<qsizetype>(fit, 1);
            }
        }
        if (cut > 0) {
            const QString part = piece.left(cut).toString();
            makeRoomForLine();
            draw(part, start, m_y, m_page, tab);
            m_lineHasText = true;
            m_x += measure(part);
        }
        if (cut == piece.size()) {
            return;
        }
        lineEnd();
        // The rest goes on at the page's left margin, whichever origin the page has set.
        m_x = ContinuationMargin + m_leftOffset;
        tab = 0;
        piece = piece.mid(cut);
        while (piece.startsWith(u' ')) {
            piece = piece.mid(1);
        }
    }
}

void PagePrinter::makeRoomForLine()
{
    if (m_y > 0 && m_y + lineHeight() > printableHeight()) {
        ++m_page;
        m_y = 0;
    }
}

void PagePrinter::lineEnd()
{
    if (!m_lineHasText) {
        makeRoomForLine();
        draw(QString(), -m_leftOffset, m_y, m_page, 0);
    }
    m_x = 0;
    m_y += lineHeight();
    m_lineHasText = false;
}
