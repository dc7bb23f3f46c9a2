/*
 * Implements the declarations' picker on top of ArchiveRecordPicker, with a hidden label holding
 * the caller tag. acceptsChoice lets a choice through only for a known tag. copyToTarget resolves
 * the tag to its open form and checks every target input before writing any. It then writes the
 * values with signals held and lets each input's guard re-check the result.
 */
#include "picker/FindCity.h"

#include "picker/CallerTags.h"
#include "platform/BlankTrim.h"
#include "platform/InputGuard.h"
#include "platform/Windows.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>

FindCity::FindCity(Windows& windows, QWidget* parent)
    : ArchiveRecordPicker(windows, PickerDesign::singleList(QStringLiteral("FindCity")), parent)
{
    // The label stays invisible; it only carries the tag from setCallerTag to the choice handling.
    const ControlRow memory[] = {
        { .name = "lblMemory",
            .kind = ControlKind::Label,
            .twips = QRect(1260, 3300, 4275, 315),
            .caption = "Sigla Form Chiamante",
            .visible = false },
    };
    addControlRows(memory);
}

void FindCity::setCallerTag(const QString& tag)
{
    controls().get<QLabel>(QStringLiteral("lblMemory"))->setText(tag);
}

QString FindCity::callerTag() const
{
    return controls().get<QLabel>(QStringLiteral("lblMemory"))->text();
}

bool FindCity::acceptsChoice()
{
    return findCallerTag(callerTag()) != nullptr;
}

bool FindCity::copyToTarget(const RubricaRecord& record, qint64)
{
    const CallerTag* caller = findCallerTag(callerTag());
    QWidget* form = caller ? windows().find(caller->window) : nullptr;
    // An unknown tag or a form that is not open makes the copy fail with nothing written.
    if (!form) {
        return false;
    }
    const QList<QPair<QString, QString>> texts = importedTexts(*caller, record);
    QList<QWidget*> inputs;
    for (const auto& [name, value] : texts) {
        QWidget* input = form->findChild<QWidget*>(name);
        if (!qobject_cast<QLineEdit*>(input) && !qobject_cast<QComboBox*>(input)
            && !qobject_cast<QPlainTextEdit*>(input)) {
            // A missing target, or one that is not a line edit, combo box or plain text editor,
            // aborts before the first write.
            return false;
        }
        inputs.append(input);
    }
    // The form's own rules do not run on an import: the inputs are written with their signals held.
    for (qsizetype i = 0; i < texts.size(); ++i) {
        QWidget* input = inputs.at(i);
        const QString& value = texts.at(i).second;
        const QSignalBlocker hold(input);
        if (auto* edit = qobject_cast<QLineEdit*>(input)) {
            edit->setText(value);
        } else if (auto* combo = qobject_cast<QComboBox*>(input)) {
            // Holding the combo's signals does not hold those of its line edit, which setEditText
            // writes into.
            const QSignalBlocker holdEdit(combo->lineEdit());
            combo->setEditText(value);
        } else if (auto* plain = qobject_cast<QPlainTextEdit*>(input)) {
            // Values arrive with CR LF line ends, while the plain text editor holds LF.
            plain->setPlainText(fromCrLf(value));
        }
        // The input's guard against characters the code page cannot hold did not see the write:
        // a refusal must come back to the imported text.
        acceptWrittenText(input);
    }
    return true;
}
