#pragma once

#include "printing/Printer.h"

// The page logic that every back end shares: fonts and styles, the origin, the print position,
// tab columns, CR LF inside a text, a line that would pass the right edge going on at the left
// margin of the next line, a new page when a line would pass the bottom, and the job that starts
// clean and is released only by endDocument(). A back end supplies the measures and the drawing.
class PagePrinter : public Printer {
public:
    struct Font {
        QString name = QStringLiteral("Times New Roman");
        double size = 12;
        bool bold = false;
        bool italic = false;
        bool underline = false;

        bool operator==(const Font&) const = default;
    };

    void setJobName(const QString& name) override { m_jobName = name; }
    void setStartOfJob(int value) override;
    void setLeftOffset(double twips) override;
    double leftOffset() const override { return m_leftOffset; }
    double pageWidth() override;

    void setFontName(const QString& name) override;
    void setFontSize(double points) override;
    void setBold(bool on) override;
    void setItalic(bool on) override;
    void setUnderline(bool on) override;

    void setCurrentX(double twips) override;
    double textWidth(const QString& text) override;

    void printLine(const QString& text = QString()) override;
    void printWithoutLineEnd(const QString& text) override;
    void printAtTab(int column, const QString& text) override;
    void printTableRow(int columnA, const QString& textA, int columnB, const QString& textB) override;
    void printTwoTexts(const QString& first, const QString& second) override;
    void endDocument() override;

    // Where a line that would pass the right edge goes on: the 600-twip margin of every page.
    static constexpr double ContinuationMargin = 600;

    const Font& font() const { return m_font; }
    // The name of the job being ended: the one given, else "Vernubo".
    QString jobName() const;

protected:
    // Called by every operation before it does anything; a back end throws PrinterError from it
    // when the printer cannot be used.
    virtual void check() { }
    // The job begins: forget whatever an earlier job left.
    virtual void beginJob() { }
    // Measures, in twips, in the current font.
    virtual double measure(const QString& text) = 0;
    virtual double averageCharWidth() = 0;
    virtual double lineHeight() = 0;
    virtual double printableWidth() = 0;
    virtual double printableHeight() = 0;
    // Draws a text with the top-left corner of its first character at (x, y), in twips from the
    // top-left corner of the printable area of the given page (from 1). An empty text marks a
    // line that holds nothing. tab is the tab column the text was printed at, 0 for none.
    virtual void draw(const QString& text, double x, double y, int page, int tab) = 0;
    // The job is complete: send it.
    virtual void finishJob() = 0;

private:
    void printText(const QString& text, int tab);
    void printPiece(const QString& text, int tab);
    qsizetype fittingLength(QStringView text, double room);
    void lineEnd();
    void tabTo(int column);
    void makeRoomForLine();

    QString m_jobName;
    Font m_font;
    double m_leftOffset = 0;
    double m_x = 0; // current x, in the caller's units (from the origin)
    double m_y = 0; // from the top of the printable area
    int m_page = 1;
    bool m_lineHasText = false;
};
