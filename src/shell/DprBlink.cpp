/*
 * Advances the decree blink one tick, alternating pictures until six changes.
 */
#include "shell/DprBlink.h"

namespace dprBlink {

Step blink(int counter, bool outlinedShown)
{
    if (counter >= changes) {
        return { false, counter, true };
    }
    return { !outlinedShown, counter + 1, false };
}

} // namespace dprBlink
