/*
 * Moves the banner strip one step left, wrapping it back to its start.
 */
#include "shell/BannerScroll.h"

namespace banner {

Step scroll(int left)
{
    const int moved = left - step;
    if (moved <= wrapLeft) {
        return { startLeft, true };
    }
    return { moved, false };
}

} // namespace banner
