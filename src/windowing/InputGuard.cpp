#include "windowing/InputGuard.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <optional>

bool isPasteAction(const QAction* action)
{
    if (action->objectName() == QLatin1String("edit-paste")) {
        return true;
    }
    // A line box's menu and a multi-line box's each have the word in a translation of their own.
    for (const QString& paste :
        { QLineEdit::tr("&Paste"), QCoreApplication::translate("QWidgetTextControl", "&Paste") }) {
        if (action->text() == paste || action->text().startsWith(paste + u'\t')) {
            return true;
        }
    }
    return false;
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

// What judges the pastes into one box, a line box or a multi-line box: its limit and the rule a
// window adds. A child of the box, watching its events (a multi-line box's viewport gets the mouse
// and the drops; an editable list hands the paste keys to its text with a direct call, so its keys
// are watched too).
class PasteGuard : public QObject {
public:
    PasteGuard(QLineEdit* line, QPlainTextEdit* plain, std::function<void()> tooLong)
        : QObject(line ? static_cast<QWidget*>(line) : plain)
        , m_line(line)
        , m_plain(plain)
        , m_tooLong(std::move(tooLong))
    {
        setObjectName(QStringLiteral("pasteGuard"));
        box()->installEventFilter(this);
        if (m_plain) {
            m_plain->viewport()->installEventFilter(this);
        }
    }

    void watchKeysOf(QComboBox* list) { list->installEventFilter(this); }

    std::function<bool(const QString&)> rule;
    int multiLineLimit = multiLineBoxLimit;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only the events that paste or type are looked at: others come also while the box is being
        // destroyed, when it is no longer a line box.
        const QEvent::Type type = event->type();
        if (type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::Drop) {
            // Qt's boxes read what is dragged without asking whether there is anything, read-only
            // boxes too: a drag that carries nothing, or no text, goes no further.
            auto* drag = static_cast<QDropEvent*>(event);
            if (!textIn(drag->mimeData())) {
                drag->setDropAction(Qt::IgnoreAction);
                drag->ignore();
                return true;
            }
        }
        if ((type != QEvent::KeyPress && type != QEvent::ContextMenu && type != QEvent::MouseButtonRelease
                && type != QEvent::Drop && type != QEvent::InputMethod)
            || isReadOnly()) {
            return false;
        }
        switch (type) {
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (!key->matches(QKeySequence::Paste)) {
                return m_plain && !admitsTyped(typedBy(*key), event);
            }
            if (admitsClipboard(QClipboard::Clipboard, true)) {
                return false;
            }
            event->accept();
            return true;
        }
        case QEvent::InputMethod:
            return m_plain && !admitsTyped(static_cast<QInputMethodEvent*>(event)->commitString().size(), event);
        case QEvent::ContextMenu: {
            if (watched != box() && !(m_plain && watched == m_plain->viewport())) {
                return false;
            }
            const auto* request = static_cast<QContextMenuEvent*>(event);
            showContextMenu(request->globalPos());
            return true;
        }
        case QEvent::MouseButtonRelease:
            // The selection goes in where the pointer is, beside the box's own selection.
            return static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton
                && QGuiApplication::clipboard()->supportsSelection() && !admitsClipboard(QClipboard::Selection, false);
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            const auto* source = qobject_cast<const QWidget*>(drop->source());
            const bool moved
                = source && (source == box() || box()->isAncestorOf(source)) && drop->dropAction() == Qt::MoveAction;
            if (admits(drop->mimeData()->text(), moved)) {
                return false;
            }
            drop->setDropAction(Qt::IgnoreAction);
            drop->ignore();
            return true;
        }
        default:
            return false;
        }
    }

private:
    QWidget* box() const { return m_line ? static_cast<QWidget*>(m_line) : m_plain; }

    bool isReadOnly() const { return m_line ? m_line->isReadOnly() : m_plain->isReadOnly(); }

    qsizetype length() const { return m_line ? m_line->text().size() : m_plain->document()->characterCount() - 1; }

    qsizetype selectedLength() const
    {
        if (m_line) {
            return m_line->selectedText().size();
        }
        const QTextCursor cursor = m_plain->textCursor();
        return cursor.selectionEnd() - cursor.selectionStart();
    }

    int limit() const { return m_line ? m_line->maxLength() : multiLineLimit; }

    bool fits(qsizetype added, bool replacesSelection) const
    {
        return length() - (replacesSelection ? selectedLength() : 0) + added <= limit();
    }

    // Whether the clipboard holds a text that may go in. A clipboard that holds nothing (nothing
    // was copied since the session began, or the program that copied has ended) or no text (an
    // image) pastes nothing and says nothing: Qt's own paste would read its data without asking,
    // and a line box would lose its selection to the empty text.
    bool admitsClipboard(QClipboard::Mode mode, bool replacesSelection) const
    {
        const std::optional<QString> pasted = textIn(QGuiApplication::clipboard()->mimeData(mode));
        return pasted && admits(*pasted, replacesSelection);
    }

    bool admits(const QString& pasted, bool replacesSelection) const
    {
        if (!fits(pasted.size(), replacesSelection)) {
            m_tooLong();
            return false;
        }
        return !rule || rule(pasted);
    }

    // How many characters a key types into a multi-line box over its selection: a line break, its
    // text when that is printable, a tab where Tab does not move the focus; none for any other key.
    qsizetype typedBy(const QKeyEvent& key) const
    {
        if (key.matches(QKeySequence::InsertParagraphSeparator) || key.matches(QKeySequence::InsertLineSeparator)) {
            return 1;
        }
        const QString text = key.text();
        if (text.isEmpty()) {
            return 0;
        }
        const bool types = text.at(0) == u'\t' ? !m_plain->tabChangesFocus() : text.at(0).isPrint();
        return types ? text.size() : 0;
    }

    // Qt sets no limit to a multi-line box: what is typed past its limit is refused, as a paste is.
    bool admitsTyped(qsizetype typed, QEvent* event) const
    {
        if (typed == 0 || fits(typed, true)) {
            return true;
        }
        m_tooLong();
        event->accept();
        return false;
    }

    // The box's own menu, whose paste asks first: the menu's paste is put in place of the box's own,
    // which would paste without asking.
    void showContextMenu(const QPoint& at)
    {
        QMenu* menu = m_line ? m_line->createStandardContextMenu()
                             : m_plain->createStandardContextMenu(m_plain->viewport()->mapFromGlobal(at));
        for (QAction* standard : menu->actions()) {
            if (!isPasteAction(standard)) {
                continue;
            }
            auto* asking = new QAction(standard->icon(), standard->text(), menu);
            asking->setObjectName(standard->objectName());
            asking->setEnabled(standard->isEnabled());
            menu->insertAction(standard, asking);
            menu->removeAction(standard);
            QObject::connect(asking, &QAction::triggered, this, [this] {
                if (admitsClipboard(QClipboard::Clipboard, true)) {
                    m_line ? m_line->paste() : m_plain->paste();
                }
            });
        }
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(at);
    }

    QLineEdit* m_line;
    QPlainTextEdit* m_plain;
    std::function<void()> m_tooLong;
};

QLineEdit* lineOf(QWidget* input)
{
    if (auto* list = qobject_cast<QComboBox*>(input)) {
        return list->isEditable() ? list->lineEdit() : nullptr;
    }
    return qobject_cast<QLineEdit*>(input);
}

PasteGuard* pasteGuardOf(const QWidget* input)
{
    const QWidget* box = lineOf(const_cast<QWidget*>(input));
    if (!box) {
        box = qobject_cast<const QPlainTextEdit*>(input);
    }
    if (!box) {
        return nullptr;
    }
    for (QObject* child : box->findChildren<QObject*>(QStringLiteral("pasteGuard"), Qt::FindDirectChildrenOnly)) {
        if (auto* guard = dynamic_cast<PasteGuard*>(child)) {
            return guard;
        }
    }
    return nullptr;
}

} // namespace

std::optional<QString> textIn(const QMimeData* data)
{
    if (!data || !data->hasText()) {
        return std::nullopt;
    }
    return data->text();
}

void guardPastes(QWidget* input, std::function<void()> tooLong)
{
    QLineEdit* line = lineOf(input);
    auto* plain = qobject_cast<QPlainTextEdit*>(input);
    if ((!line && !plain) || pasteGuardOf(input)) {
        return;
    }
    auto* guard = new PasteGuard(line, plain, std::move(tooLong));
    if (auto* list = qobject_cast<QComboBox*>(input)) {
        guard->watchKeysOf(list);
    }
}

void setLengthLimit(QWidget* input, int limit)
{
    if (QLineEdit* line = lineOf(input)) {
        line->setMaxLength(limit);
    } else if (PasteGuard* guard = pasteGuardOf(input)) {
        guard->multiLineLimit = limit;
    }
}

void onPaste(QWidget* input, std::function<bool(const QString& pasted)> accepts)
{
    if (PasteGuard* guard = pasteGuardOf(input)) {
        guard->rule = std::move(accepts);
    }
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
