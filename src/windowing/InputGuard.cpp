#include "windowing/InputGuard.h"

#include "windowing/InputText.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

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
    int refusals = 0; // changes refused so far
};

InputGuardState* stateOf(const QWidget* input)
{
    for (QObject* child : input->findChildren<QObject*>(QStringLiteral("inputGuard"), Qt::FindDirectChildrenOnly)) {
        if (auto* state = dynamic_cast<InputGuardState*>(child)) {
            return state;
        }
    }
    return nullptr;
}

// Where two texts differ: the length of their common head and of their common tail, the tail
// taken from what the head leaves, so that the two never overlap.
struct Difference {
    qsizetype head = 0;
    qsizetype tail = 0;
};

Difference differenceOf(const QString& from, const QString& to)
{
    const qsizetype shorter = std::min(from.size(), to.size());
    Difference d;
    while (d.head < shorter && from[d.head] == to[d.head]) {
        ++d.head;
    }
    while (d.tail < shorter - d.head && from[from.size() - 1 - d.tail] == to[to.size() - 1 - d.tail]) {
        ++d.tail;
    }
    return d;
}

// Takes a box back to the text it last accepted without losing its undo history: the refused
// change is undone by the box's own undo, which may take back a little more (typing merges into one
// step), and what it took back too much is written again as an ordinary edit, which stays one
// step of the history. Only a box whose history holds nothing to undo (a text written by the
// program clears it) has its text set outright.
void goBackTo(QWidget* input, const QString& accepted)
{
    if (auto* plain = qobject_cast<QPlainTextEdit*>(input)) {
        const QSignalBlocker hold(plain);
        if (!plain->document()->isUndoAvailable()) {
            const int at = plain->textCursor().position();
            plain->setPlainText(accepted);
            QTextCursor cursor = plain->textCursor();
            cursor.setPosition(std::min<int>(at, int(accepted.size())));
            plain->setTextCursor(cursor);
            return;
        }
        plain->undo();
        // The refused change is no step to redo.
        plain->document()->clearUndoRedoStacks(QTextDocument::RedoStack);
        const QString now = typedText(plain);
        if (now == accepted) {
            return;
        }
        const Difference d = differenceOf(now, accepted);
        QTextCursor cursor = plain->textCursor();
        cursor.setPosition(int(d.head));
        cursor.setPosition(int(now.size() - d.tail), QTextCursor::KeepAnchor);
        cursor.insertText(accepted.mid(d.head, accepted.size() - d.tail - d.head));
        plain->setTextCursor(cursor);
        return;
    }
    auto* edit = qobject_cast<QLineEdit*>(input);
    if (auto* list = qobject_cast<QComboBox*>(input)) {
        edit = list->lineEdit();
    }
    if (!edit) {
        return;
    }
    const QSignalBlocker hold(edit);
    if (!edit->isUndoAvailable()) {
        edit->setText(accepted);
        return;
    }
    edit->undo();
    const QString now = edit->text();
    if (now == accepted) {
        return;
    }
    const Difference d = differenceOf(now, accepted);
    edit->setSelection(int(d.head), int(now.size() - d.tail - d.head));
    edit->insert(accepted.mid(d.head, accepted.size() - d.tail - d.head));
    if (edit->text() != accepted) {
        edit->setText(accepted); // a limit of the box's own stood in the way
    }
}

} // namespace

bool guardAccepts(const QWidget* input, const QString& text)
{
    const InputGuardState* state = stateOf(input);
    return !state || state->accepts(text);
}

bool guardTakes(const QWidget* input, const QString& text)
{
    const InputGuardState* state = stateOf(input);
    if (!state || state->accepts(text)) {
        return true;
    }
    state->refused();
    return false;
}

bool refusedWhile(QWidget* input, const std::function<void()>& change)
{
    const InputGuardState* state = stateOf(input);
    const int before = state ? state->refusals : 0;
    change();
    return state && state->refusals != before;
}

void guardInput(QWidget* input, std::function<bool(const QString& text)> accepts, std::function<void()> refused)
{
    auto* combo = qobject_cast<QComboBox*>(input);
    if (!qobject_cast<QPlainTextEdit*>(input) && !qobject_cast<QLineEdit*>(input) && !(combo && combo->isEditable())) {
        return;
    }
    auto* state = new InputGuardState(input, std::move(accepts), std::move(refused));
    state->accepted = inputText(input);
    const auto check = [input, state](const QString& text) {
        if (state->accepts(text)) {
            state->accepted = text;
            return;
        }
        ++state->refusals;
        state->refused();
        goBackTo(input, state->accepted);
    };
    if (auto* plain = qobject_cast<QPlainTextEdit*>(input)) {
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
    const QString text = inputText(input);
    if (state->accepts(text)) {
        state->accepted = text;
    }
}

void acceptShownText(QWidget* input)
{
    if (InputGuardState* state = stateOf(input)) {
        state->accepted = inputText(input);
    }
}
