#include "declarations/template/ImportedTexts.h"

#include "windowing/InputGuard.h"
#include "windowing/InputText.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

bool writeImportedTexts(const ImportedTexts& texts, const std::function<QWidget*(const QString&)>& inputNamed)
{
    QList<QWidget*> inputs;
    for (const auto& [name, value] : texts) {
        QWidget* input = inputNamed(name);
        if (!isTextInput(input)) {
            return false;
        }
        inputs.append(input);
    }
    // The inputs are written with their signals held.
    for (qsizetype i = 0; i < texts.size(); ++i) {
        QWidget* input = inputs.at(i);
        const QString& value = texts.at(i).second;
        const QSignalBlocker hold(input);
        // An editable list's line box is held as well, so that nothing watching it sees the import.
        auto* list = qobject_cast<QComboBox*>(input);
        const QSignalBlocker holdLine(list ? list->lineEdit() : nullptr);
        setInputText(input, value, LineBreaks::CrLf);
        // The input's guard against characters the code page cannot hold did not see the write:
        // a refusal must come back to the imported text.
        acceptWrittenText(input);
    }
    return true;
}
