/*
 * Guards editable inputs (plain text edits, line edits and editable combo boxes) by undoing any
 * change a judge function refuses and putting back the last accepted text. guardInput attaches an
 * InputGuardState child to the input, holding the judge, the refusal callback and the last
 * accepted text, and connects the input's text-changed signal to a check that either records the
 * new text or restores the old one. Code that writes text while the input's signals are blocked
 * must then call acceptWrittenText, which asks the judge first, or acceptShownText, which does
 * not, so that the remembered text follows. stateOf finds the state again by its object name among
 * the input's direct children.
 */
#include "platform/InputGuard.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

// Raw text keeps Unicode paragraph and line separators; both become '\n', so judges and restores
// work with ordinary line breaks.
QString typedText(const QPlainTextEdit* plain)
{
    return plain->document()
        ->toRawText()
        .replace(QChar::ParagraphSeparator, u'\n')
        .replace(QChar::LineSeparator, u'\n');
}

namespace {

// What a guard keeps beside its input: the judge, the refusal and the text to go back to. A child
// of the input, so that it lives as long as the input and is found again by a writer that held the
// input's signals.
class InputGuardState : public QObject {
public:
    InputGuardState(QWidget* input, std::function<bool(const QString&)> accepts, std::function<void()> refused)
        : QObject(input)
        , accepts(std::move(accepts))
        , refused(std::move(refused))
    {
        setObjectName(QStringLiteral("inputGuard"));
    }

    std::function<bool(const QString&)> accepts;
    std::function<void()> refused;
    QString accepted;
};

QString currentText(const QWidget* input)
{
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(input)) {
        return typedText(plain);
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(input)) {
        return edit->text();
    }
    if (const auto* combo = qobject_cast<const QComboBox*>(input)) {
        return combo->currentText();
    }
    return {};
}

// Only direct children named "inputGuard" are searched, and the dynamic_cast skips any other
// object with that name; nullptr for an unguarded input.
InputGuardState* stateOf(const QWidget* input)
{
    for (QObject* child : input->findChildren<QObject*>(QStringLiteral("inputGuard"), Qt::FindDirectChildrenOnly)) {
        if (auto* state = dynamic_cast<InputGuardState*>(child)) {
            return state;
        }
    }
    return nullptr;
}

} // namespace

void guardInput(QWidget* input, std::function<bool(const QString& text)> accepts, std::function<void()> refused)
{
    auto* combo = qobject_cast<QComboBox*>(input);
    // Any other widget, a non-editable combo box included, gets no guard, and both callbacks are
    // discarded.
    if (!qobject_cast<QPlainTextEdit*>(input) && !qobject_cast<QLineEdit*>(input) && !(combo && combo->isEditable())) {
        return;
    }
    auto* state = new InputGuardState(input, std::move(accepts), std::move(refused));
    // The text present now is the first fallback, so the first refused change returns to it.
    state->accepted = currentText(input);
    const auto check = [input, state](const QString& text) {
        if (state->accepts(text)) {
            state->accepted = text;
            return;
        }
        state->refused();
        const QString& accepted = state->accepted;
        if (auto* plain = qobject_cast<QPlainTextEdit*>(input)) {
            // The blocker keeps the restoring setPlainText from firing textChanged and re-entering
            // this check.
            const QSignalBlocker hold(plain);
            const int at = plain->textCursor().position();
            plain->setPlainText(accepted);
            QTextCursor cursor = plain->textCursor();
            // The cursor goes back to its old position, capped at the restored length: at 9 with 5
            // accepted characters it lands at 5.
            cursor.setPosition(std::min<int>(at, int(accepted.size())));
            plain->setTextCursor(cursor);
        } else if (auto* edit = qobject_cast<QLineEdit*>(input)) {
            const QSignalBlocker hold(edit);
            edit->setText(accepted);
        } else if (auto* list = qobject_cast<QComboBox*>(input)) {
            // The combo's line edit is blocked, as its changes are what raise editTextChanged.
            const QSignalBlocker hold(list->lineEdit());
            list->lineEdit()->setText(accepted);
        }
    };
    if (auto* plain = qobject_cast<QPlainTextEdit*>(input)) {
        // With state as the context object, the connection ends when the state is destroyed.
        QObject::connect(plain, &QPlainTextEdit::textChanged, state, [plain, check] { check(typedText(plain)); });
    } else if (auto* edit = qobject_cast<QLineEdit*>(input)) {
        QObject::connect(edit, &QLineEdit::textChanged, state, check);
    } else {
        QObject::connect(combo, &QComboBox::editTextChanged, state, check);
    }
}

void acceptWrittenText(QWidget* input)
{
    InputGuardState* state = stateOf(input);
    if (!state) {
        return;
    }
    const QString text = currentText(input);
    // A refused text leaves the old fallback in place; nothing is restored on screen here.
    if (state->accepts(text)) {
        state->accepted = text;
    }
}

void acceptShownText(QWidget* input)
{
    if (InputGuardState* state = stateOf(input)) {
        // Takes whatever is shown, without asking the judge.
        state->accepted = currentText(input);
    }
}
