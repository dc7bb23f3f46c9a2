#pragma once

// The banner strip of the start screen, which scrolls from right to left through its viewport,
// in twips relative to the viewport.
namespace banner {

inline constexpr int startLeft = 9060; // just right of the viewport: the strip enters from the right
inline constexpr int step = 30; // twips per tick
inline constexpr int wrapLeft = -6960; // only the strip's last 120 twips are still inside

struct Step {
    int left = startLeft;
    bool passEnded = false; // the strip went back to the start: the credit picture shows from now on
};

// One tick: the strip moves left by one step and goes back to the start once it has passed.
Step scroll(int left);

} // namespace banner
