#include "windowing/OpenedByKeys.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QListWidget>
#include <QPointer>

namespace {

enum class Press { None, Key, Pointer };

// Sees every event the application hands out, before it reaches its receiver, and keeps the kind of
// the press being answered; it takes none of them. The press is forgotten once the program goes back
// to its waiting events.
class PressWatch : public QObject {
public:
    using QObject::QObject;

    Press press() const { return m_press; }

    void answer(Press press)
    {
        m_press = press;
        if (!m_forgetting) {
            m_forgetting = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    m_forgetting = false;
                    m_press = Press::None;
                },
                Qt::QueuedConnection);
        }
    }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        // A key that is a shortcut (a menu's Ctrl+T) runs its command before any key event is handed
        // out: only the question whether the control with the focus takes it, and the shortcut, are.
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
            answer(Press::Key);
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::TouchBegin:
        case QEvent::TabletPress:
            answer(Press::Pointer);
            break;
        default:
            break;
        }
        return QObject::eventFilter(receiver, event);
    }

private:
    Press m_press = Press::None;
    bool m_forgetting = false;
};

// Tells a screen reader the list's current entry once the list has the focus. A list whose window
// is still opening takes the focus after its entry was chosen, and a screen reader hears the entry
// only when the focus comes to it after the list's own.
class EntryTeller : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn) {
            auto* list = static_cast<QListWidget*>(watched);
            list->removeEventFilter(this);
            deleteLater();
            QMetaObject::invokeMethod(
                list,
                [list] {
                    if (list->hasFocus() && list->currentRow() >= 0) {
                        QAccessibleEvent entry(list, QAccessible::Focus);
                        entry.setChild(list->currentRow());
                        QAccessible::updateAccessibility(&entry);
                    }
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }
};

QPointer<PressWatch>& watch()
{
    static QPointer<PressWatch> installed;
    return installed;
}

} // namespace

void followPresses()
{
    if (!watch() && qApp) {
        watch() = new PressWatch(qApp);
        qApp->installEventFilter(watch());
    }
}

bool openedByKeys()
{
    return watch() && watch()->press() == Press::Key;
}

void answeringScreenReaderPress()
{
    followPresses();
    if (watch()) {
        watch()->answer(Press::Key);
    }
}

void showCurrentEntry(QListWidget* list)
{
    if (!openedByKeys() || list->window()->focusWidget() != list || list->count() == 0 || list->currentRow() >= 0) {
        return;
    }
    list->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
    if (!list->hasFocus()) {
        list->installEventFilter(new EntryTeller(list));
    }
}
