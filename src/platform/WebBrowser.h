#pragma once

#include <QString>

class WebBrowser {
public:
    virtual ~WebBrowser() = default;
    // Opens a page in the system's browser; a failure is not reported.
    virtual void open(const QString& address) = 0;
};
