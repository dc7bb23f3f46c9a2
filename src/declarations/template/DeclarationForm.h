#pragma once

#include "declarations/template/DeclarationDescription.h"

#include <functional>

class DeclarationWindow;
class Windows;

// One declaration of the catalogue: its description and how its window is built. Most windows are
// the template's own window on their description; a window that really differs names its subclass.
struct DeclarationForm {
    using WindowFactory = std::function<DeclarationWindow*(Windows&, DeclarationDescription)>;

    std::function<DeclarationDescription()> describe;
    WindowFactory window = {}; // empty: a plain DeclarationWindow

    // The factory of a subclass W, constructed as W(windows, description).
    template <typename W> static WindowFactory subclass()
    {
        return [](Windows& windows, DeclarationDescription description) -> DeclarationWindow* {
            return new W(windows, std::move(description));
        };
    }

    // Builds the window on a fresh description.
    DeclarationWindow* build(Windows& windows) const;
};
