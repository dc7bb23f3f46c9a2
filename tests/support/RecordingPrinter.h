#pragma once

#include "printing/PagePrinter.h"

#include <QList>
#include <QStringList>

// A printer for tests: records every printed text with its place and font, and can be told to
// fail.
//
// By default it measures as QtPagePrinter does on an A4 page (the real fonts, the printable area
// of an A4 PDF page), so a page breaks its lines where paper does. The fixed metric serves the
// word-wrap tests, whose widths must be easy to count: a character is size × 10 twips wide (120
// twips at 12 points), a line is size × 24 twips high (288 twips at 12 points), the printable
// area is 11,000 × 16,000 twips.
class RecordingPrinter : public PagePrinter {
public:
    enum class Metric { Paper, Fixed };
    explicit RecordingPrinter(Metric metric = Metric::Paper);

    struct Text {
        QString text; // empty for a line that holds nothing
        double x = 0; // twips from the printable area's left edge
        double y = 0; // twips from the top of the page's printable area
        int page = 1;
        int tab = 0; // the tab column it was printed at, 0 for none
        QString fontName;
        double size = 0;
        bool bold = false;
        bool italic = false;
        bool underline = false;
    };
    using Document = QList<Text>;

    // The fixed metric's printable area.
    static constexpr double PrintableWidth = 11000;
    static constexpr double PrintableHeight = 16000;

    // The k-th operation from now (1 = the next one) throws PrinterError; 0 = never.
    void failAt(int k);
    // Every operation throws, as with no printer installed.
    void setUnavailable(bool unavailable) { m_unavailable = unavailable; }
    // The print system has no printer at all, as QtPagePrinter finds at the end of a job: each job
    // is composed, then endDocument() throws the PrinterError that carries it, whose document is
    // its texts, one a line (unsentText).
    void setNoPrinter(bool noPrinter) { m_noPrinter = noPrinter; }
    // The document an unsent job carries: the texts, one a line, in UTF-8.
    static QByteArray unsentText(const Document& document);

    // Documents released by endDocument(), oldest first, and the name each job had.
    const QList<Document>& documents() const { return m_documents; }
    const QStringList& jobNames() const { return m_jobNames; }
    // The last released document's texts, one string per recorded text.
    QStringList lastTexts() const;
    int operationCount() const { return m_operations; }
    void reset();

protected:
    void check() override;
    void beginJob() override;
    double measure(const QString& text) override;
    double averageCharWidth() override;
    double lineHeight() override;
    double printableWidth() override;
    double printableHeight() override;
    void draw(const QString& text, double x, double y, int page, int tab) override;
    void finishJob() override;

private:
    Metric m_metric;
    QList<Document> m_documents;
    QStringList m_jobNames;
    Document m_pending;
    int m_operations = 0;
    int m_failAt = 0;
    bool m_unavailable = false;
    bool m_noPrinter = false;
};
