#pragma once

#include "platform/PagePrinter.h"
#include "platform/PaperMetrics.h"

#include <QList>
#include <QString>

#include <memory>

class QFont;
class QPrinter;

// The page printer on the machine's default printer, A4 portrait at the printer's own
// resolution. A job is composed in memory and reaches the printer only at the end of the
// document; a job that fails there is thrown away whole, and the next job starts clean.
//
// Texts are measured on the printer itself (never on the screen), so that the widths the wrap
// routine works with are the widths that end up on paper.
class QtPagePrinter : public PagePrinter {
public:
    QtPagePrinter();
    ~QtPagePrinter() override;

    // Every later job is written as a PDF file at path instead of going to the printer.
    void setPdfOutput(const QString& path);

protected:
    void beginJob() override;
    double measure(const QString& text) override;
    double averageCharWidth() override;
    double lineHeight() override;
    double printableWidth() override;
    double printableHeight() override;
    void draw(const QString& text, double x, double y, int page, int tab) override;
    void finishJob() override;

private:
    struct Drawn {
        QString text;
        double x = 0; // twips from the printable area's top-left corner
        double y = 0;
        int page = 1;
        Font font;
    };

    void configure(QPrinter& printer) const;
    void requirePrinter() const;
    // Draws the job as a PDF file at path; a failure leaves no file there.
    void render(const QList<Drawn>& job, int pages, const QString& path) const;
    // Hands the finished file to the default printer's queue; a job it does not take throws.
    static void submit(const QString& file);

    QString m_pdfPath;
    std::unique_ptr<QPrinter> m_measuring; // the device every text is measured on
    std::unique_ptr<PaperMetrics> m_paper; // measures on m_measuring
    QList<Drawn> m_job;
    int m_pages = 0;
};
