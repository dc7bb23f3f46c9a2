#pragma once

#include <QString>

#include <functional>
#include <optional>

class MessageBoxes;

// While lblCodice shows this there is no current tax code.
inline const QString taxCodePlaceholder = QStringLiteral("* * * * * * * * * * * * * * * *");

// The eight inputs of the calculator, as their controls hold them.
struct TaxCodeInputs {
    QString surname;
    QString name;
    QString sex;
    QString municipality;
    QString province;
    QString day;
    QString month;
    QString year;
};

// What one press of "CALCOLA" leaves behind. A caption that is not set stays as it was.
struct TaxCodeOutcome {
    std::optional<QString> code; // lblCodice
    std::optional<QString> sentence; // lblRisulta
    std::optional<QString> dayPart; // lblGiorno
    QString focus; // the input that gets the focus, empty for none
};

// Checks the inputs in order and computes the tax code with its postal-code and prefix sentence.
// Every refusal is shown through messages, which also carries the province message of CAP and
// PREF. Once the inputs have passed their checks, busy(true) puts up the hourglass and busy(false)
// takes it down at the end; it is also down while a message box of the computation is open.
TaxCodeOutcome ComputeTaxCode(
    const TaxCodeInputs& inputs, MessageBoxes& messages, const std::function<void(bool busy)>& busy = {});
