#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QList>

#include <chrono>
#include <functional>
#include <optional>

// What the environment and the command line say about the window systems at hand.
struct DisplayEnvironment {
    // The user's own choice of Qt platform: the command line's, else QT_QPA_PLATFORM (userPlatform).
    QByteArray qtPlatform;
    // The X display Qt would open: the command line's -display, else DISPLAY (commandLineDisplay); an X
    // server, Xwayland on a Wayland desktop.
    QByteArray x11Display;
    // WAYLAND_DISPLAY: a Wayland compositor's socket, by its name in runtimeFolder or by its path;
    // empty, the one a Wayland client looks for, "wayland-0".
    QByteArray waylandDisplay;
    QByteArray runtimeFolder; // XDG_RUNTIME_DIR, where a compositor puts its socket
    bool waylandHandedOver = false; // WAYLAND_SOCKET: a connection the compositor that started us made
    // Whether the session bus is found without the display (sessionBusWithoutDisplay).
    bool sessionBus = false;
};

// What an X server did when a client opened a connection to it.
enum class XServerState {
    Answers,
    Silent, // it took the connection and said nothing (a stopped or hung server)
    // There is no such display: nothing takes connections there, its name is none an X client can
    // open, or its server has no screen of that number.
    Absent,
    Unauthorised, // it refused the connection for want of authorisation
    Refuses, // it refused the connection for another reason (its limit of clients)
};

// Whether a Wayland compositor can be reached at a socket.
enum class WaylandState {
    Listens,
    Absent, // nothing listens there: no socket, or one left behind by a compositor that is gone
    Forbidden, // the folder of the socket, or the socket, is closed to this user
};

// What the X server a display names does when a client opens a connection to it.
using XServerCheck = std::function<XServerState(const QByteArray& display)>;
// Whether a Wayland compositor listens on the socket at this path.
using WaylandCheck = std::function<WaylandState(const QByteArray& socket)>;

// How the program starts: the Qt platform it asks for, or why it cannot start.
struct PlatformChoice {
    // The Qt platform Qt is made to take, whatever the command line and QT_QPA_PLATFORM say (qtArguments);
    // empty: the choice is left to Qt (the user's own, or nothing to choose).
    QByteArray platform;
    // Nothing in the program may reach the X server (it was given up, or it is none of the user's
    // choice and would start the session bus): DISPLAY goes from its environment and -display from
    // Qt's command line before Qt starts.
    bool xGivenUp = false;
    // Not empty when the program cannot start: what it says on its standard error before it ends
    // with status 1.
    QByteArray failure;
};

// The Qt platform the program asks for. The windows are placed and sized by the program only where
// a window manager lets it, which X does and Wayland does not: where an X server answers the
// program runs through it, Wayland or not. An X server that takes the connection and never answers
// (a stopped or hung one) would keep Qt waiting for ever, showing nothing, and so would the session
// bus, which is started through the X server where none is found without it; one that refuses the
// program, or a display no X server can serve, ends Qt at once: the X server is asked first
// (`xServer`), and where it does not answer the program gives it up and runs on Wayland, or, with no
// Wayland either, cannot start and says why. Wayland counts where a compositor listens on the socket a
// Wayland client would connect to (`wayland`).
//
// A list of platforms the user chose is Qt's to try in turn, but no start may hang or end in Qt's
// abort: only where every platform of the list is X is the choice left to Qt as it is. A list that
// names X beside other platforms has X asked, and where it does not answer, Qt takes the rest of
// the list; a list that does not name X leaves the X server unasked, and gives it up where the
// session bus would be started through it. Where what Qt is left to try is Wayland alone and no
// compositor can be reached, the program says so and does not start.
PlatformChoice chosenPlatform(
    const DisplayEnvironment& environment, const XServerCheck& xServer, const WaylandCheck& wayland);

// The Qt platform the user chose, as Qt reads it: the last "-platform name" (or "--platform name")
// of the command line `arguments` (the program's name first), else `environmentChoice`
// (QT_QPA_PLATFORM). Empty when the user chose none.
QByteArray userPlatform(const QByteArray& environmentChoice, const QByteArrayList& arguments);

// The X display the command line `arguments` names, as Qt's X platform reads it: the value of the last
// "-display" (or "--display") that has an argument after it, among the arguments Qt's own platform
// options leave. Empty when it names none.
QByteArray commandLineDisplay(const QByteArray& environmentChoice, const QByteArrayList& arguments);

// The command line Qt gets: the program's `arguments` with the platform `choice` asks for in place of
// the user's, and without the X platform's -display where X was given up.
QByteArrayList qtArguments(
    const QByteArray& environmentChoice, const QByteArrayList& arguments, const PlatformChoice& choice);

// The socket a Wayland client connects to in `environment`, as a path; empty where it can find none
// (a name with no runtime folder).
QByteArray waylandSocket(const DisplayEnvironment& environment);

// Whether a compositor can be reached on the Unix socket at `path`: a file that is no socket, or a
// socket left behind by a compositor that is gone, is no Wayland.
WaylandState waylandState(const QByteArray& path);

// Whether the session bus's library finds the session bus without starting one through the X display:
// by the address `busAddress` (DBUS_SESSION_BUS_ADDRESS), or by the user's own bus socket "bus" in
// `runtimeFolder` (XDG_RUNTIME_DIR).
bool sessionBusWithoutDisplay(const QByteArray& busAddress, const QByteArray& runtimeFolder);

// The Xauthority file an X client reads its authorisation from: the file XAUTHORITY names (`named`, when
// set), else ".Xauthority" in the home folder; empty where there is neither.
QByteArray xAuthorityFile(const std::optional<QByteArray>& named, const std::optional<QByteArray>& home);

// An entry of an Xauthority file: an authorisation for the displays of one address.
struct XAuthorityEntry {
    quint16 family = 0; // how `address` is written: XAuthorityLocal, XAuthorityWild, an internet family
    QByteArray address;
    QByteArray number; // the display number, in decimal; empty: every display of the address
    QByteArray name; // the kind of authorisation, "MIT-MAGIC-COOKIE-1"
    QByteArray data;
};
constexpr quint16 XAuthorityInternet = 0;
constexpr quint16 XAuthorityInternet6 = 6;
constexpr quint16 XAuthorityLocal = 256; // this machine, by its host name
constexpr quint16 XAuthorityWild = 65535; // any address

// The entries of an Xauthority file's `contents`, up to the first that is cut short.
QList<XAuthorityEntry> xAuthorityEntries(const QByteArray& contents);

// The authorisation an X client sends to the server at `address` (of `family`) for the display
// `number`, chosen among `entries` as the X client library does: the first entry of a kind it can
// send whose address is that one (or any) and whose display number is that one (or any), the kind
// XDM-AUTHORIZATION-1 before MIT-MAGIC-COOKIE-1.
std::optional<XAuthorityEntry> xAuthorityFor(
    const QList<XAuthorityEntry>& entries, quint16 family, const QByteArray& address, const QByteArray& number);

// How long an X server has to answer before it is taken for silent: an X server on this machine
// answers within milliseconds.
constexpr std::chrono::milliseconds xServerWait { 1000 };

// What the X server `display` names (":0", ":1.0", "unix:0", "host:0") does when a client opens a
// connection within `wait`, sending the authorisation the Xauthority file `xAuthority` holds for it.
// A display where nothing takes the connection, a name an X client cannot open, and a screen the
// server does not have are absent; a server that takes the connection and says nothing by the deadline
// is silent. A connection closed before any answer is asked again once, within the same deadline. The
// connection it answered is handed to `connection` when one is given (-1 when there is none), else
// closed: an X server resets itself when its last client leaves and turns away a client that connects
// meanwhile, so the program keeps it open until it has a connection of its own.
XServerState xServerState(const QByteArray& display, const QByteArray& xAuthority = {},
    std::chrono::milliseconds wait = xServerWait, int* connection = nullptr);

// What the program says on its standard error when it cannot start: the X server of `display` did `x`
// (an empty `display`: there is no X server), and Wayland was `wayland` at `waylandSocket`.
QByteArray cannotStartMessage(
    const QByteArray& display, XServerState x, WaylandState wayland, const QByteArray& waylandSocket = {});
// The same where the user chose Wayland alone.
QByteArray waylandChosenMessage(WaylandState wayland, const QByteArray& waylandSocket = {});
