#pragma once

#include "printing/PrinterError.h"

#include <QString>

// The page-description printer every printed page goes through. Positions and widths are in
// twips, font sizes in points. A job starts with setStartOfJob(1), which also clears whatever a
// failed job left behind, and is sent to the printer only by endDocument(). Every operation may
// throw PrinterError. The command that prints names the job first (setJobName), the pages never do.
class Printer {
public:
    virtual ~Printer() = default;

    // Names the next job after what it prints, as the print queue and the PDF it is composed as
    // show it. The name holds until endDocument() ends that job, sent or not; a job without a name
    // is called "Vernubo". Names nothing on the pages, and never fails.
    virtual void setJobName(const QString& name) = 0;

    virtual void setStartOfJob(int value) = 0;
    virtual void setLeftOffset(double twips) = 0;
    virtual double leftOffset() const = 0;
    virtual double pageWidth() = 0;

    virtual void setFontName(const QString& name) = 0;
    virtual void setFontSize(double points) = 0;
    virtual void setBold(bool on) = 0;
    virtual void setItalic(bool on) = 0;
    virtual void setUnderline(bool on) = 0;

    virtual void setCurrentX(double twips) = 0;
    virtual double textWidth(const QString& text) = 0;

    // Prints at the print position, then ends the line. CR LF inside the text ends the line too.
    virtual void printLine(const QString& text = QString()) = 0;
    // Prints at the print position and stays on the line, just after the text.
    virtual void printWithoutLineEnd(const QString& text) = 0;
    // Moves to tab column n (column 1 at x = 0), prints, ends the line.
    virtual void printAtTab(int column, const QString& text) = 0;
    // Tab column a, first text, tab column b, second text, line end.
    virtual void printTableRow(int columnA, const QString& textA, int columnB, const QString& textB) = 0;
    // The first text without a line end, the second with one.
    virtual void printTwoTexts(const QString& first, const QString& second) = 0;

    virtual void endDocument() = 0;
};
