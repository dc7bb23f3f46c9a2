#include "windowing/KeyRules.h"

#include "platform/Windows1252.h"
#include "windowing/PasteGuard.h"

#include <QComboBox>
#include <QLineEdit>
#include <QList>
#include <QPlainTextEdit>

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
        const int result = answer(code, RuleUse::Entering);
        if (result == code) {
            return false;
        }
        // The character typed in place of the key's own is judged by the box's limit as the key's
        // own would have been.
        if (typesAnother(result)) {
            const QString typed = characterOf(result);
            if (keyMayType(static_cast<QWidget*>(watched), typed)) {
                insertText(watched, typed);
            }
        }
        return true;
    }

    // What the rule answers for a key of that code: what the answer does besides is done only
    // Entering.
    int answer(int code, RuleUse use) const
    {
        const KeyAnswer answered = m_rule(code);
        if (use == RuleUse::Entering && answered.does) {
            answered.does();
        }
        return answered.code;
    }

    // Whether an answer other than the key's own code types that character: it does where it is one.
    static bool typesAnother(int result) { return result >= 32; }

private:
    KeyRule m_rule;
};

} // namespace

void onKeyPress(QWidget* input, KeyRule rule)
{
    QObject* target = keyTarget(input);
    target->installEventFilter(new KeyRuleFilter(target, std::move(rule)));
}

bool typedByKeyRules(QWidget* input, const QString& text, RuleUse use)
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
            const int result = rule->answer(code, use);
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
