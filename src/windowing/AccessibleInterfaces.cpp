#include "windowing/AccessibleInterfaces.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QAction>
#include <QComboBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QVariant>

#include <algorithm>

namespace {

constexpr const char* spokenNameProperty = "vernuboSpokenName";

// A screen reader waits for the answer to a press before it says anything more. A command that
// opens a box and waits for the user inside the press would keep it silent until the box is closed,
// so the press is answered first and the command runs as the next event, as a button pressed this
// way does.
template <typename Command> void runAfterThePress(QObject* context, Command command)
{
    QMetaObject::invokeMethod(context, std::move(command), Qt::QueuedConnection);
}

// A choice list: its name from its caption, its value the text it shows, its list and its text box
// as children, and the command that opens the list, as Qt's own interface has them. A screen reader
// reads the value of a list whose text box is its child from that box, and that of a list without
// one from its text: a list that cannot be typed into shows the chosen item as its text.
class NamedComboBox : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit NamedComboBox(QComboBox* combo)
        : QAccessibleWidget(combo, QAccessible::ComboBox)
    {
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

    // The chosen item, as text that cannot be edited.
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
    int selectionCount() const override { return 0; }
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    void addSelection(int, int) override { }
    void removeSelection(int) override { }
    void setSelection(int, int, int) override { }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override { }
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return QString();
    }

private:
    QComboBox* combo() const { return static_cast<QComboBox*>(widget()); }

    // What an editable list's text box holds, or the item chosen in one that is not.
    QString value() const { return combo()->currentText(); }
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
            runAfterThePress(m_action.data(), [command = m_action.data()] { command->trigger(); });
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

    // "&Nuovo" is said "Nuovo"; "&&" stands for "&".
    static QString withoutAccessKeyMark(const QString& text)
    {
        QString said = text;
        for (qsizetype mark = said.indexOf(u'&'); mark != -1; mark = said.indexOf(u'&', mark + 1)) {
            said.remove(mark, 1);
        }
        return said;
    }

    QPointer<QAction> m_action;
};

QAccessibleInterface* programInterface(const QString& className, QObject* object)
{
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
