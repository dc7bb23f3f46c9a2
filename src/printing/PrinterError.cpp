/*
 * Joins the message with a PrinterError's non-empty cause, else with the advice, a blank line
 * between; with neither, the message stands alone.
 */
#include "printing/PrinterError.h"

QString printerErrorText(const QString& message, const QString& advice, const std::exception& failure)
{
    const auto* printerError = dynamic_cast<const PrinterError*>(&failure);
    const QString detail = printerError && !printerError->cause().isEmpty() ? printerError->cause() : advice;
    if (detail.isEmpty()) {
        return message;
    }
    return message + QStringLiteral("\r\n\r\n") + detail;
}
