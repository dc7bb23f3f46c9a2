#pragma once

#include "printing/PagePrinter.h"
#include "printing/PaperMetrics.h"

#include <QList>
#include <QString>

#include <chrono>
#include <memory>
#include <string>

// The page printer on the machine's default printer, A4 portrait. A job is composed in memory as
// a PDF page at 1200 dpi and reaches the print system only at the end of the document; a job that
// fails there is thrown away whole, and the next job starts clean.
//
// Texts are measured on that PDF page (never on the screen), so that the widths the wrap routine
// works with are the widths that end up on paper. Nothing here talks to the print server before a
// job is handed to it: building the printer and composing a job never wait on it, and the one
// exchange with it at the end of a job has a time limit.
class QtPagePrinter : public PagePrinter {
public:
    // The print system's client library, by the file name it is loaded under.
    static constexpr const char* ClientLibrary = "libcups.so.2";

    // clientLibrary: the client library to hand jobs over with (a test names one that is missing).
    explicit QtPagePrinter(std::string clientLibrary = ClientLibrary);
    ~QtPagePrinter() override;

    // Every later job is written as a PDF file at path instead of going to the printer.
    void setPdfOutput(const QString& path);

    // How long the print server has to take a job (its default queue, the queue's answer and the
    // document sent), counted from the end of the document. Past it the job fails.
    static constexpr std::chrono::milliseconds ServerLimit { 5000 };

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

    // Draws the job as a PDF file at path; a failure leaves no file there.
    void render(const QList<Drawn>& job, int pages, const QString& path);

    std::string m_clientLibrary;
    QString m_pdfPath;
    std::unique_ptr<PaperMetrics> m_paper; // the page every text is measured on
    QList<Drawn> m_job;
    int m_pages = 0;
};
