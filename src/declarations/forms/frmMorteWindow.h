#pragma once

#include "declarations/template/DeclarationWindow.h"

// The bereavement declaration's window. Choosing the deceased's sex also refills the list of
// relatives with the words of that sex and turns the relative already named into its word for that
// sex ("madre" becomes "padre"); a text that is none of the list's words is emptied.
class frmMorteWindow : public DeclarationWindow {
    Q_OBJECT

public:
    using DeclarationWindow::DeclarationWindow;

protected:
    void optionChosen(const OptionGroup& group, bool masculine) override;
};
