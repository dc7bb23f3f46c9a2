#include "windowing/Announce.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QEvent>
#include <QPointer>
#include <QVariant>
#include <QWidget>

namespace {

// The objects that carry the words, found by these names: they have no class of their own to a
// screen reader's toolkit, only an accessible interface.
const QString statusLineName = QStringLiteral("vernuboStatusLine");
const QString wordsName = QStringLiteral("vernuboSpokenWords");
constexpr const char* wordsProperty = "vernuboWords";

// The window's line for news: a status bar to a screen reader, which says a notification shown in
// a status bar without calling it one. It is no child of the window to a screen reader, so that
// nothing of it is read when the window is read or walked by Tab.
class StatusLine : public QAccessibleObject {
public:
    explicit StatusLine(QObject* line)
        : QAccessibleObject(line)
    {
    }

    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(object()->parent()); }
    QAccessibleInterface* child(int index) const override
    {
        const QObjectList shown = object()->children();
        return index >= 0 && index < shown.size() ? QAccessible::queryAccessibleInterface(shown.at(index)) : nullptr;
    }
    int childCount() const override { return int(object()->children().size()); }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return int(object()->children().indexOf(child->object()));
    }
    QString text(QAccessible::Text) const override { return QString(); }
    QAccessible::Role role() const override { return QAccessible::StatusBar; }
    QAccessible::State state() const override { return {}; }
};

// The words of one command, shown in the window's line for news.
class SpokenWords : public QAccessibleObject {
public:
    explicit SpokenWords(QObject* words)
        : QAccessibleObject(words)
    {
    }

    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(object()->parent()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? object()->property(wordsProperty).toString() : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }
};

QAccessibleInterface* newsInterface(const QString& className, QObject* object)
{
    if (className != QLatin1String("QObject") || !object) {
        return nullptr;
    }
    if (object->objectName() == statusLineName) {
        return new StatusLine(object);
    }
    if (object->objectName() == wordsName) {
        return new SpokenWords(object);
    }
    return nullptr;
}

QObject* statusLineOf(QWidget* window)
{
    if (QObject* line = window->findChild<QObject*>(statusLineName, Qt::FindDirectChildrenOnly)) {
        return line;
    }
    auto* line = new QObject(window);
    line->setObjectName(statusLineName);
    return line;
}

void tell(QWidget* window, const QString& words)
{
    static const bool installed = [] {
        QAccessible::installFactory(newsInterface);
        return true;
    }();
    Q_UNUSED(installed);

    QObject* line = statusLineOf(window);
    // The words before stay a while, for a screen reader still reading them, and then go: each
    // command's words are an object of their own, whose name never changes once told.
    for (QObject* before : line->children()) {
        before->deleteLater();
    }
    auto* shown = new QObject(line);
    shown->setObjectName(wordsName);
    shown->setProperty(wordsProperty, words);
    QAccessibleEvent event(shown, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&event);
}

// Words for a window that is not the active one: told once it is, after its focus has been told.
class WaitingWords : public QObject {
public:
    explicit WaitingWords(QWidget* window)
        : QObject(window)
        , m_window(window)
    {
        setObjectName(name());
        window->installEventFilter(this);
    }

    // Found among the window's children by this name: the class has no meta-object of its own.
    static QString name() { return QStringLiteral("vernuboWaitingWords"); }

    void setWords(const QString& words) { m_words = words; }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window && event->type() == QEvent::WindowActivate) {
            m_window->removeEventFilter(this);
            QMetaObject::invokeMethod(
                m_window, [window = m_window, words = m_words] { tell(window, words); }, Qt::QueuedConnection);
            // Words for a later command wait for the next activation.
            setObjectName(QString());
            setParent(nullptr);
            deleteLater();
        }
        return false;
    }

private:
    QWidget* m_window;
    QString m_words;
};

} // namespace

void announce(QWidget* where, const QString& words)
{
    if (!where || words.trimmed().isEmpty()) {
        return;
    }
    QWidget* window = where->window();
    if (window->isActiveWindow()) {
        tell(window, words);
        return;
    }
    auto* waiting
        = static_cast<WaitingWords*>(window->findChild<QObject*>(WaitingWords::name(), Qt::FindDirectChildrenOnly));
    if (!waiting) {
        waiting = new WaitingWords(window);
    }
    waiting->setWords(words);
}

void announceImport(QWidget* where, const QString& surname, const QString& name)
{
    const QString person = (surname.trimmed() + u' ' + name.trimmed()).trimmed();
    if (!person.isEmpty()) {
        announce(where, QStringLiteral("Dati importati: ") + person);
    }
}
