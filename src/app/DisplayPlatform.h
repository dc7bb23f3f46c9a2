#pragma once

#include <QByteArray>

// What the environment says about the window systems at hand.
struct DisplayEnvironment {
    QByteArray qtPlatform; // QT_QPA_PLATFORM: the user's own choice of Qt platform
    QByteArray x11Display; // DISPLAY: an X server, Xwayland on a Wayland desktop
    QByteArray waylandDisplay; // WAYLAND_DISPLAY: a Wayland compositor
};

// The Qt platform the program asks for, or an empty one to leave the choice to Qt. The windows are
// placed and sized by the program only where a window manager lets it, which X does and Wayland
// does not: where an X server is available the program runs through it, Wayland or not, with
// Wayland as the fallback when the X server does not answer. A platform the user chose
// (QT_QPA_PLATFORM set and not empty) is left as it is; so is Wayland alone, and no display at all.
QByteArray chosenPlatform(const DisplayEnvironment& environment);
