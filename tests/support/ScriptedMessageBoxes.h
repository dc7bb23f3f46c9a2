#pragma once

#include "platform/MessageBoxes.h"

#include <QList>

// Answers message boxes from a script and keeps what was asked, for tests.
class ScriptedMessageBoxes : public MessageBoxes {
public:
    struct Asked {
        QString text;
        MessageCode code;
        QString title;
    };

    // Queues answers; when the queue is empty each box gets its default answer.
    void answer(MessageAnswer next) { m_answers.append(next); }

    MessageAnswer show(const QString& text, MessageCode code, const QString& title) override
    {
        m_asked.append({ text, code, title });
        if (m_answers.isEmpty()) {
            return defaultAnswer(code);
        }
        return m_answers.takeFirst();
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
    QList<MessageAnswer> m_answers;
    QList<Asked> m_asked;
    int m_beeps = 0;
};
