#pragma once

#include "platform/WebBrowser.h"

#include <QList>
#include <QString>

// Records the pages asked for, for tests.
class RecordingWebBrowser : public WebBrowser {
public:
    void open(const QString& address) override { m_opened.append(address); }
    const QList<QString>& opened() const { return m_opened; }

private:
    QList<QString> m_opened;
};
