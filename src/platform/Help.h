#pragma once

#include <QString>

// F1 and the help buttons open the program's help at a window's topic number (1000 to 1018).
class Help {
public:
    virtual ~Help() = default;
    virtual void showTopic(int topic) = 0;
};

// The help file beside the executable, with exactly one separator before its name.
QString helpFilePath(const QString& programFolder);
