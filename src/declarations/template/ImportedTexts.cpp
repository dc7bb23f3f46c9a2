#include "declarations/template/ImportedTexts.h"

#include "platform/BlankTrim.h"
#include "windowing/InputGuard.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>

bool writeImportedTexts(const ImportedTexts& texts, const std::function<QWidget*(const QString&)>& inputNamed)
{
    QList<QWidget*> inputs;
    for (const auto& [name, value] : texts) {
        QWidget* input = inputNamed(name);
        if (!qobject_cast<QLineEdit*>(input) && !qobject_cast<QComboBox*>(input)
            && !qobject_cast<QPlainTextEdit*>(input)) {
            return false;
        }
        inputs.append(input);
    }
    // The inputs are written with their signals held.
    for (qsizetype i = 0; i < texts.size(); ++i) {
        QWidget* input = inputs.at(i);
        const QString& value = texts.at(i).second;
        const QSignalBlocker hold(input);
        if (auto* edit = qobject_cast<QLineEdit*>(input)) {
            edit->setText(value);
        } else if (auto* combo = qobject_cast<QComboBox*>(input)) {
            const QSignalBlocker holdEdit(combo->lineEdit());
            combo->setEditText(value);
        } else if (auto* plain = qobject_cast<QPlainTextEdit*>(input)) {
            plain->setPlainText(fromCrLf(value));
        }
        // The input's guard against characters the code page cannot hold did not see the write:
        // a refusal must come back to the imported text.
        acceptWrittenText(input);
    }
    return true;
}
