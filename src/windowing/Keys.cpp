#include "windowing/Keys.h"

#include "windowing/KeyRules.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QShortcut>
#include <QTimer>

namespace {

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

} // namespace

void forwardKeysToText(QComboBox* box)
{
    if (box->isEditable() && box->lineEdit()) {
        new KeysToText(box);
    }
}

void enterMovesOn(QWidget* input)
{
    onKeyPress(input, [input](int code) -> KeyAnswer {
        if (code != 13) {
            return code;
        }
        return { code, [input] {
                    QTimer::singleShot(0, input, [input] {
                        if (QWidget* window = input->window()) {
                            // The window moves the focus as Tab would.
                            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
                            QCoreApplication::sendEvent(window->focusWidget() ? window->focusWidget() : window, &tab);
                        }
                    });
                } };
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
    onKeyPress(input, [](int code) -> KeyAnswer {
        if (code >= 'a' && code <= 'z') {
            return code - 32;
        }
        return code;
    });
}
