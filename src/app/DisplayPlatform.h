#pragma once

#include <QByteArray>

#include <chrono>
#include <functional>
#include <optional>

// What the environment says about the window systems at hand.
struct DisplayEnvironment {
    QByteArray qtPlatform; // QT_QPA_PLATFORM: the user's own choice of Qt platform
    QByteArray x11Display; // DISPLAY: an X server, Xwayland on a Wayland desktop
    QByteArray waylandDisplay; // WAYLAND_DISPLAY: a Wayland compositor
};

// Whether the X server a DISPLAY names answers a client that opens a connection to it.
using XServerCheck = std::function<bool(const QByteArray& display)>;

// The Qt platform the program asks for, or an empty one to leave the choice to Qt. The windows are
// placed and sized by the program only where a window manager lets it, which X does and Wayland
// does not: where an X server is available the program runs through it, Wayland or not. An X
// server that takes the connection and never answers (a stopped or hung one) would keep Qt waiting
// for ever, showing nothing: it is asked first (`answers`), and where it is silent the program runs
// on Wayland, or, with no Wayland either, cannot start: no platform then (nullopt). A platform the
// user chose (QT_QPA_PLATFORM set and not empty) is left as it is; so is Wayland alone, and no
// display at all.
std::optional<QByteArray> chosenPlatform(const DisplayEnvironment& environment, const XServerCheck& answers);

// How long an X server has to answer before it is taken for silent: an X server on this machine
// answers within milliseconds.
constexpr std::chrono::milliseconds xServerWait { 1000 };

// Whether the X server `display` names (":0", ":1.0", "unix:0", "host:0") answers the opening of a
// connection within `wait`: any answer counts, a refusal for want of authorisation too, for it
// shows a server that answers. A server that cannot be reached does not answer. A name of a form
// this check does not know is taken to answer, and left to Qt. The connection it answered is handed
// to `connection` when one is given (-1 when there is none), else closed: an X server resets itself
// when its last client leaves and turns away a client that connects meanwhile, so the program keeps
// it open until it has a connection of its own.
bool xServerAnswers(const QByteArray& display, std::chrono::milliseconds wait = xServerWait, int* connection = nullptr);

// What the program says on its standard error when it cannot start for a silent X server.
QByteArray silentXServerMessage(const QByteArray& display);
