#include "windowing/AccessibleInterfaces.h"

#include "windowing/InputText.h"
#include "windowing/Modality.h"
#include "windowing/OpenedByKeys.h"
#include "windowing/PasteGuard.h"
#include "windowing/TextBoundaries.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QToolButton>
#include <QVariant>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

constexpr const char* spokenNameProperty = "vernuboSpokenName";

// A screen reader waits for the answer to a press before it says anything more. A command that
// opens a box and waits for the user inside the press would keep it silent until the box is closed,
// so the press is answered first and the command runs as the next event.
//
// A press obeys the window's modality as a click does: while a message box or a modal list is open
// over the control's window, the press is refused, and nothing is kept to run later. The presses
// arrive as events of the box's own wait, so the rule is checked again when the command would run:
// two presses that arrive together never both run, and the second never opens a second box.
template <typename Command> void runAfterThePress(QWidget* control, Command command)
{
    if (blockedByModalWindow(control)) {
        return;
    }
    QMetaObject::invokeMethod(
        control,
        [guard = QPointer<QWidget>(control), command = std::move(command)]() mutable {
            if (guard && !blockedByModalWindow(guard)) {
                answeringScreenReaderPress();
                command();
            }
        },
        Qt::QueuedConnection);
}

// "&Nuovo" is said "Nuovo"; "&&" stands for "&".
QString withoutAccessKeyMark(const QString& text)
{
    QString said = text;
    for (qsizetype mark = said.indexOf(u'&'); mark != -1; mark = said.indexOf(u'&', mark + 1)) {
        said.remove(mark, 1);
    }
    return said;
}

// The words of a text, without blanks or marks, case ignored.
QStringList wordsOf(const QString& text)
{
    QStringList words;
    QString word;
    for (const QChar c : text) {
        if (c.isLetterOrNumber()) {
            word += c.toLower();
        } else if (!word.isEmpty()) {
            words << std::exchange(word, QString());
        }
    }
    if (!word.isEmpty()) {
        words << word;
    }
    return words;
}

// Whether a description says nothing but words the name says, in the name's order: nothing at all,
// the name itself with blanks around it, or a part of it ("Copia" on "Copia, conversione in Euro").
bool repeats(const QString& description, const QString& name)
{
    const QStringList said = wordsOf(description);
    const QStringList named = wordsOf(name);
    for (qsizetype from = 0; from + said.size() <= named.size(); ++from) {
        if (named.mid(from, said.size()) == said) {
            return true;
        }
    }
    return false;
}

// A button of the program (a picture button, a push button, an option, a check box) as the button
// interface of Qt 6.4 gives it (QAccessibleButton): its name (its accessible name, else its text
// without the access key mark), its role (an option, a check box, else a button), its states
// (checkable, checked, pressed, default, focusable, focused), its key (Enter on a default push
// button, else its access key) and its action (a toggle where it is checkable, else a press). It
// differs in these ways:
// - a press clicks at once, as soon as it is answered (see runAfterThePress), where Qt's animates
//   the click, showing the button down for a moment before it acts;
// - a press and a toggle obey the modality rule above;
// - a toggle of an option or a check box runs what a click or Space runs, where Qt's only changes
//   the check mark: the sex options write the window's words on their click;
// - no push button has a menu: Qt's makes a push button with a menu a menu button that opens it
//   ("ShowMenu"), this one knows no menus;
// - an option or a check box answers over its mark and its words, not over its whole width;
// - the tooltip is its description only where it says more than the name: a picture button's
//   tooltip (" Guida ", " Copia ") repeats its name or a part of it, which a screen reader would
//   say twice.
class ProgramButton : public QAccessibleWidget {
public:
    explicit ProgramButton(QAbstractButton* button)
        : QAccessibleWidget(button)
    {
        addControllingSignal(button->isCheckable() ? QStringLiteral("toggled(bool)") : QStringLiteral("clicked()"));
    }

    QAccessible::Role role() const override
    {
        if (button()->isCheckable()) {
            return button()->autoExclusive() ? QAccessible::RadioButton : QAccessible::CheckBox;
        }
        return QAccessible::Button;
    }

    QString text(QAccessible::Text t) const override
    {
        QString said;
        switch (t) {
        case QAccessible::Name:
            said = button()->accessibleName();
            if (said.isEmpty()) {
                said = withoutAccessKeyMark(button()->text());
            }
            break;
        case QAccessible::Description:
            said = QAccessibleWidget::text(t);
            return repeats(said, text(QAccessible::Name)) ? QString() : said;
        case QAccessible::Accelerator: {
            auto* push = qobject_cast<QPushButton*>(button());
            said = push && push->isDefault()
                ? QKeySequence(Qt::Key_Enter).toString(QKeySequence::NativeText)
                : QKeySequence::mnemonic(button()->text()).toString(QKeySequence::NativeText);
            break;
        }
        default:
            break;
        }
        return said.isEmpty() ? QAccessibleWidget::text(t) : said;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = button()->isCheckable();
        state.checked = button()->isChecked();
        auto* box = qobject_cast<QCheckBox*>(button());
        state.checkStateMixed = !state.checked && box && box->checkState() == Qt::PartiallyChecked;
        state.pressed = button()->isDown();
        auto* push = qobject_cast<QPushButton*>(button());
        state.defaultButton = push && push->isDefault();
        return state;
    }

    QRect rect() const override
    {
        if (!button()->isVisible()) {
            return {};
        }
        // An option or a check box answers over its mark and its words, not over its whole width.
        if (auto* box = qobject_cast<QCheckBox*>(button())) {
            return clickArea(box, QStyle::SE_CheckBoxClickRect);
        }
        if (auto* option = qobject_cast<QRadioButton*>(button())) {
            return clickArea(option, QStyle::SE_RadioButtonClickRect);
        }
        return QAccessibleWidget::rect();
    }

    QStringList actionNames() const override
    {
        QStringList names;
        if (button()->isEnabled()) {
            names << (button()->isCheckable() ? toggleAction() : pressAction());
        }
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        if (!button()->isEnabled()) {
            return;
        }
        if (action == pressAction() || action == toggleAction()) {
            runAfterThePress(button(), [pressed = button()] { pressed->click(); });
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

    QStringList keyBindingsForAction(const QString& action) const override
    {
        if (action == pressAction()) {
            return { button()->shortcut().toString() };
        }
        return {};
    }

private:
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }

    // The place of the mark and the words, as the style lays them out.
    template <typename Button> static QRect clickArea(Button* control, QStyle::SubElement area)
    {
        // The style option is filled by the button itself, as it paints; the function is one that
        // only the button and its subclasses may call.
        struct Reader : Button {
            using Button::initStyleOption;
        };
        QStyleOptionButton option;
        (control->*&Reader::initStyleOption)(&option);
        return control->style()->subElementRect(area, &option, control).translated(control->mapToGlobal(QPoint(0, 0)));
    }
};

// A letter typed in a list that cannot be typed into chooses the next item that starts with it. Qt
// finds that item by making it current in the list's hidden drop-down, which tells a screen reader
// that the hidden item has the focus: the screen reader then follows that item instead of the list,
// stays silent when the arrow keys choose another item, and the item goes on saying it has the focus
// while the list is closed. The drop-down hears nothing of the search, and no item of it stays
// current once the letter has chosen.
class QuietLetterSearch : public QObject {
public:
    explicit QuietLetterSearch(QComboBox* combo)
        : QObject(combo)
        , m_combo(combo)
    {
        setObjectName(name());
        combo->installEventFilter(this);
    }

    // Found among the list's children by this name: the class has no meta-object of its own.
    static QString name() { return QStringLiteral("vernuboQuietLetterSearch"); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_combo || event->type() != QEvent::KeyPress || m_combo->isEditable()
            || m_combo->view()->isVisible()) {
            return false;
        }
        const QString typed = static_cast<QKeyEvent*>(event)->text();
        QItemSelectionModel* current = m_combo->view()->selectionModel();
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space || typed.isEmpty() || !typed.at(0).isPrint()
            || !current || current->signalsBlocked()) {
            return false;
        }
        current->blockSignals(true);
        QMetaObject::invokeMethod(
            current,
            [current] {
                current->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
                current->blockSignals(false);
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    QComboBox* m_combo;
};

// A text as a screen reader reads it, whose stretches at, before and after an offset come from the
// program's one cut of texts.
class TextWithProgramBoundaries : public QAccessibleTextInterface {
public:
    QString textBeforeOffset(
        int offset, QAccessible::TextBoundaryType boundary, int* startOffset, int* endOffset) const override
    {
        return answer(offset, boundary, TextSide::Before, startOffset, endOffset);
    }
    QString textAtOffset(
        int offset, QAccessible::TextBoundaryType boundary, int* startOffset, int* endOffset) const override
    {
        return answer(offset, boundary, TextSide::At, startOffset, endOffset);
    }
    QString textAfterOffset(
        int offset, QAccessible::TextBoundaryType boundary, int* startOffset, int* endOffset) const override
    {
        return answer(offset, boundary, TextSide::After, startOffset, endOffset);
    }

protected:
    // The text as the screen reader gets it, with the caret and the lines it is shown in.
    virtual ReadText readText() const = 0;

private:
    QString answer(
        int offset, QAccessible::TextBoundaryType boundary, TextSide side, int* startOffset, int* endOffset) const
    {
        const TextStretch stretch = textStretch(readText(), offset, boundary, side);
        *startOffset = stretch.start;
        *endOffset = stretch.end;
        return stretch.text;
    }
};

// A text that carries no attributes is one run of them, from its start to its end. A screen reader
// joins the runs to read the text in its language, and an empty run for each character would end
// its reading one character before the end.
void runOfPlainText(int offset, int characterCount, int* startOffset, int* endOffset)
{
    const bool inText = offset >= 0 && offset < characterCount;
    *startOffset = inText ? 0 : offset;
    *endOffset = inText ? characterCount : offset;
}

// A choice list: its name from its caption, its value the text it shows, its list and its text box
// as children, and the command that opens the list, as Qt's own interface has them. A screen reader
// reads the value of a list whose text box is its child from that box, and that of a list without
// one from its text: a list that cannot be typed into shows the chosen item as its text.
class NamedComboBox : public QAccessibleWidget, public TextWithProgramBoundaries {
public:
    explicit NamedComboBox(QComboBox* combo)
        : QAccessibleWidget(combo, QAccessible::ComboBox)
    {
        if (!combo->findChild<QObject*>(QuietLetterSearch::name(), Qt::FindDirectChildrenOnly)) {
            new QuietLetterSearch(combo);
        }
        // A list that cannot be typed into changes its text when the arrow keys choose another item.
        // Qt tells only of a changed value, which reaches a screen reader on Linux as a changed name
        // and selection that it passes over for a list: the change is told as a changed text as
        // well, which it speaks (the text box of an editable list tells its own). The new item is
        // told as inserted, and the old one is not told as removed: a screen reader takes the
        // removal of a highlighted text for the user's deletion of a selection and says "Selection
        // deleted" before each new item. Only a list left empty tells its item removed.
        QObject::connect(combo, &QComboBox::currentTextChanged, combo,
            [combo, shown = combo->currentText()](const QString& text) mutable {
                const QString before = std::exchange(shown, text);
                if (combo->isEditable() || text == before) {
                    return;
                }
                if (text.isEmpty()) {
                    QAccessibleTextRemoveEvent emptied(combo, 0, before);
                    QAccessible::updateAccessibility(&emptied);
                } else {
                    QAccessibleTextInsertEvent chosen(combo, 0, text);
                    QAccessible::updateAccessibility(&chosen);
                }
            });
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface) {
            return combo()->isEditable() ? nullptr : static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name: {
            const QString name = QAccessibleWidget::text(t);
            // A list that nothing names says its text, as Qt's interface does.
            return name.isEmpty() ? value() : name;
        }
        case QAccessible::Value:
            return value();
        case QAccessible::Accelerator:
            return QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText);
        default:
            return QAccessibleWidget::text(t);
        }
    }

    int childCount() const override { return combo()->isEditable() ? 2 : 1; }

    QAccessibleInterface* child(int index) const override
    {
        if (index == 0) {
            return QAccessible::queryAccessibleInterface(combo()->view());
        }
        if (index == 1 && combo()->isEditable()) {
            return QAccessible::queryAccessibleInterface(combo()->lineEdit());
        }
        return nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (child->object() == combo()->view()) {
            return 0;
        }
        if (combo()->isEditable() && child->object() == combo()->lineEdit()) {
            return 1;
        }
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        if (combo()->isEditable() && combo()->lineEdit()->rect().contains(x, y)) {
            return child(1);
        }
        return nullptr;
    }

    // The list is the focus proxy of its text box, which is where the typing goes.
    QAccessibleInterface* focusChild() const override { return combo()->isEditable() ? child(1) : nullptr; }

    QStringList actionNames() const override { return { showMenuAction(), pressAction() }; }

    QString localizedActionDescription(const QString& action) const override
    {
        if (action == showMenuAction() || action == pressAction()) {
            return QComboBox::tr("Open the combo box selection popup");
        }
        return QString();
    }

    void doAction(const QString& action) override
    {
        if (action != showMenuAction() && action != pressAction()) {
            return;
        }
        runAfterThePress(combo(), [list = combo()] {
            if (list->view()->isVisible()) {
                list->hidePopup();
            } else {
                list->showPopup();
            }
        });
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    // The chosen item, as text that cannot be edited. Qt 6.4's own interface gives a list's value on
    // Linux as its name only, where a screen reader does not look for it (and this list's name is
    // its caption): this text stands in for that value. While the list has the focus the text is
    // selected, as the list draws it highlighted; a screen reader speaks a changed text that is
    // selected, and so the item the arrow keys chose.
    QString text(int startOffset, int endOffset) const override
    {
        const QString shown = value();
        const int end = endOffset < 0 ? int(shown.size()) : std::min(endOffset, int(shown.size()));
        const int start = std::clamp(startOffset, 0, end);
        return shown.mid(start, end - start);
    }
    int characterCount() const override { return int(value().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override { }
    int selectionCount() const override { return combo()->hasFocus() && !value().isEmpty() ? 1 : 0; }
    void selection(int index, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = index == 0 ? int(selectionCount() > 0 ? value().size() : 0) : 0;
    }
    void addSelection(int, int) override { }
    void removeSelection(int) override { }
    void setSelection(int, int, int) override { }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override { }
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        runOfPlainText(offset, characterCount(), startOffset, endOffset);
        return QString();
    }

protected:
    ReadText readText() const override { return { value(), 0, {} }; }

private:
    QComboBox* combo() const { return static_cast<QComboBox*>(widget()); }

    // What an editable list's text box holds, or the item chosen in one that is not.
    QString value() const { return combo()->currentText(); }
};

// The box whose interface Qt's own factory is making, for which the program's steps aside.
QObject* askingQtFor = nullptr;

// A text box (a line box, the text box of a list, a multi-line box, the help's page) as Qt's own
// interface gives it to a screen reader, in all but the stretches of its text asked for at, before
// and after an offset, which come from the program's cut of texts. Qt 6.4 loops for good on a line
// box asked for a word, a sentence or a character at the end of its text (where the caret stands
// after typing), and gives a multi-line box the stretch at an offset where the one before or after
// it is asked for. The lines of a multi-line box are those it shows. A line box tells no run of
// attributes that holds a character: its text is told as one run, so that a screen reader reads
// it to the end. What a screen reader puts in the box (its insertion, its paste, its text contents,
// the box's value) goes in only as the box's rules allow a paste (enteredByScreenReader).
//
// Qt's interface is made by Qt's factory while the program's steps aside for the box: Qt files it
// under an id that no screen reader is ever told, and the box is found under the program's
// interface from then on. Qt's goes when the program's goes (with the box); where Qt takes all
// interfaces away together, as the program ends, Qt's may go first, so the box is kept apart and
// Qt's is looked up before it is deleted.
//
// That is two interfaces for one box in Qt's cache of them, which Qt does not foresee: its cache
// asserts that an object it files has no interface yet (QAccessibleCache::insert), which a Qt built
// with assertions checks and a release build, Debian's among them, does not; and the box is found
// under the program's interface only because the cache gives, of two entries for one object, the one
// filed last. A Qt whose cache gave the first, or refused the second, would hand a screen reader
// Qt's own interface, or end the program at the first box it asks for.
//
// On a Qt upgrade, whether the wrapper is still needed: take it out of programInterface (Qt's own
// interface for the boxes) and run the tests. Once Qt reads a text as the program does, these pass
// without it: AccessibleText.EveryKindOfBoxAnswersEveryTextQueryAtOnceAndRightly,
// TheWordAndTheLineAtTheCaretAreWholeAtTheEndOfTheText, TheRunsOfAttributesHoldEveryCharacterOfTheText
// and AMultiLineBoxReadsTheLinesItShows (windowing_tests), and
// AccessibleNamesTest.EveryTextOfAFilledWindowAnswersEveryTextQueryAtOnce and
// TheTextOfAFilledBoxIsReadWholeWithTheCaretAtItsEnd (app_tests); the first sign is
// AccessibleText.EveryBoxTellsAllElseAsQtsOwnInterfaceDoes failing, as Qt's line box no longer tells
// runs that hold no character. A screen reader's editing still needs the program's rules, which Qt
// knows nothing of: InputGuard.EveryRoadPutsInOnlyWhatTheBoxTakesAndNothingPastItsLimit and
// AScreenReaderPutsNothingInABoxThatCannotBeEdited,
// AccessibleText.ATextOnlyReadTakesNoEditByAnyCallOfAScreenReader,
// PasteKeys.EveryRoadIntoAWindowsBoxPutsInOnlyWhatTheBoxTakes,
// AWindowThatWaitsTakesNoEditFromAScreenReaderAndSaysNothing
// and TheArchiveSavesAPastedSurnameWithoutItsControlCharacters keep failing without it. The wrapper
// then keeps only that editing (the editable text, offered by no text only read, and the value), and
// everything else is Qt's.
class ProgramText : public QAccessibleInterface,
                    public TextWithProgramBoundaries,
                    public QAccessibleEditableTextInterface {
public:
    explicit ProgramText(QAccessibleInterface* qts)
        : m_qts(qts)
        , m_qtsId(QAccessible::uniqueId(qts))
        , m_object(qts->object())
    {
    }

    ~ProgramText() override
    {
        if (QAccessible::accessibleInterface(m_qtsId) == m_qts) {
            QAccessible::deleteAccessibleInterface(m_qtsId);
        }
    }

    // Asked with the box's class name: the box's own interface is made by Qt, then this one wraps it.
    static QAccessibleInterface* forBox(QObject* box)
    {
        QAccessibleInterface* qts = nullptr;
        {
            const QScopedValueRollback asking(askingQtFor, box);
            qts = QAccessible::queryAccessibleInterface(box);
        }
        return qts ? new ProgramText(qts) : nullptr;
    }

    bool isValid() const override { return m_object && m_qts->isValid(); }
    QObject* object() const override { return m_object; }
    QWindow* window() const override { return m_qts->window(); }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        return m_qts->relations(match);
    }
    QAccessibleInterface* focusChild() const override { return m_qts->focusChild(); }
    QAccessibleInterface* childAt(int x, int y) const override { return m_qts->childAt(x, y); }
    QAccessibleInterface* parent() const override { return m_qts->parent(); }
    QAccessibleInterface* child(int index) const override { return m_qts->child(index); }
    int childCount() const override { return m_qts->childCount(); }
    int indexOfChild(const QAccessibleInterface* child) const override { return m_qts->indexOfChild(child); }
    QString text(QAccessible::Text t) const override { return m_qts->text(t); }
    // A screen reader that sets the whole text of the box (where the box has no editing of its own to
    // offer) gives it as its value.
    void setText(QAccessible::Text t, const QString& text) override
    {
        if (t != QAccessible::Value) {
            m_qts->setText(t, text);
        } else if (const std::optional<QString> entered = enteredByScreenReader(box(), text, 0, characterCount())) {
            m_qts->setText(t, *entered);
        }
    }
    QRect rect() const override { return m_qts->rect(); }
    QAccessible::Role role() const override { return m_qts->role(); }
    QAccessible::State state() const override { return m_qts->state(); }
    QColor foregroundColor() const override { return m_qts->foregroundColor(); }
    QColor backgroundColor() const override { return m_qts->backgroundColor(); }
    void virtual_hook(int id, void* data) override { m_qts->virtual_hook(id, data); }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface) {
            return m_qts->textInterface() ? static_cast<QAccessibleTextInterface*>(this) : nullptr;
        }
        if (type == QAccessible::EditableTextInterface) {
            return m_qts->editableTextInterface() && !onlyRead(box())
                ? static_cast<QAccessibleEditableTextInterface*>(this)
                : nullptr;
        }
        return m_qts->interface_cast(type);
    }

    // A screen reader's editing (its insertion, its paste, its deletion, its cut, its setting of the
    // text) puts in what the box takes of a paste (enteredByScreenReader), through Qt's own editing:
    // Qt's takes every character, a line break in a line box too, and any length, pads a line box
    // with blanks up to an offset past its end, and edits a text that is only read as any other. A
    // text only read offers no editing at all, so that a screen reader knows it for one; Qt's bridge
    // then edits it through its value (setText), which refuses as well.
    void insertText(int offset, const QString& text) override
    {
        if (const std::optional<QString> entered = enteredByScreenReader(box(), text, inText(offset), 0)) {
            qtsEditing()->insertText(inText(offset), *entered);
        }
    }
    void replaceText(int startOffset, int endOffset, const QString& text) override
    {
        const int start = inText(std::min(startOffset, endOffset));
        const int end = inText(std::max(startOffset, endOffset));
        if (const std::optional<QString> entered = enteredByScreenReader(box(), text, start, end - start)) {
            qtsEditing()->replaceText(start, end, *entered);
        }
    }
    void deleteText(int startOffset, int endOffset) override
    {
        const int start = inText(std::min(startOffset, endOffset));
        const int removed = inText(std::max(startOffset, endOffset)) - start;
        if (enteredByScreenReader(box(), QString(), start, removed)) {
            qtsEditing()->deleteText(startOffset, endOffset);
        }
    }

    void selection(int index, int* startOffset, int* endOffset) const override
    {
        qtsText()->selection(index, startOffset, endOffset);
    }
    int selectionCount() const override { return qtsText()->selectionCount(); }
    void addSelection(int startOffset, int endOffset) override { qtsText()->addSelection(startOffset, endOffset); }
    void removeSelection(int index) override { qtsText()->removeSelection(index); }
    void setSelection(int index, int startOffset, int endOffset) override
    {
        qtsText()->setSelection(index, startOffset, endOffset);
    }
    int cursorPosition() const override { return qtsText()->cursorPosition(); }
    void setCursorPosition(int position) override { qtsText()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override { return qtsText()->text(startOffset, endOffset); }
    int characterCount() const override { return qtsText()->characterCount(); }
    QRect characterRect(int offset) const override { return qtsText()->characterRect(offset); }
    int offsetAtPoint(const QPoint& point) const override { return qtsText()->offsetAtPoint(point); }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        qtsText()->scrollToSubstring(startIndex, endIndex);
    }

    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        const QString attributes = qtsText()->attributes(offset, startOffset, endOffset);
        if (attributes.isEmpty() && *startOffset == *endOffset) {
            runOfPlainText(offset, characterCount(), startOffset, endOffset);
        }
        return attributes;
    }

protected:
    // The text as Qt's interface gives it, with the lines a multi-line box shows.
    ReadText readText() const override
    {
        QTextDocument* document = nullptr;
        if (auto* plain = qobject_cast<QPlainTextEdit*>(m_object)) {
            document = plain->document();
        } else if (auto* rich = qobject_cast<QTextEdit*>(m_object)) {
            document = rich->document();
        }
        return { qtsText()->text(0, characterCount()), cursorPosition(),
            document ? shownLineStarts(document) : QList<int>() };
    }

private:
    QAccessibleTextInterface* qtsText() const { return m_qts->textInterface(); }
    QAccessibleEditableTextInterface* qtsEditing() const { return m_qts->editableTextInterface(); }
    QWidget* box() const { return qobject_cast<QWidget*>(m_object); }
    int inText(int offset) const { return std::clamp(offset, 0, characterCount()); }

    static QList<int> shownLineStarts(QTextDocument* document)
    {
        QList<int> starts;
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            // A paragraph is laid out in lines once it is shown; asking where it lies lays it out.
            document->documentLayout()->blockBoundingRect(block);
            starts << block.position();
            const QTextLayout* lines = block.layout();
            for (int line = 1; lines && line < lines->lineCount(); ++line) {
                starts << block.position() + lines->lineAt(line).textStart();
            }
        }
        return starts;
    }

    QAccessibleInterface* m_qts;
    QAccessible::Id m_qtsId;
    QPointer<QObject> m_object;
};

// A command of a menu: it says its text without the mark of its access key, and its shortcut or
// access key as its key, as Qt's own interface does; a command given a spoken name says that name,
// and the words its text shows after that name as its key. Pressed by a screen reader, it answers
// before it runs.
class MenuItem : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    explicit MenuItem(QAction* action)
        : m_action(action)
    {
    }

    bool isValid() const override { return m_action && menu(); }
    QObject* object() const override { return m_action; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(menu()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }
    void setText(QAccessible::Text, const QString&) override { }

    QString text(QAccessible::Text t) const override
    {
        const QVariant spoken = m_action->property(spokenNameProperty);
        const QString name = spoken.isValid() ? spoken.toString() : withoutAccessKeyMark(m_action->text());
        switch (t) {
        case QAccessible::Name:
            return name;
        case QAccessible::Accelerator:
            if (spoken.isValid()) {
                return m_action->text().startsWith(name) ? m_action->text().mid(name.size()).simplified() : QString();
            }
            return (m_action->shortcut().isEmpty() ? QKeySequence::mnemonic(m_action->text()) : m_action->shortcut())
                .toString();
        default:
            return QString();
        }
    }

    QRect rect() const override
    {
        QMenu* shown = menu();
        if (!shown) {
            return {};
        }
        const QRect place = shown->actionGeometry(m_action);
        return QRect(shown->mapToGlobal(place.topLeft()), place.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        QMenu* shown = menu();
        state.invisible = !shown || !shown->isVisible() || !m_action->isVisible();
        state.focused = shown && shown->activeAction() == m_action;
        state.disabled = !m_action->isEnabled();
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override { return { pressAction() }; }

    void doAction(const QString& action) override
    {
        if (action == pressAction() && m_action->isEnabled()) {
            runAfterThePress(menu(), [command = m_action] {
                if (command) {
                    command->trigger();
                }
            });
        }
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    // The menu that shows a command: none for a separator or for the title of a menu.
    static QMenu* menuOf(const QAction* action)
    {
        if (!action || action->isSeparator() || action->menu<QMenu*>()) {
            return nullptr;
        }
        for (QObject* shownOn : action->associatedObjects()) {
            if (auto* menu = qobject_cast<QMenu*>(shownOn)) {
                return menu;
            }
        }
        return nullptr;
    }

private:
    QMenu* menu() const { return menuOf(m_action); }

    QPointer<QAction> m_action;
};

QAccessibleInterface* programInterface(const QString& className, QObject* object)
{
    if (object == askingQtFor) {
        return nullptr;
    }
    if (className == QLatin1String("QLineEdit") || className == QLatin1String("QPlainTextEdit")
        || className == QLatin1String("QTextEdit") || className == QLatin1String("QTextBrowser")) {
        return ProgramText::forBox(object);
    }
    // A button is asked for under its own class first; a tool button keeps Qt's interface, which
    // knows its menu.
    if (auto* button = qobject_cast<QAbstractButton*>(object); button
        && className == QLatin1String(object->metaObject()->className()) && !qobject_cast<QToolButton*>(object)) {
        return new ProgramButton(button);
    }
    if (className == QLatin1String("QComboBox")) {
        if (auto* combo = qobject_cast<QComboBox*>(object)) {
            return new NamedComboBox(combo);
        }
    }
    if (className == QLatin1String("QAction")) {
        auto* action = qobject_cast<QAction*>(object);
        if (MenuItem::menuOf(action)) {
            return new MenuItem(action);
        }
    }
    return nullptr;
}

} // namespace

void installAccessibleInterfaces()
{
    // The factory installed last is asked first, before Qt's own.
    static const bool installed = [] {
        QAccessible::installFactory(programInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

void setSpokenName(QAction* action, const QString& name)
{
    installAccessibleInterfaces();
    action->setProperty(spokenNameProperty, name);
}
