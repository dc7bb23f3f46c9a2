#pragma once

#include <QString>

class Clipboard {
public:
    virtual ~Clipboard() = default;
    // Clears the clipboard, puts the text on it and reads it back: false when it did not arrive.
    virtual bool setText(const QString& text) = 0;
};
