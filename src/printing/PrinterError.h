#pragma once

#include <QString>

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

// Any failure of a printer operation. It ends the page where it happens; the command that started
// the print catches it and shows its printer-error message. A failure whose cause the user can put
// right (the print system's client library missing) carries that cause in the user's words.
class PrinterError : public std::runtime_error {
public:
    explicit PrinterError(const std::string& what, QString cause = {})
        : std::runtime_error(what)
        , m_cause(std::move(cause))
    {
    }

    // Empty when the window's own message says all the user can do.
    const QString& cause() const { return m_cause; }

private:
    QString m_cause;
};

// A window's printer-error message: its own text, then the cause of the failure when it has one,
// else the window's general advice (which may be empty), a blank line between them.
QString printerErrorText(const QString& message, const QString& advice, const std::exception& failure);
