#include "windowing/Keys.h"

#include "platform/Windows1252.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QList>
#include <QPlainTextEdit>
#include <QPointer>
#include <QShortcut>
#include <QTimer>
#include <QWindow>

#if __has_include(<xcb/xcb.h>)
#include <xcb/xcb.h>
#endif

int keyCodeOf(const QKeyEvent& event)
{
    const int key = event.key();
    if (event.modifiers() & Qt::ControlModifier) {
        if (key >= Qt::Key_A && key <= Qt::Key_Z) {
            return key - Qt::Key_A + 1;
        }
    }
    switch (key) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Tab:
        return 0;
    default:
        break;
    }
    const QString text = event.text();
    // Control characters make no character to type: Delete comes with DEL (127) as its text.
    if (text.isEmpty() || text.at(0).unicode() < 32 || text.at(0).unicode() == 127) {
        return 0;
    }
    return characterCode(text.at(0));
}

int characterCode(QChar c)
{
    if (c.unicode() < 128) {
        return c.unicode();
    }
    char byte = 0;
    if (!windows1252::encode(QString(c), &byte)) {
        return 256 + c.unicode();
    }
    return static_cast<unsigned char>(byte);
}

namespace {

QString characterOf(int code)
{
    if (code >= 256) {
        return QString(QChar(char16_t(code - 256)));
    }
    const char byte = char(code);
    return windows1252::decode(&byte, 1);
}

void insertText(QObject* input, const QString& text)
{
    if (auto* edit = qobject_cast<QLineEdit*>(input)) {
        edit->insert(text);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(input)) {
        plain->insertPlainText(text);
    }
}

QObject* keyTarget(QWidget* input)
{
    if (auto* combo = qobject_cast<QComboBox*>(input)) {
        if (combo->lineEdit()) {
            return combo->lineEdit();
        }
    }
    return input;
}

class KeyRuleFilter : public QObject {
public:
    KeyRuleFilter(QObject* target, KeyRule rule)
        : QObject(target)
        , m_rule(std::move(rule))
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        const int code = keyCodeOf(*key);
        if (code == 0) {
            return false;
        }
        // The keys that paste are judged on the text they paste, by the box's paste checks, as
        // Shift+Insert is: X sends Ctrl+V with its control character 22, which a rule refusing
        // what is no digit or letter would refuse before the paste was looked at.
        if (key->matches(QKeySequence::Paste)) {
            return false;
        }
        const int result = m_rule(code);
        if (result == code) {
            return false;
        }
        if (typesAnother(result)) {
            insertText(watched, characterOf(result));
        }
        return true;
    }

    // What the rule answers for a key of that code.
    int judge(int code) const { return m_rule(code); }

    // Whether an answer other than the key's own code types that character: it does where it is one.
    static bool typesAnother(int result) { return result >= 32; }

private:
    KeyRule m_rule;
};

// An editable list keeps the focus itself and hands its keys to its text with a direct call, which
// passes by the key rules installed on the text: the keys that make a character, and the releases
// of letter keys (type-ahead), are sent to the text as events instead.
class KeysToText : public QObject {
public:
    explicit KeysToText(QComboBox* box)
        : QObject(box)
        , m_text(box->lineEdit())
    {
        box->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) {
            return false;
        }
        if (m_forwarding) {
            // A key the text left alone climbs back to the list, which would hand it to the text a
            // second time (Enter would be handled twice): it goes on to the list's parents only.
            event->ignore();
            return true;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool forward = event->type() == QEvent::KeyPress ? keyCodeOf(*key) != 0
                                                               : key->key() >= Qt::Key_A && key->key() <= Qt::Key_Z;
        if (!forward || !m_text) {
            return false;
        }
        m_forwarding = true;
        QCoreApplication::sendEvent(m_text, event);
        m_forwarding = false;
        // The key has been through the text and, if it left it alone, the list's parents: done.
        event->accept();
        return true;
    }

private:
    QPointer<QLineEdit> m_text;
    bool m_forwarding = false;
};

class EnterFilter : public QObject {
public:
    EnterFilter(QObject* target, std::function<void()> open)
        : QObject(target)
        , m_open(std::move(open))
    {
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (!enter || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
            return false;
        }
        // Left to climb, the Enter would reach the window too.
        event->accept();
        if (!key->isAutoRepeat()) {
            m_open();
        }
        return true;
    }

private:
    std::function<void()> m_open;
};

// Follows every key from its press to its release at the first place its events reach, the window.
// A press is new, or a repeat of a key held down. X sends each repeat as a release and a press of
// one time, which Qt marks as a repeat only when it already has the press as it reads the release,
// and Qt drops the keys sent to a window that a modal window blocks, the releases of such pairs among
// them. So X's own events are read as well, every one of them, before Qt takes them up: a press that
// comes with the time of its key's release (unless that release came in the very millisecond of the
// press before it, as keys typed by a program may) repeats it, any other starts a new press. A
// press that Qt hands on is a repeat when Qt marked it so, or when X has started no new press of the
// key since the one before. A new press goes down in the window that takes it; the key's repeats and
// its release go on in that window only, the repeats marked as such.
class HeldKeys : public QObject, public QAbstractNativeEventFilter {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if ((event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) || !watched->isWindowType()) {
            return false;
        }
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == 0 || key->key() == Qt::Key_unknown) {
            return false;
        }
        QWindow* window = receiverOf(static_cast<QWindow*>(watched));
        Hold& hold = m_holds[key->key()];
        if (key->type() == QEvent::KeyRelease) {
            return !hold.window || hold.window != window;
        }
        const quint64 pressing = m_sent.value(key->nativeScanCode()).pressings;
        const bool repeat = key->isAutoRepeat() || (pressing != 0 && pressing == hold.pressing);
        hold.pressing = pressing;
        if (!repeat) {
            hold.window = window;
            return false;
        }
        if (!hold.window || hold.window != window) {
            return true;
        }
        if (key->isAutoRepeat()) {
            return false;
        }
        QKeyEvent marked(key->type(), key->key(), key->modifiers(), key->nativeScanCode(), key->nativeVirtualKey(),
            key->nativeModifiers(), key->text(), true, key->count(), key->device());
        marked.setTimestamp(key->timestamp());
        QCoreApplication::sendEvent(watched, &marked);
        key->setAccepted(marked.isAccepted());
        return true;
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
#if __has_include(<xcb/xcb.h>)
        if (eventType != "xcb_generic_event_t") {
            return false;
        }
        const int type = static_cast<const xcb_generic_event_t*>(message)->response_type & ~0x80;
        if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE) {
            return false;
        }
        // A release has the press's layout.
        const auto* key = static_cast<const xcb_key_press_event_t*>(message);
        Sent& sent = m_sent[key->detail];
        if (type == XCB_KEY_RELEASE) {
            sent.releasedAt = key->time;
            sent.released = true;
            sent.releaseMayRepeat = key->time != sent.pressedAt;
            return false;
        }
        if (!(sent.released && sent.releaseMayRepeat && sent.releasedAt == key->time)) {
            ++sent.pressings;
        }
        sent.pressedAt = key->time;
        sent.released = false;
#else
        Q_UNUSED(eventType);
        Q_UNUSED(message);
#endif
        return false;
    }

private:
    struct Hold {
        QPointer<QWindow> window; // where its last new press went down
        quint64 pressing = 0; // X's count of new presses of the key at its last press
    };

    // A key as X sent it, by its key code.
    struct Sent {
        quint64 pressings = 0; // the new presses, repeats apart
        quint32 pressedAt = 0;
        quint32 releasedAt = 0;
        bool released = true;
        bool releaseMayRepeat = false;
    };

    // The window whose widgets get the key: an open popup (a list's or a menu's) takes every key.
    static QWindow* receiverOf(QWindow* window)
    {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            return popup->windowHandle();
        }
        return window;
    }

    QHash<int, Hold> m_holds;
    QHash<quint32, Sent> m_sent;
};

} // namespace

void keepHeldKeysWhereTheyWentDown(QApplication& application)
{
    auto* held = new HeldKeys(&application);
    application.installEventFilter(held);
    application.installNativeEventFilter(held);
}

void forwardKeysToText(QComboBox* box)
{
    if (box->isEditable() && box->lineEdit()) {
        new KeysToText(box);
    }
}

void onKeyPress(QWidget* input, KeyRule rule)
{
    QObject* target = keyTarget(input);
    target->installEventFilter(new KeyRuleFilter(target, std::move(rule)));
}

bool typedByKeyRules(QWidget* input, const QString& text)
{
    // The rule installed last sees a key first, and a key it drops, or types as another character,
    // goes no further.
    QList<const KeyRuleFilter*> found;
    for (const QObject* child : keyTarget(input)->children()) {
        if (const auto* rule = dynamic_cast<const KeyRuleFilter*>(child)) {
            found.prepend(rule);
        }
    }
    // A box without key rules (a declaration's body) has nothing to judge: a long paste is not walked.
    // The list is walked as const, so that no walk asks it for data of its own to change (an empty
    // list asks anew every time, at every character).
    const QList<const KeyRuleFilter*>& rules = found;
    if (rules.isEmpty()) {
        return true;
    }
    for (const QChar c : text) {
        const int code = characterCode(c);
        for (const KeyRuleFilter* rule : rules) {
            const int result = rule->judge(code);
            if (result == code) {
                continue;
            }
            if (!KeyRuleFilter::typesAnother(result)) {
                return false;
            }
            break;
        }
    }
    return true;
}

void enterMovesOn(QWidget* input)
{
    onKeyPress(input, [input](int code) {
        if (code == 13) {
            QTimer::singleShot(0, input, [input] {
                if (QWidget* window = input->window()) {
                    // The window moves the focus as Tab would.
                    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
                    QCoreApplication::sendEvent(window->focusWidget() ? window->focusWidget() : window, &tab);
                }
            });
        }
        return code;
    });
}

void enterOpens(QWidget* control, std::function<void()> open)
{
    control->installEventFilter(new EnterFilter(control, std::move(open)));
}

void escapeCloses(QWidget* window)
{
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    escape->setContext(Qt::WindowShortcut);
    QObject::connect(escape, &QShortcut::activated, window, &QWidget::close);
}

void capitalsOnly(QWidget* input)
{
    onKeyPress(input, [](int code) {
        if (code >= 'a' && code <= 'z') {
            return code - 32;
        }
        return code;
    });
}
