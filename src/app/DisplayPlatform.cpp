#include "app/DisplayPlatform.h"
#include "app/ServerSocket.h"

#include <QLoggingCategory>
#include <QString>
#include <QtGlobal>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <utility>

namespace {

// The name of a platform of a Qt platform list, in small letters.
QByteArray platformName(const QByteArray& entry)
{
    for (const QByteArray& part : entry.split(':')) {
        if (!part.isEmpty()) {
            return part.toLower();
        }
    }
    return {};
}

// The platforms of a Qt platform list, as Qt 6.4 reads it: the list's entries between semicolons, each a
// name with its options after colons, empty parts skipped, the name in any case.
QByteArrayList platformEntries(const QByteArray& list)
{
    QByteArrayList entries;
    for (const QByteArray& entry : list.split(';')) {
        if (!platformName(entry).isEmpty()) {
            entries << entry;
        }
    }
    return entries;
}

bool namesX(const QByteArray& entry)
{
    return platformName(entry) == "xcb";
}

// Qt's Wayland platforms: "wayland" and its integrations ("wayland-egl", "wayland-xcomposite-glx", ...).
bool namesWayland(const QByteArray& entry)
{
    const QByteArray name = platformName(entry);
    return name == "wayland" || name.startsWith("wayland-");
}

// The folder of a socket, which the program names where it is closed to the user.
QByteArray folderOf(const QByteArray& socket)
{
    const qsizetype slash = socket.lastIndexOf('/');
    return slash > 0 ? socket.left(slash) : QByteArrayLiteral("/");
}

// Whether Qt's Wayland platform finds a compositor in `environment`: one that handed its connection over
// does, and where there is no socket to look for there is none; otherwise the compositor is asked.
WaylandState waylandAtHand(const DisplayEnvironment& environment, const WaylandCheck& wayland)
{
    if (environment.waylandHandedOver) {
        return WaylandState::Listens;
    }
    const QByteArray socket = waylandSocket(environment);
    return socket.isEmpty() ? WaylandState::Absent : wayland(socket);
}

} // namespace

PlatformChoice chosenPlatform(
    const DisplayEnvironment& environment, const XServerCheck& xServer, const WaylandCheck& wayland)
{
    const QByteArray& display = environment.x11Display;
    const QByteArray socket = waylandSocket(environment);
    const QByteArrayList platforms = platformEntries(environment.qtPlatform);
    if (!platforms.isEmpty()) {
        QByteArrayList others;
        std::copy_if(platforms.begin(), platforms.end(), std::back_inserter(others),
            [](const QByteArray& platform) { return !namesX(platform); });
        const bool onlyWayland = std::all_of(others.begin(), others.end(), namesWayland);
        if (others.isEmpty()) {
            // X alone: the user's own choice, as Qt takes it.
            return {};
        }
        if (others.size() == platforms.size()) {
            // X is none of the user's platforms, and is not asked: a silent server would cost a second
            // for nothing. Nothing in the program reaches it then but the session bus's library, and
            // that only where it finds no session bus without the display (libdbus 1.14, as Debian 12
            // builds it, takes DBUS_SESSION_BUS_ADDRESS where it is not empty, else the user's own bus
            // in the runtime folder, else "autolaunch:"): it then starts one with dbus-launch
            // --autolaunch through DISPLAY, which waits for ever on a silent server, and fails at once
            // where no DISPLAY is set. DISPLAY stays, for the programs the program starts (the web
            // browser), only where the session bus is found without it.
            const bool xGivenUp = !display.isEmpty() && !environment.sessionBus;
            if (onlyWayland) {
                if (const WaylandState state = waylandAtHand(environment, wayland); state != WaylandState::Listens) {
                    return { {}, xGivenUp, waylandChosenMessage(state, socket) };
                }
            }
            return { {}, xGivenUp, {} };
        }
        // X beside other platforms: where it does not answer, Qt takes the rest of the list.
        const XServerState x = display.isEmpty() ? XServerState::Absent : xServer(display);
        if (x == XServerState::Answers) {
            const auto firstOf = [&platforms](bool (*names)(const QByteArray&)) {
                return std::find_if(platforms.begin(), platforms.end(), names);
            };
            if (firstOf(namesX) < firstOf(namesWayland)) {
                // Qt tries Wayland only where its X platform fails: the compositor is asked then.
                return { {}, false, {}, onlyWayland };
            }
            // Qt would try Wayland first, and wait for ever on a compositor that does not answer: one that
            // cannot be reached is left out.
            if (waylandAtHand(environment, wayland) == WaylandState::Listens) {
                return {};
            }
            QByteArrayList reachable;
            std::copy_if(platforms.begin(), platforms.end(), std::back_inserter(reachable),
                [](const QByteArray& platform) { return !namesWayland(platform); });
            return { reachable.join(';') };
        }
        if (onlyWayland) {
            if (const WaylandState state = waylandAtHand(environment, wayland); state != WaylandState::Listens) {
                return { {}, !display.isEmpty(), cannotStartMessage(display, x, state, socket) };
            }
        }
        return { others.join(';'), !display.isEmpty(), {} };
    }
    if (display.isEmpty()) {
        const WaylandState state = waylandAtHand(environment, wayland);
        return state == WaylandState::Listens
            ? PlatformChoice { "wayland" }
            : PlatformChoice { {}, false, cannotStartMessage({}, XServerState::Absent, state, socket) };
    }
    const XServerState x = xServer(display);
    if (x == XServerState::Answers) {
        // Qt tries the platforms of the list in turn: Wayland, where there may be one, only where its X
        // platform fails after all, and the compositor is asked then.
        if (environment.waylandHandedOver || !socket.isEmpty()) {
            return { "xcb;wayland", false, {}, true };
        }
        return { "xcb" };
    }
    const WaylandState state = waylandAtHand(environment, wayland);
    if (state == WaylandState::Listens) {
        return { "wayland", true, {} };
    }
    return { {}, true, cannotStartMessage(display, x, state, socket) };
}

namespace {

// An option as Qt compares it: with one dash where it was written with two.
QByteArray withOneDash(const QByteArray& argument)
{
    return argument.startsWith("--") ? argument.mid(1) : argument;
}

// Qt's own options on a command line, read as Qt 6.4 reads them. QGuiApplication first takes the
// options of the platform, each with the argument after it whatever that is: "-platform", its plugins'
// and theme's, and its window's geometry, title and icon, which X's own "-geometry", "-title" and
// "-icon" also set while the platform so far is X (as it is by default, and as it is where the program
// chooses it). The X platform then reads its own options among the arguments left: "-display", "-name"
// and "-visual", each with the argument after it where there is one.
struct QtOptions {
    QByteArray platform;
    QList<qsizetype> platformAt; // where the -platform options and their values are
    QByteArray display;
    QList<qsizetype> displayAt; // where the -display options and their values are
};

QtOptions qtOptions(const QByteArray& environmentChoice, const QByteArrayList& arguments)
{
    static const QByteArrayList takingAValue { "-platformpluginpath", "-platformtheme", "-qwindowgeometry",
        "-qwindowtitle", "-qwindowicon" };
    static const QByteArrayList takingAValueOnX { "-geometry", "-title", "-icon" };
    QtOptions options { environmentChoice, {}, {}, {} };
    QList<qsizetype> left;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QByteArray option = withOneDash(arguments[i]);
        const bool onX = options.platform.isEmpty() || options.platform.startsWith("xcb");
        if (!arguments[i].startsWith('-')) {
            left << i;
        } else if (option == "-platform") {
            options.platformAt << i;
            if (++i < arguments.size()) {
                options.platform = arguments[i];
                options.platformAt << i;
            }
        } else if (takingAValue.contains(option) || (onX && takingAValueOnX.contains(option))) {
            ++i;
        } else {
            left << i;
        }
    }
    for (qsizetype at = 0; at < left.size(); ++at) {
        const QByteArray option = withOneDash(arguments[left[at]]);
        const bool valueFollows = at + 1 < left.size();
        if (option == "-display" && valueFollows) {
            options.displayAt << left[at] << left[at + 1];
            options.display = arguments[left[++at]];
        } else if ((option == "-name" || option == "-visual") && valueFollows) {
            ++at;
        }
    }
    return options;
}

} // namespace

QByteArray userPlatform(const QByteArray& environmentChoice, const QByteArrayList& arguments)
{
    return qtOptions(environmentChoice, arguments).platform;
}

QByteArray commandLineDisplay(const QByteArray& environmentChoice, const QByteArrayList& arguments)
{
    return qtOptions(environmentChoice, arguments).display;
}

QByteArrayList qtArguments(
    const QByteArray& environmentChoice, const QByteArrayList& arguments, const PlatformChoice& choice)
{
    const QtOptions options = qtOptions(environmentChoice, arguments);
    QList<qsizetype> leftOut;
    if (!choice.platform.isEmpty()) {
        // Qt takes the last platform it is given: the user's own go.
        leftOut << options.platformAt;
    }
    if (choice.xGivenUp) {
        leftOut << options.displayAt;
    }
    QByteArrayList kept;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (!leftOut.contains(i)) {
            kept << arguments[i];
        }
    }
    if (!choice.platform.isEmpty()) {
        const qsizetype at = kept.isEmpty() ? 0 : 1;
        kept.insert(at, choice.platform);
        kept.insert(at, QByteArrayLiteral("-platform"));
    }
    return kept;
}

QByteArray waylandSocket(const DisplayEnvironment& environment)
{
    const QByteArray name
        = environment.waylandDisplay.isEmpty() ? QByteArrayLiteral("wayland-0") : environment.waylandDisplay;
    if (name.startsWith('/')) {
        return name;
    }
    // A Wayland client takes a name only in a runtime folder given by its full path.
    return environment.runtimeFolder.startsWith('/') ? environment.runtimeFolder + '/' + name : QByteArray();
}

bool sessionBusWithoutDisplay(const QByteArray& busAddress, const QByteArray& runtimeFolder)
{
    if (!busAddress.isEmpty()) {
        return true;
    }
    // libdbus takes the runtime folder's "bus" where it is a socket of the user's own.
    struct stat status { };
    const QByteArray bus = runtimeFolder + "/bus";
    return !runtimeFolder.isEmpty() && ::stat(bus.constData(), &status) == 0 && status.st_uid == ::getuid()
        && S_ISSOCK(status.st_mode);
}

namespace {

// What a server that said nothing did: it was given a few seconds (serverWait).
QByteArray unansweredWithinTheWait()
{
    return "non ha risposto entro " + QByteArray::number(std::chrono::ceil<std::chrono::seconds>(serverWait).count())
        + " secondi";
}

QByteArray waylandCause(WaylandState wayland, const QByteArray& socket)
{
    switch (wayland) {
    case WaylandState::Forbidden:
        return "la cartella " + folderOf(socket) + " del desktop Wayland non è accessibile a questo utente";
    case WaylandState::Silent:
        return "il desktop Wayland " + unansweredWithinTheWait();
    case WaylandState::Closed:
        return QByteArrayLiteral("il desktop Wayland ha chiuso la connessione");
    case WaylandState::Listens: // never a cause
    case WaylandState::Absent:
        break;
    }
    return QByteArrayLiteral("non c'è un desktop Wayland");
}

QByteArray noStart(const QByteArray& cause)
{
    return "Vernubo: " + cause + ": il programma non può essere avviato.\n";
}

QByteArray xServerOf(const QByteArray& display)
{
    return "il server X del display " + display;
}

// What Qt's X platform said of the X server of `display`, which answered the program's check.
QByteArray xTurnedAway(const QByteArray& display)
{
    return xServerOf(display) + " non ha accettato la connessione";
}

} // namespace

QByteArray cannotStartMessage(
    const QByteArray& display, XServerState x, WaylandState wayland, const QByteArray& waylandSocket)
{
    if (display.isEmpty()) {
        return noStart(wayland == WaylandState::Absent || wayland == WaylandState::Listens
                ? QByteArrayLiteral("non c'è né un server X né un desktop Wayland")
                : "non c'è un server X e " + waylandCause(wayland, waylandSocket));
    }
    const QByteArray server = xServerOf(display);
    QByteArray xCause;
    switch (x) {
    case XServerState::Answers: // never given up
    case XServerState::Silent:
        xCause = server + ' ' + unansweredWithinTheWait();
        break;
    case XServerState::Absent:
        xCause = "il display " + display + " non esiste";
        break;
    case XServerState::Unauthorised:
        xCause = server + " rifiuta la connessione per mancanza di autorizzazione";
        break;
    case XServerState::Refuses:
        xCause = server + " rifiuta la connessione";
        break;
    }
    return noStart(xCause + " e " + waylandCause(wayland, waylandSocket));
}

QByteArray waylandChosenMessage(WaylandState wayland, const QByteArray& waylandSocket)
{
    return noStart("è stato scelto Wayland ma " + waylandCause(wayland, waylandSocket));
}

QtPlatformReport qtPlatformReport(QtMsgType type, const char* category, const QString& message)
{
    // Qt 6.4's own words: its X platform's warning (qxcbconnection_basic.cpp), the fatal message of
    // QGuiApplication where no platform of its list could be made, whatever the cause (a plugin that
    // could not be loaded or created, or none found of that name), its word on each platform of the list it
    // could not make, and its Wayland platform's warnings where its connection broke (qwaylanddisplay.cpp).
    if (type == QtFatalMsg) {
        return QtPlatformReport::PlatformFailed;
    }
    if (type == QtWarningMsg && qstrcmp(category, "qt.qpa.xcb") == 0
        && message.startsWith(QLatin1String("could not connect to display"))) {
        return QtPlatformReport::XConnectionRefused;
    }
    // QGuiApplicationPrivate's init_platform, for a platform of its list it could not make: an info where
    // the plugin is there (it could not be loaded, or its display could not be opened), else a warning.
    if ((type == QtInfoMsg || type == QtWarningMsg) && qstrcmp(category, "qt.qpa.plugin") == 0
        && (message.startsWith(QLatin1String("Could not load the Qt platform plugin \"xcb\""))
            || message.startsWith(QLatin1String("Could not find the Qt platform plugin \"xcb\"")))) {
        return QtPlatformReport::XPlatformFailed;
    }
    // QWaylandDisplay::checkError's warnings, before its _exit(1).
    if (type == QtWarningMsg && message.startsWith(QLatin1String("The Wayland connection broke."))) {
        return QtPlatformReport::WaylandClosed;
    }
    if (type == QtWarningMsg && message.startsWith(QLatin1String("The Wayland connection experienced a fatal error"))) {
        return QtPlatformReport::WaylandFailed;
    }
    return QtPlatformReport::Other;
}

QByteArray platformFailedMessage(const DisplayEnvironment& environment, const PlatformChoice& choice, bool xRefused)
{
    // Qt tries the platforms it is given in turn, and fails only where every one of them failed: X among
    // them where Qt has a display, and either the platform chosen for it names X, or it takes Qt's own
    // default, X.
    const QByteArrayList tried = platformEntries(choice.platform.isEmpty() ? environment.qtPlatform : choice.platform);
    const bool xTried = !choice.xGivenUp && !environment.x11Display.isEmpty()
        && (tried.isEmpty() || std::any_of(tried.begin(), tried.end(), namesX));
    return noStart(xTried && xRefused ? xTurnedAway(environment.x11Display)
                                      : QByteArrayLiteral("non è stato possibile aprire il sistema grafico"));
}

QByteArray xPlatformFailedMessage(
    const QByteArray& display, bool xRefused, WaylandState wayland, const QByteArray& waylandSocket)
{
    return noStart(
        (xRefused ? xTurnedAway(display) : QByteArrayLiteral("non è stato possibile aprire il sistema grafico X"))
        + " e " + waylandCause(wayland, waylandSocket));
}

QByteArray waylandBrokeMessage(QtPlatformReport report)
{
    return noStart(report == QtPlatformReport::WaylandClosed
            ? waylandCause(WaylandState::Closed, {})
            : QByteArrayLiteral("la connessione con il desktop Wayland si è interrotta per un errore"));
}

namespace {

// The start the program catches Qt's failure for, set while a PlatformFailureCatch lives.
DisplayEnvironment caughtEnvironment;
PlatformChoice caughtChoice;
WaylandCheck caughtWaylandCheck;
// Whether Qt's X platform has said that the X server turned its connection away.
bool xRefusedQt = false;
// Whether Qt's fatal message is still caught: until the application is made. The Wayland connection's
// break may be found on Qt's Wayland thread.
std::atomic<bool> fatalCaught = false;
QtMessageHandler previousHandler = nullptr;

// Qt's word that it could not make its X platform, which has the compositor asked before Qt tries it, is
// of this category; the user's logging rules may hide it (QT_LOGGING_RULES="qt.qpa.*=false" is a common
// way to quiet Qt's X platform), so it is kept on while the catch lives, and shown where the rules show it.
constexpr char platformPluginCategory[] = "qt.qpa.plugin";
QLoggingCategory::CategoryFilter previousFilter = nullptr;
std::atomic<bool> pluginInfoShown = true;
std::atomic<bool> pluginWarningShown = true;

void keepPlatformPluginWordsOn(QLoggingCategory* category)
{
    // As the filter is installed, before the filter it replaces is known, the categories hold what that
    // one gave them.
    if (previousFilter) {
        previousFilter(category);
    }
    if (qstrcmp(category->categoryName(), platformPluginCategory) == 0) {
        pluginInfoShown = category->isInfoEnabled();
        pluginWarningShown = category->isWarningEnabled();
        category->setEnabled(QtInfoMsg, true);
        category->setEnabled(QtWarningMsg, true);
    }
}

// Whether the user's logging rules show a message: only those of the category kept on may be hidden.
bool shownByTheUsersRules(QtMsgType type, const char* category)
{
    if (qstrcmp(category, platformPluginCategory) != 0) {
        return true;
    }
    return type == QtInfoMsg ? pluginInfoShown.load() : type != QtWarningMsg || pluginWarningShown.load();
}

// Where Qt could not make its X platform and would try a Wayland compositor the program has not asked:
// one that does not answer ends the program with its sentence, after Qt's word where the user's rules
// show it, before Qt waits on it. Asked once, for the first such word.
void askWaylandAfterX(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    static bool asked = false;
    if (!fatalCaught || !caughtChoice.waylandAskedIfXFails || std::exchange(asked, true)) {
        return;
    }
    const WaylandState state = waylandAtHand(caughtEnvironment, caughtWaylandCheck);
    if (state == WaylandState::Listens) {
        return;
    }
    if (shownByTheUsersRules(type, context.category)) {
        previousHandler(type, context, message);
    }
    std::fputs(xPlatformFailedMessage(caughtEnvironment.x11Display, xRefusedQt, state, waylandSocket(caughtEnvironment))
                   .constData(),
        stderr);
    std::fflush(stderr);
    ::_exit(EXIT_FAILURE);
}

// Ends the program with the program's sentence, after what `before` says (Qt's own line), where the
// Wayland connection was found broken. Only the thread that finds it first says anything: another one
// (Qt's Wayland thread, or the main thread's look at the connection) waits for that thread's end of the
// program, so that nothing is said after the sentence.
[[noreturn]] void endOnBrokenWayland(QtPlatformReport report, const std::function<void()>& before = {})
{
    static std::atomic_flag said = ATOMIC_FLAG_INIT;
    if (said.test_and_set()) {
        for (;;) {
            ::pause();
        }
    }
    if (before) {
        before();
    }
    std::fputs(waylandBrokeMessage(report).constData(), stderr);
    std::fflush(stderr);
    ::_exit(EXIT_FAILURE);
}

void sayWhyQtCannotStart(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const QtPlatformReport report = qtPlatformReport(type, context.category, message);
    switch (report) {
    case QtPlatformReport::XConnectionRefused:
        xRefusedQt = true;
        break;
    case QtPlatformReport::XPlatformFailed:
        askWaylandAfterX(type, context, message);
        break;
    case QtPlatformReport::PlatformFailed:
        if (!fatalCaught) {
            break;
        }
        std::fputs(platformFailedMessage(caughtEnvironment, caughtChoice, xRefusedQt).constData(), stderr);
        std::fflush(stderr);
        ::_exit(EXIT_FAILURE);
    case QtPlatformReport::WaylandClosed:
    case QtPlatformReport::WaylandFailed:
        // Qt's line first, then the program's, before Qt ends the program (on whichever thread read the
        // connection).
        endOnBrokenWayland(report, [&] { previousHandler(type, context, message); });
    case QtPlatformReport::Other:
        break;
    }
    if (shownByTheUsersRules(type, context.category)) {
        previousHandler(type, context, message);
    }
}

} // namespace

PlatformFailureCatch::PlatformFailureCatch(
    const DisplayEnvironment& environment, const PlatformChoice& choice, WaylandCheck wayland)
{
    caughtEnvironment = environment;
    caughtChoice = choice;
    caughtWaylandCheck = std::move(wayland);
    xRefusedQt = false;
    fatalCaught = true;
    previousHandler = qInstallMessageHandler(sayWhyQtCannotStart);
    previousFilter = QLoggingCategory::installFilter(keepPlatformPluginWordsOn);
}

void PlatformFailureCatch::applicationMade(const QString& platform)
{
    fatalCaught = false;
    if (platform == QLatin1String("wayland") && !caughtEnvironment.waylandHandedOver
        && waylandConnectionClosed(waylandSocket(caughtEnvironment))) {
        endOnBrokenWayland(QtPlatformReport::WaylandClosed);
    }
}

PlatformFailureCatch::~PlatformFailureCatch()
{
    QLoggingCategory::installFilter(previousFilter);
    qInstallMessageHandler(previousHandler);
}
