/*
 * Finds the pair on show from the pictures' visibility alone, and the index a step leads to, with
 * the last pair wrapping to 0.
 */
#include "euro/Slideshow.h"

std::optional<int> pairOnShow(std::span<const SlidePair> pairs)
{
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        if (pairs[i].banknote && pairs[i].coin) {
            return static_cast<int>(i);
        }
    }
    return std::nullopt;
}

std::optional<int> pairAfterStep(std::span<const SlidePair> pairs)
{
    const std::optional<int> current = pairOnShow(pairs);
    if (!current) {
        return std::nullopt;
    }
    return (*current + 1) % static_cast<int>(pairs.size());
}
