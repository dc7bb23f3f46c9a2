#pragma once

#include <QList>
#include <QString>

class WebBrowser {
public:
    virtual ~WebBrowser() = default;
    // Opens a page in the system's browser; a failure is not reported.
    virtual void open(const QString& address) = 0;
};

class RecordingWebBrowser : public WebBrowser {
public:
    void open(const QString& address) override { m_opened.append(address); }
    const QList<QString>& opened() const { return m_opened; }

private:
    QList<QString> m_opened;
};
