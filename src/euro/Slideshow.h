#pragma once

#include <optional>
#include <span>

// What the slideshow of the euro information window sees of one banknote-and-coin pair.
struct SlidePair {
    bool banknote = false;
    bool coin = false;
};

// The slideshow keeps no counter: the pair on show is the first whose two pictures are both
// visible. A step shows the pair after it (the last is followed by the first); with no complete
// pair a step has nothing to go on and changes nothing.
std::optional<int> pairOnShow(std::span<const SlidePair> pairs);
std::optional<int> pairAfterStep(std::span<const SlidePair> pairs);
