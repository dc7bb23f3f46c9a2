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

// The help file the program opens: beside the executable, as in the build tree, else in the data
// folder of an installed program (share/vernubo beside bin/), reached from the executable's own
// folder so that every installation prefix works. When neither is there, the installed place, which
// the help window names in its message.
QString findHelpFile(const QString& programFolder);
