#include "app/DisplayPlatform.h"

QByteArray chosenPlatform(const DisplayEnvironment& environment)
{
    if (!environment.qtPlatform.isEmpty() || environment.x11Display.isEmpty()) {
        return {};
    }
    // Qt tries the platforms of the list in turn.
    return environment.waylandDisplay.isEmpty() ? QByteArrayLiteral("xcb") : QByteArrayLiteral("xcb;wayland");
}
