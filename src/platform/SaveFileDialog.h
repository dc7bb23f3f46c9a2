#pragma once

#include <QString>

// The system's dialog that asks where to save a file.
class SaveFileDialog {
public:
    virtual ~SaveFileDialog() = default;
    // Shows the dialog at the suggested path (a folder and a file name) with a filter such as
    // "Documenti PDF (*.pdf)", and waits: the path the user chose, empty when the dialog was
    // cancelled. An existing file is replaced only once the user has confirmed it.
    virtual QString askPath(const QString& title, const QString& suggested, const QString& filter) = 0;
};
