#pragma once

#include <QByteArray>
#include <QByteArrayList>

#include <chrono>
#include <functional>

// What the environment and the command line say about the window systems at hand.
struct DisplayEnvironment {
    // The user's own choice of Qt platform: the command line's, else QT_QPA_PLATFORM (userPlatform).
    QByteArray qtPlatform;
    QByteArray x11Display; // DISPLAY: an X server, Xwayland on a Wayland desktop
    // WAYLAND_DISPLAY: a Wayland compositor's socket, by its name in runtimeFolder or by its path;
    // empty, the one a Wayland client looks for, "wayland-0".
    QByteArray waylandDisplay;
    QByteArray runtimeFolder; // XDG_RUNTIME_DIR, where a compositor puts its socket
    bool waylandHandedOver = false; // WAYLAND_SOCKET: a connection the compositor that started us made
};

// What an X server did when a client opened a connection to it.
enum class XServerState {
    Answers,
    Silent, // it took the connection and said nothing (a stopped or hung server)
    Absent, // nothing takes connections there: there is no such display
};

// What the X server a DISPLAY names does when a client opens a connection to it.
using XServerCheck = std::function<XServerState(const QByteArray& display)>;
// Whether a Wayland compositor listens on the socket at this path.
using WaylandCheck = std::function<bool(const QByteArray& socket)>;

// How the program starts: the Qt platform it asks for, or why it cannot start.
struct PlatformChoice {
    QByteArray platform; // empty: the choice is left to Qt (the user's own, or nothing to choose)
    // The X server was asked and given up: nothing in the program may reach it again, so DISPLAY
    // goes from its environment before Qt starts.
    bool xGivenUp = false;
    // Not empty when the program cannot start: what it says on its standard error before it ends
    // with status 1.
    QByteArray failure;
};

// The Qt platform the program asks for. The windows are placed and sized by the program only where
// a window manager lets it, which X does and Wayland does not: where an X server answers the
// program runs through it, Wayland or not. An X server that takes the connection and never answers
// (a stopped or hung one) would keep Qt waiting for ever, showing nothing, and so would the session
// bus, which is started through the X server where none is set: the X server is asked first
// (`xServer`), and where it is silent or absent the program gives it up and runs on Wayland, or, with
// no Wayland either, cannot start and says which. Wayland counts where a compositor listens on the
// socket a Wayland client would connect to (`wayland`). A platform the user chose is left as it is;
// where it is not X, an X server that is silent or absent is still given up.
PlatformChoice chosenPlatform(
    const DisplayEnvironment& environment, const XServerCheck& xServer, const WaylandCheck& wayland);

// The Qt platform the user chose, as Qt reads it: the last "-platform name" (or "--platform name")
// of the command line `arguments` (the program's name first), else `environmentChoice`
// (QT_QPA_PLATFORM). Empty when the user chose none.
QByteArray userPlatform(const QByteArray& environmentChoice, const QByteArrayList& arguments);

// The socket a Wayland client connects to in `environment`, as a path; empty where it can find none
// (a name with no runtime folder).
QByteArray waylandSocket(const DisplayEnvironment& environment);

// Whether something listens on the Unix socket at `path`: a file that is no socket, or a socket left
// behind by a compositor that is gone, is no Wayland.
bool waylandListens(const QByteArray& path);

// How long an X server has to answer before it is taken for silent: an X server on this machine
// answers within milliseconds.
constexpr std::chrono::milliseconds xServerWait { 1000 };

// What the X server `display` names (":0", ":1.0", "unix:0", "host:0") does when a client opens a
// connection within `wait`: any answer counts, a refusal for want of authorisation too, for it shows
// a server that answers. A display where nothing takes the connection is absent; one that takes it
// and says nothing by the deadline is silent. A name of a form this check does not know is taken to
// answer, and left to Qt. The connection it answered is handed to `connection` when one is given (-1
// when there is none), else closed: an X server resets itself when its last client leaves and turns
// away a client that connects meanwhile, so the program keeps it open until it has a connection of
// its own.
XServerState xServerState(
    const QByteArray& display, std::chrono::milliseconds wait = xServerWait, int* connection = nullptr);

// What the program says on its standard error when it cannot start: an X server that does not
// answer, a display that does not exist, each with no Wayland beside it, and no window system at all.
QByteArray silentXServerMessage(const QByteArray& display);
QByteArray absentDisplayMessage(const QByteArray& display);
QByteArray noWindowSystemMessage();
