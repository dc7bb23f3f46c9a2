#pragma once

// The blink of the main window's decree reference, which alternates between its normal and its
// outlined picture six times after the window is created and then stays on the normal picture.
namespace dprBlink {

inline constexpr int changes = 6;

struct Step {
    bool outlinedShown = false;
    int counter = 0;
    bool stop = false; // the blink is over: the normal picture stays and the timer stops
};

Step blink(int counter, bool outlinedShown);

} // namespace dprBlink
