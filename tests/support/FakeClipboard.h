#pragma once

#include "platform/Clipboard.h"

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
