#include "windowing/PasteGuard.h"

#include "windowing/EnteredText.h"
#include "windowing/InputGuard.h"
#include "windowing/InputText.h"
#include "windowing/KeyRules.h"
#include "windowing/Modality.h"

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

// A multi-line box's own paste of the data, as its paste keys run it: one step of its undo, and the
// box of a window chooses its wrap before it lays the text out (the control table's). Only the box
// itself may call it.
void pasteData(QPlainTextEdit* box, const QMimeData& data)
{
    struct Pasting : QPlainTextEdit {
        using QPlainTextEdit::insertFromMimeData;
    };
    (box->*&Pasting::insertFromMimeData)(&data);
}

// Ends the step of a line box's undo at its cursor, so that what is typed or inserted next is a step
// of its own, as the box's own paste makes it. Its line control ends a step wherever its cursor
// moves, and offers no other way from outside (an insertion joins the typing before it): the cursor
// steps aside and back. An empty box has no step to end.
void endUndoStep(QLineEdit* line)
{
    if (line->text().isEmpty()) {
        return;
    }
    const int at = line->cursorPosition();
    line->setCursorPosition(at > 0 ? at - 1 : at + 1);
    line->setCursorPosition(at);
}

// What judges the pastes into one box, a line box or a multi-line box: its limit, its key rules and
// its own rule (guardInput). A child of the box, watching its events (a multi-line box's viewport gets
// the mouse and the drops; an editable list hands the paste keys to its text with a direct call, so
// its keys are watched too).
class PasteGuard : public QObject {
public:
    PasteGuard(QWidget* input, QLineEdit* line, QPlainTextEdit* plain, std::function<void()> tooLong)
        : QObject(line ? static_cast<QWidget*>(line) : plain)
        , m_input(input)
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

    int multiLineLimit = multiLineBoxLimit;
    std::function<void()> ownWords; // what the box says of a text past its limit, in place of the beep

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
                refuse(*drag);
                return true;
            }
            if (type != QEvent::Drop && !isReadOnly() && !takesDragged(*drag)) {
                refuse(*drag);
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
                // Judged silently first, so that the box's key rules are asked again only of a key the
                // box refuses: a character they refuse is theirs to refuse, with their own words,
                // wherever their filters stand among the box's.
                const QString typed = typedBy(*key);
                if (watched != box() || typed.isEmpty() || mayType(typed, RuleUse::Judging)
                    || (typed.at(0).isPrint() && !typedByKeyRules(box(), typed, RuleUse::Judging))) {
                    return false;
                }
                mayType(typed); // says why it is refused
                event->accept();
                return true;
            }
            if (!pastedHere(QClipboard::Clipboard)) {
                return false;
            }
            event->accept();
            return true;
        }
        case QEvent::InputMethod: {
            auto* typing = static_cast<QInputMethodEvent*>(event);
            const QString entered = enteredText(box(), typing->commitString());
            if (entered != typing->commitString()) {
                QInputMethodEvent cleaned(typing->preeditString(), typing->attributes());
                cleaned.setCommitString(entered, typing->replacementStart(), typing->replacementLength());
                QCoreApplication::sendEvent(watched, &cleaned);
                event->accept();
                return true;
            }
            if (entered.isEmpty() || admitsTyped(entered)) {
                return false;
            }
            event->accept();
            return true;
        }
        case QEvent::ContextMenu: {
            if (watched != box() && !(m_plain && watched == m_plain->viewport())) {
                return false;
            }
            const auto* request = static_cast<QContextMenuEvent*>(event);
            showContextMenu(request->globalPos());
            return true;
        }
        case QEvent::MouseButtonRelease: {
            // The selection goes in where the pointer is, beside the box's own selection.
            const auto* click = static_cast<QMouseEvent*>(event);
            if (click->button() != Qt::MiddleButton || !QGuiApplication::clipboard()->supportsSelection()) {
                return false;
            }
            return pastedHere(QClipboard::Selection, click->position().toPoint());
        }
        case QEvent::Drop: {
            if (m_dropping) {
                return false; // the drop dropHere hands the box
            }
            auto* drop = static_cast<QDropEvent*>(event);
            const QString entered = enteredText(box(), drop->mimeData()->text());
            const bool moved = movedHere(*drop);
            if (!admits(entered, moved ? selectedLength() : 0, [&] { return textAfterDrop(*drop, entered, moved); })) {
                refuse(*drop);
                return true;
            }
            dropHere(watched, *drop, entered);
            return true;
        }
        default:
            return false;
        }
    }

    bool isReadOnly() const { return onlyRead(box()); }

    // Whether a text may go in in place of replaced of the box's characters, judged as its characters
    // would be typed one by one: each by the box's key rules (typedByKeyRules), then by the limit, so
    // that what stops the first character a typist would be stopped at says why; then the box's own
    // rule (guardInput) on the whole text the box would then hold (after). Past the room the box has left the key rules
    // judge only the first character, so that a long text costs no more than the room. Entering, a refusal beeps or
    // says why; only Judging, it says nothing.
    bool admits(const QString& entered, qsizetype replaced, const std::function<QString()>& after,
        RuleUse use = RuleUse::Entering) const
    {
        if (!typedByKeyRules(box(), entered.left(room(replaced) + 1), use)) {
            return false;
        }
        if (entered.size() > room(replaced)) {
            if (use == RuleUse::Entering) {
                sayTooLong();
            }
            return false;
        }
        return ownRuleTakes(after(), use);
    }

    // Whether a key may type typed over the box's selection: within the limit, and taken by the box's
    // own rule (guardInput) on the text the box would then hold, which beeps where it is not. Past the
    // limit the box says why, in its own words or with the beep; a line box without words of its own
    // drops such a key silently, as Qt's does. Only Judging, nothing is said.
    bool mayType(const QString& typed, RuleUse use = RuleUse::Entering) const
    {
        const qsizetype replaced = selectedLength();
        if (typed.size() > room(replaced)) {
            if (use == RuleUse::Entering && (m_plain || ownWords)) {
                sayTooLong();
            }
            return false;
        }
        return ownRuleTakes(textWith(typed, selectionStart(), replaced), use);
    }

    // Whether the box's own rule (guardInput) takes the whole text the box would then hold: Entering, a
    // refusal beeps; only Judging, it says nothing.
    bool ownRuleTakes(const QString& after, RuleUse use) const
    {
        return use == RuleUse::Entering ? guardTakes(m_input, after) : guardAccepts(m_input, after);
    }

    // The box's whole text, as its rule reads it, once text went in at the place given in place of
    // replaced of its characters.
    QString textWith(const QString& text, qsizetype at, qsizetype replaced) const
    {
        return inputText(m_input).replace(at, replaced, text);
    }

    // Whether a text typed whole (an input method's) may go in over the selection, judged as its
    // characters would be typed one by one: by the box's key rules, which say why they refuse one, and
    // by the limit (mayType).
    bool admitsTyped(const QString& typed) const
    {
        return typedByKeyRules(box(), typed.left(room(selectedLength()) + 1)) && mayType(typed);
    }

private:
    QWidget* box() const { return m_line ? static_cast<QWidget*>(m_line) : m_plain; }

    // Whether what is dropped was dragged from the box itself.
    bool fromThisBox(const QDropEvent& drop) const
    {
        const auto* source = qobject_cast<const QWidget*>(drop.source());
        return source && (source == box() || box()->isAncestorOf(source));
    }

    // Whether the box's own text is moved within it: it then gives up its selection for what is dropped.
    bool movedHere(const QDropEvent& drop) const { return fromThisBox(drop) && drop.dropAction() == Qt::MoveAction; }

    // Whether a text dragged over the box would go in where it is dropped there, judged as its drop
    // would be, the box's own rule on the text it would then hold included, and silently: nothing is
    // said however often the pointer moves.
    bool takesDragged(const QDropEvent& drag) const
    {
        const bool moved = movedHere(drag);
        const QString entered = enteredText(box(), drag.mimeData()->text());
        return admits(
            entered, moved ? selectedLength() : 0, [&] { return textAfterDrop(drag, entered, moved); },
            RuleUse::Judging);
    }

    // The box's text once the dragged text went in where the pointer is, as the box's own drop puts
    // it: in place of the selection only where the box's own text is moved.
    QString textAfterDrop(const QDropEvent& drag, const QString& entered, bool moved) const
    {
        const QPoint at = drag.position().toPoint();
        qsizetype place = m_line ? m_line->cursorPositionAt(at) : m_plain->cursorForPosition(at).position();
        QString text = inputText(m_input);
        const qsizetype length = moved ? selectedLength() : 0;
        if (length > 0) {
            const qsizetype start = m_line ? m_line->selectionStart() : m_plain->textCursor().selectionStart();
            text.remove(start, length);
            if (place > start + length) {
                place -= length;
            } else if (place > start) {
                place = start;
            }
        }
        return text.insert(std::min(place, text.size()), entered);
    }

    // A drop refused is answered so: the program that began the drag keeps what it dragged, a move
    // included.
    static void refuse(QDropEvent& drop)
    {
        drop.setDropAction(Qt::IgnoreAction);
        drop.ignore();
    }

    // Hands the box a drop holding the text it takes (entered), where its own drop puts it, and
    // answers the drop as the box did, or refused where the box's rule (guardInput) took it back. In
    // a line box a drop from elsewhere is a step of its undo of its own, as a paste is: its own drop
    // would join the typing before it where it lands at the cursor.
    void dropHere(QObject* watched, QDropEvent& drop, const QString& entered)
    {
        QMimeData cleaned;
        cleaned.setText(entered);
        QDropEvent again(drop.position(), drop.possibleActions(),
            entered == drop.mimeData()->text() ? drop.mimeData() : &cleaned, drop.buttons(), drop.modifiers());
        again.setDropAction(drop.dropAction());
        const bool ownStep = m_line && !fromThisBox(drop);
        if (ownStep) {
            endUndoStep(m_line);
        }
        m_dropping = true;
        const bool refused = refusedWhile(m_input, [&] { QCoreApplication::sendEvent(watched, &again); });
        m_dropping = false;
        if (ownStep) {
            endUndoStep(m_line);
        }
        if (refused) {
            refuse(drop);
            return;
        }
        drop.setDropAction(again.dropAction());
        drop.setAccepted(again.isAccepted());
    }

    qsizetype length() const { return m_line ? m_line->text().size() : m_plain->document()->characterCount() - 1; }

    // Where the selection begins, or the cursor stands where nothing is selected.
    qsizetype selectionStart() const
    {
        if (m_line) {
            return m_line->hasSelectedText() ? m_line->selectionStart() : m_line->cursorPosition();
        }
        return m_plain->textCursor().selectionStart();
    }

    qsizetype selectedLength() const
    {
        if (m_line) {
            return m_line->selectedText().size();
        }
        const QTextCursor cursor = m_plain->textCursor();
        return cursor.selectionEnd() - cursor.selectionStart();
    }

    int limit() const { return m_line ? m_line->maxLength() : multiLineLimit; }

    void sayTooLong() const { ownWords ? ownWords() : m_tooLong(); }

    // How many characters may go in in place of replaced of the box's.
    qsizetype room(qsizetype replaced) const { return std::max<qsizetype>(limit() - (length() - replaced), 0); }

    // Pastes the clipboard's text as the box takes it: over the selection, or where the pointer
    // is, as the middle button pastes. True when the paste is done here: nothing went in, or the text
    // was cleaned (enteredText) and put in. False when the text goes in as it was copied, by the box's
    // own paste. A clipboard that holds nothing (nothing was copied since the session began, or the
    // program that copied has ended) or no text (an image) pastes nothing and says nothing: Qt's own
    // paste would read its data without asking, and a line box would lose its selection to the empty
    // text.
    bool pastedHere(QClipboard::Mode mode, std::optional<QPoint> pointer = std::nullopt)
    {
        const std::optional<QString> pasted = textIn(QGuiApplication::clipboard()->mimeData(mode));
        if (!pasted) {
            return true;
        }
        const QString entered = enteredText(box(), *pasted);
        // Where the box's own middle click puts it: a line box has its cursor there since the press.
        const QTextCursor pointed = pointer && m_plain ? m_plain->cursorForPosition(*pointer) : QTextCursor();
        const qsizetype at = !pointer ? selectionStart() : m_line ? m_line->cursorPosition() : pointed.position();
        const qsizetype replaced = pointer ? 0 : selectedLength();
        if (!admits(entered, replaced, [&] { return textWith(entered, at, replaced); })) {
            return true;
        }
        if (entered == *pasted) {
            return false;
        }
        if (pointer && m_line) {
            m_line->deselect();
        } else if (pointer) {
            m_plain->setTextCursor(pointed);
        }
        insert(entered);
        return true;
    }

    // Puts a pasted text in at the cursor, over the selection, as the box's own paste would: a step of
    // the box's undo of its own, which Ctrl+Z takes back alone, without the typing before it.
    void insert(const QString& text)
    {
        if (m_plain) {
            QMimeData pasted;
            pasted.setText(text);
            pasteData(m_plain, pasted);
            return;
        }
        // Replacing a selection begins a step by itself.
        if (!m_line->hasSelectedText()) {
            endUndoStep(m_line);
        }
        m_line->insert(text);
        endUndoStep(m_line);
    }

    // What a key types into the box over its selection: its text when that is printable, and in a
    // multi-line box a line break, or a tab where Tab does not move the focus; nothing for any other
    // key.
    QString typedBy(const QKeyEvent& key) const
    {
        if (m_plain
            && (key.matches(QKeySequence::InsertParagraphSeparator)
                || key.matches(QKeySequence::InsertLineSeparator))) {
            return QStringLiteral("\n");
        }
        const QString text = key.text();
        if (text.isEmpty()) {
            return {};
        }
        const bool types = text.at(0) == u'\t' ? m_plain && !m_plain->tabChangesFocus() : text.at(0).isPrint();
        return types ? text : QString();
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
                if (!pastedHere(QClipboard::Clipboard)) {
                    m_line ? m_line->paste() : m_plain->paste();
                }
            });
        }
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(at);
    }

    QWidget* m_input;
    QLineEdit* m_line;
    QPlainTextEdit* m_plain;
    std::function<void()> m_tooLong;
    bool m_dropping = false;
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

std::optional<QString> enteredByScreenReader(QWidget* box, const QString& given, qsizetype at, qsizetype replaced)
{
    // Where no key could change the box, silently, as a key there says nothing.
    if (onlyRead(box) || !box->isEnabled() || blockedByModalWindow(box)) {
        return std::nullopt;
    }
    const QString entered = enteredText(box, given);
    const PasteGuard* guard = pasteGuardOf(box);
    if (guard && !guard->admits(entered, replaced, [&] { return guard->textWith(entered, at, replaced); })) {
        return std::nullopt;
    }
    return entered;
}

void guardPastes(QWidget* input, std::function<void()> tooLong)
{
    QLineEdit* line = lineOf(input);
    auto* plain = qobject_cast<QPlainTextEdit*>(input);
    if ((!line && !plain) || pasteGuardOf(input)) {
        return;
    }
    auto* guard = new PasteGuard(input, line, plain, std::move(tooLong));
    if (auto* list = qobject_cast<QComboBox*>(input)) {
        guard->watchKeysOf(list);
    }
}

void setLengthLimit(QWidget* input, int limit, std::function<void()> tooLong)
{
    PasteGuard* guard = pasteGuardOf(input);
    if (QLineEdit* line = lineOf(input)) {
        line->setMaxLength(limit);
    } else if (guard) {
        guard->multiLineLimit = limit;
    }
    if (guard) {
        guard->ownWords = std::move(tooLong);
    }
}

bool keyMayType(QWidget* box, const QString& typed)
{
    const PasteGuard* guard = pasteGuardOf(box);
    return !guard || guard->mayType(typed);
}
