/*
 * Records what a page printer would print instead of sending it anywhere: draw appends each text
 * with the current font to a pending document, and finishJob moves that document, with the job's
 * name, into the list of released documents. Measurements come either from one shared A4 paper
 * metric or from fixed arithmetic, chosen at construction. check counts operations and throws
 * PrinterError when the printer is unavailable or a failure was armed. reset clears every record
 * and setting except the metric.
 */
#include "support/RecordingPrinter.h"

#include "printing/PaperMetrics.h"

#include <utility>

namespace {

// One A4 page for every recording printer of the process: its fonts are measured once.
PaperMetrics& a4()
{
    // Made on the first call and kept for the rest of the process.
    static const std::unique_ptr<PaperMetrics> paper = PaperMetrics::a4();
    return *paper;
}

} // namespace

RecordingPrinter::RecordingPrinter(Metric metric)
    : m_metric(metric)
{
}

void RecordingPrinter::failAt(int k)
{
    // The target counts from the operations already done: after 5 operations, failAt(2) makes the
    // 7th throw; a k of 0 or below disarms it.
    m_failAt = k > 0 ? m_operations + k : 0;
}

QStringList RecordingPrinter::lastTexts() const
{
    QStringList texts;
    if (!m_documents.isEmpty()) {
        for (const Text& text : m_documents.last()) {
            texts.append(text.text);
        }
    }
    return texts;
}

QByteArray RecordingPrinter::unsentText(const Document& document)
{
    QStringList texts;
    for (const Text& text : document) {
        texts.append(text.text);
    }
    return texts.join(u'\n').toUtf8();
}

void RecordingPrinter::reset()
{
    m_documents.clear();
    m_jobNames.clear();
    m_pending.clear();
    m_operations = 0;
    m_failAt = 0;
    m_unavailable = false;
    m_noPrinter = false;
}

void RecordingPrinter::check()
{
    ++m_operations;
    if (m_unavailable) {
        throw PrinterError("no printer");
    }
    if (m_failAt != 0 && m_operations == m_failAt) {
        // Disarmed before throwing, so only that one operation fails and the ones after it go on.
        m_failAt = 0;
        throw PrinterError("printer failure");
    }
}

void RecordingPrinter::beginJob()
{
    m_pending.clear();
}

double RecordingPrinter::measure(const QString& text)
{
    // With the fixed metric, a 12-point "abc" measures 3 × 120 = 360 twips.
    return m_metric == Metric::Paper ? a4().measure(font(), text) : text.size() * averageCharWidth();
}

double RecordingPrinter::averageCharWidth()
{
    return m_metric == Metric::Paper ? a4().averageCharWidth(font()) : font().size * 10;
}

double RecordingPrinter::lineHeight()
{
    return m_metric == Metric::Paper ? a4().lineHeight(font()) : font().size * 24;
}

double RecordingPrinter::printableWidth()
{
    return m_metric == Metric::Paper ? a4().printableWidth() : PrintableWidth;
}

double RecordingPrinter::printableHeight()
{
    return m_metric == Metric::Paper ? a4().printableHeight() : PrintableHeight;
}

void RecordingPrinter::draw(const QString& text, double x, double y, int page, int tab)
{
    const Font& f = font();
    m_pending.append({ text, x, y, page, tab, f.name, f.size, f.bold, f.italic, f.underline });
}

void RecordingPrinter::finishJob()
{
    // The pending texts are taken out first, so a job refused for having no printer leaves nothing
    // pending and is not recorded.
    const Document job = std::exchange(m_pending, {});
    if (m_noPrinter) {
        throw PrinterError(
            "no printer", QStringLiteral("Nessuna stampante è installata."), { jobName(), unsentText(job) });
    }
    m_documents.append(job);
    m_jobNames.append(jobName());
}
