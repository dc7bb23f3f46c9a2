#pragma once

#include <QString>

class Clipboard {
public:
    virtual ~Clipboard() = default;
    // Clears the clipboard, puts the text on it and reads it back: false when it did not arrive.
    virtual bool setText(const QString& text) = 0;
};

// A clipboard for tests, which can be told to lose what it is given.
class FakeClipboard : public Clipboard {
public:
    bool setText(const QString& text) override
    {
        if (m_failing) {
            return false;
        }
        m_text = text;
        return true;
    }
    const QString& text() const { return m_text; }
    void setFailing(bool failing) { m_failing = failing; }

private:
    QString m_text;
    bool m_failing = false;
};
