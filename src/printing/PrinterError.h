#pragma once

#include <QByteArray>
#include <QString>

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

// The pages of a job that found no printer at all to go to: its name and the PDF document the
// printer would have received, so that the user may keep them as a file instead.
struct UnsentJob {
    QString name;
    QByteArray pdf;
};

// Any failure of a printer operation. It ends the page where it happens; the command that started
// the print catches it and shows its printer-error message. A failure whose cause the user can put
// right (the print system's client library missing) carries that cause in the user's words. A job
// that found no printer at all also carries its pages (unsent()).
class PrinterError : public std::runtime_error {
public:
    explicit PrinterError(const std::string& what, QString cause = {}, UnsentJob unsent = {})
        : std::runtime_error(what)
        , m_cause(std::move(cause))
        , m_unsent(std::move(unsent))
    {
    }

    // Empty when the window's own message says all the user can do.
    const QString& cause() const { return m_cause; }
    // Whether the print system has no printer at all: no default printer, or no print server.
    bool noPrinter() const { return !m_unsent.pdf.isEmpty(); }
    // The composed job when there is no printer; an empty document otherwise.
    const UnsentJob& unsent() const { return m_unsent; }

private:
    QString m_cause;
    UnsentJob m_unsent;
};

// A window's printer-error message: its own text, then the cause of the failure when it has one,
// else the window's general advice (which may be empty), a blank line between them.
QString printerErrorText(const QString& message, const QString& advice, const std::exception& failure);
