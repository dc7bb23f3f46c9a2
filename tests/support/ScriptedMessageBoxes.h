#pragma once

#include "platform/MessageBoxes.h"

#include <QList>

#include <functional>

// Answers message boxes from a script and keeps what was asked, for tests: as the program's service,
// which the windows show their boxes through, and as the boxes that logic is handed.
class ScriptedMessageBoxes : public MessageBoxes, public MessageBoxService {
public:
    struct Asked {
        QString text;
        MessageCode code;
        QString title;
        QWidget* over = nullptr; // the window the box was shown over; none where logic asked
    };

    // Shows a message some other way (a real box) and gives the answer, which the script's answer
    // is handed to.
    using Shower = std::function<MessageAnswer(const Asked& asked, MessageAnswer scripted)>;

    // Queues answers; when the queue is empty each box gets its default answer.
    void answer(MessageAnswer next) { m_answers.append(next); }
    void showWith(Shower shower) { m_shower = std::move(shower); }

    MessageAnswer show(const QString& text, MessageCode code, const QString& title) override
    {
        return take({ text, code, title });
    }

    MessageAnswer show(QWidget& over, const QString& text, MessageCode code, const QString& title) override
    {
        return take({ text, code, title, &over });
    }

    void beep() override { ++m_beeps; }

    const QList<Asked>& asked() const { return m_asked; }
    int beeps() const { return m_beeps; }
    void clear()
    {
        m_asked.clear();
        m_answers.clear();
        m_beeps = 0;
    }

private:
    MessageAnswer take(const Asked& asked)
    {
        m_asked.append(asked);
        const MessageAnswer scripted = m_answers.isEmpty() ? defaultAnswer(asked.code) : m_answers.takeFirst();
        return m_shower ? m_shower(m_asked.last(), scripted) : scripted;
    }

    QList<MessageAnswer> m_answers;
    Shower m_shower;
    QList<Asked> m_asked;
    int m_beeps = 0;
};
