#pragma once

#include "app/WaylandCheck.h"
#include "app/XServerCheck.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QString>
#include <QtGlobal>

#include <functional>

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
    // Qt is to try Wayland alone after X, and the compositor has not been asked: it is asked only where
    // Qt's X platform fails after all (PlatformFailureCatch), so that a start where X answers waits on no
    // compositor.
    bool waylandAskedIfXFails = false;
};

// The Qt platform the program asks for. The windows are placed and sized by the program only where
// a window manager lets it, which X does and Wayland does not: where an X server answers the
// program runs through it, Wayland or not. An X server that takes the connection and never answers
// (a stopped or hung one) would keep Qt waiting for ever, showing nothing, and so would the session
// bus, which is started through the X server where none is found without it; one that refuses the
// program, or a display no X server can serve, ends Qt at once: the X server is asked first
// (`xServer`), and where it does not answer the program gives it up and runs on Wayland, or, with no
// Wayland either, cannot start and says why. Wayland counts where a compositor listens on the socket a
// Wayland client would connect to (`wayland`), and is asked only where Qt would try it before X or
// without it: where X answers, Qt is given Wayland after X, asked only where Qt's X platform fails.
//
// A list of platforms the user chose is Qt's to try in turn, but no start may hang or end in Qt's
// abort: only where every platform of the list is X is the choice left to Qt as it is. A list that
// names X beside other platforms has X asked, and where it does not answer, Qt takes the rest of
// the list; a list that does not name X leaves the X server unasked, and gives it up where the
// session bus would be started through it. Where what Qt is left to try is Wayland alone and no
// compositor can be reached, the program says so and does not start; where X answers and the list
// puts Wayland first, a compositor that cannot be reached is left out of it.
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

// Whether the session bus's library finds the session bus without starting one through the X display:
// by the address `busAddress` (DBUS_SESSION_BUS_ADDRESS), or by the user's own bus socket "bus" in
// `runtimeFolder` (XDG_RUNTIME_DIR).
bool sessionBusWithoutDisplay(const QByteArray& busAddress, const QByteArray& runtimeFolder);

// What the program says on its standard error when it cannot start: the X server of `display` did `x`
// (an empty `display`: there is no X server), and Wayland was `wayland` at `waylandSocket`.
QByteArray cannotStartMessage(
    const QByteArray& display, XServerState x, WaylandState wayland, const QByteArray& waylandSocket = {});
// The same where the user chose Wayland alone.
QByteArray waylandChosenMessage(WaylandState wayland, const QByteArray& waylandSocket = {});
// What Qt 6.4 reports among its messages as it fails to open its platform (qtPlatformReport).
enum class QtPlatformReport {
    Other, // any other message, which goes where it went
    // Qt's X platform could not open its display: libxcb had no answer but a refusal from the X server
    // ("could not connect to display :N", a warning), given before the fatal message.
    XConnectionRefused,
    // Qt could not make its X platform, whatever the cause (its plugin could not be loaded, or found, or
    // its display opened), and goes on to the next platform of its list ("Could not load the Qt platform
    // plugin "xcb"", an info, or "Could not find ...", a warning, of the category qt.qpa.plugin).
    XPlatformFailed,
    // No platform of Qt's list could be opened (its fatal message, whatever the cause: a plugin that
    // cannot be loaded, for a library it alone needs, or none found at all; its X platform's refusal).
    PlatformFailed,
    // Qt's Wayland platform lost its connection: the compositor closed it ("The Wayland connection broke.
    // Did the Wayland compositor die?", a warning), after which Qt ends the program at once with status 1,
    // with no fatal message.
    WaylandClosed,
    // The same for another fault of the connection ("The Wayland connection experienced a fatal error").
    WaylandFailed,
};

// What Qt 6.4's message of `type`, of the logging category `category`, with the text `message`, reports
// of its platform. The one place that knows Qt's words, to be read again on a Qt upgrade.
QtPlatformReport qtPlatformReport(QtMsgType type, const char* category, const QString& message);

// The same where Qt could not open the platform `choice` gives it in `environment`, for a cause the
// program could not foresee: the X server's display is named only where Qt tried X and its X platform
// reported that the server turned the connection away (`xRefused`: an X server that turns away the
// XDM-AUTHORIZATION-1 the X client library sends, which only the library can cipher; a server whose
// last client slot another client took since). Otherwise the graphical system could not be opened (a
// platform plugin that cannot be loaded, for a library it alone needs, or none found at all).
QByteArray platformFailedMessage(const DisplayEnvironment& environment, const PlatformChoice& choice, bool xRefused);

// The same where Qt's X platform failed for the X server of `display` that had answered the program's
// check, and the Wayland compositor Qt would try next, asked then, was `wayland` at `waylandSocket`
// (anything but Listens): the X server is named where Qt's X platform said it turned the connection away
// (`xRefused`).
QByteArray xPlatformFailedMessage(
    const QByteArray& display, bool xRefused, WaylandState wayland, const QByteArray& waylandSocket = {});

// The same where Qt's Wayland platform lost its connection as the application was made (`report`,
// WaylandClosed or WaylandFailed): a compositor that closed it right after the program's check answered.
QByteArray waylandBrokeMessage(QtPlatformReport report);

// While it lives, Qt's fatal message, which Qt gives where it cannot open its platform as the application
// is made, ends the program with status 1 and the program's sentence on its standard error
// (platformFailedMessage, for `environment` and `choice`) in place of Qt's words and abort. Where `choice`
// left Wayland unasked after X (waylandAskedIfXFails), Qt's word that its X platform failed has the
// compositor asked (`wayland`) before Qt tries it: where it does not answer, the program ends with its
// sentence (xPlatformFailedMessage) instead of leaving Qt to wait on it; Qt's messages that say so are
// kept on while it lives, whatever the user's logging rules, and shown only where those show them. Qt's warning
// that its Wayland connection broke, after which Qt ends the program itself, is followed by the program's
// sentence (waylandBrokeMessage) before it ends; Qt's other messages go where they went. Made before the
// application; its fatal messages are left alone once the application is made (applicationMade), so that
// a later fatal message keeps its meaning, and the Wayland connection's break once the program has
// started (the catch ended), since Qt's Wayland platform may find the break only after the application
// is made.
//
// Qt 6.4's Wayland platform does not stop where the compositor closed the connection before it told
// Qt what it offers (Qt's first round trip fails unnoticed): it goes on with no compositor and crashes
// at the first window it makes, unless its event thread finds the break first. So once the application
// is made on Wayland (applicationMade, told the platform Qt took), the connection is looked at
// (waylandConnectionClosed), and a closed one ends the program with the same sentence.
class PlatformFailureCatch {
public:
    PlatformFailureCatch(const DisplayEnvironment& environment, const PlatformChoice& choice, WaylandCheck wayland);
    ~PlatformFailureCatch();
    void applicationMade(const QString& platform);
    PlatformFailureCatch(const PlatformFailureCatch&) = delete;
    PlatformFailureCatch& operator=(const PlatformFailureCatch&) = delete;
};
