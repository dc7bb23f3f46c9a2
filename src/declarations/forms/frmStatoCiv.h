#pragma once

#include "declarations/template/DeclarationWindow.h"

// The civil-status window: its choice list offers the five civil-status phrases in the wording of
// the sex last chosen, neutral until one is chosen.
class frmStatoCivWindow : public DeclarationWindow {
public:
    using DeclarationWindow::DeclarationWindow;

protected:
    void optionChosen(const OptionGroup& group, bool masculine) override;
};
