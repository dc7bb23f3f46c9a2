#include "app/DisplayPlatform.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QLibraryInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <utility>

namespace {

// A process of the test's own, ended with it.
class OwnProcess : public QProcess {
public:
    ~OwnProcess() override
    {
        kill();
        waitForFinished();
    }
};

// Starts `program` as `process`, where the program writes one line (its display number, its address)
// once it takes clients, and gives that line; empty when the program is not installed or wrote
// nothing within half a minute.
QByteArray firstLineOf(QProcess& process, const QString& program, const QStringList& arguments)
{
    if (program.isEmpty()) {
        return {};
    }
    process.start(program, arguments);
    while (!process.canReadLine() && process.waitForReadyRead(30000)) { }
    return process.readLine().trimmed();
}

// A private X server (Xvfb) on a display number of its own, for as long as the test needs it.
class PrivateXServer {
public:
    PrivateXServer()
    {
        const QByteArray number = firstLineOf(m_server, QStandardPaths::findExecutable(QStringLiteral("Xvfb")),
            { QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("640x480x24") });
        if (!number.isEmpty()) {
            m_display = ':' + number;
        }
    }

    // Empty when the server could not be started.
    const QByteArray& display() const { return m_display; }
    // Stops the server as a stopped or hung one is: it still takes connections, and answers none.
    void stop() { ::kill(pid_t(m_server.processId()), SIGSTOP); }

private:
    OwnProcess m_server;
    QByteArray m_display;
};

// A private Wayland compositor (weston, with no screen), where one is installed, and Qt can reach it.
// Its socket is the one a Wayland client looks for by default, "wayland-0", in a runtime folder of
// its own.
class PrivateWayland {
public:
    PrivateWayland()
    {
        const QString weston = QStandardPaths::findExecutable(QStringLiteral("weston"));
        const QDir plugins(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"));
        if (weston.isEmpty() || plugins.entryList({ QStringLiteral("*wayland*") }).isEmpty() || !m_runtime.isValid()) {
            return;
        }
        QFile::setPermissions(m_runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        m_compositor.setProcessEnvironment(environment);
        m_compositor.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The socket is there once the compositor takes clients.
        const QString socket = socketPath();
        QFileSystemWatcher watcher({ m_runtime.path() });
        QEventLoop waiting;
        QObject::connect(&watcher, &QFileSystemWatcher::directoryChanged, &waiting, [&waiting, &socket] {
            if (QFileInfo::exists(socket)) {
                waiting.quit();
            }
        });
        QObject::connect(&m_compositor, &QProcess::finished, &waiting, &QEventLoop::quit);
        QTimer::singleShot(30000, &waiting, &QEventLoop::quit);
        m_compositor.start(weston,
            { QStringLiteral("--backend=headless-backend.so"), QStringLiteral("--socket=") + socketName(),
                QStringLiteral("--idle-time=0") });
        if (!QFileInfo::exists(socket)) {
            waiting.exec();
        }
        m_running = QFileInfo::exists(socket) && m_compositor.state() == QProcess::Running;
    }
    bool running() const { return m_running; }
    QString runtimeFolder() const { return m_runtime.path(); }
    static QString socketName() { return QStringLiteral("wayland-0"); }
    QString socketPath() const { return m_runtime.filePath(socketName()); }

private:
    QTemporaryDir m_runtime;
    OwnProcess m_compositor;
    bool m_running = false;
};

// A session bus of the test's own (dbus-daemon), whose address a program is given in
// DBUS_SESSION_BUS_ADDRESS. It knows no display.
class PrivateSessionBus {
public:
    PrivateSessionBus()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        m_daemon.setProcessEnvironment(environment);
        m_address
            = QString::fromUtf8(firstLineOf(m_daemon, QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")),
                { QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1") }));
    }

    // Empty when the bus could not be started.
    const QString& address() const { return m_address; }

private:
    OwnProcess m_daemon;
    QString m_address;
};

// A Unix socket left behind in `folder` by a server that is gone: the file is there and nobody
// listens on it.
QString leftSocket(const QString& folder, const QString& name)
{
    const QByteArray path = QFile::encodeName(folder + QLatin1Char('/') + name);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), std::min(sizeof address.sun_path - 1, size_t(path.size())));
    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ::bind(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    ::close(descriptor);
    return QString::fromUtf8(path);
}

// What the program did when started with the environment's display variables changed as given
// (an empty value removes the variable) and the given arguments: whether it ended and its exit status
// (-1 when it crashed or did not end), what it printed on its standard output and on its standard
// error. A program that has neither shown its start screen nor ended after a minute, far longer than
// any start here takes, is taken for hung and ended; so is one that has not ended 15 seconds after
// it showed its start screen.
struct ProgramRun {
    bool ended = false;
    int status = -1;
    QByteArray output;
    QByteArray errors;
};

ProgramRun runProgram(const QList<std::pair<QString, QString>>& variables, const QStringList& arguments = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : { "QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "XDG_RUNTIME_DIR",
             "XDG_SESSION_TYPE", "DBUS_SESSION_BUS_ADDRESS" }) {
        environment.remove(QString::fromLatin1(name));
    }
    for (const auto& [name, value] : variables) {
        if (!value.isEmpty()) {
            environment.insert(name, value);
        }
    }
    // The program ends once its start screen is painted.
    environment.insert(QStringLiteral("VERNUBO_EXIT_WHEN_SHOWN"), QStringLiteral("1"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(VERNUBO_EXECUTABLE), arguments);
    ProgramRun run;
    QDeadlineTimer deadline(60000);
    while (program.state() != QProcess::NotRunning && !run.output.contains("shown\n") && !deadline.hasExpired()) {
        program.waitForReadyRead(int(deadline.remainingTime()));
        run.output += program.readAllStandardOutput();
    }
    run.ended = program.waitForFinished(run.output.contains("shown\n") ? 15000 : 0)
        || program.state() == QProcess::NotRunning;
    if (!run.ended) {
        program.kill();
        program.waitForFinished();
    }
    run.output += program.readAllStandardOutput();
    run.errors = program.readAllStandardError();
    run.status = run.ended && program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    return run;
}

} // namespace

TEST(DisplayPlatformTest, XIsChosenWhereItAnswersElseWaylandElseTheProgramSaysWhyItCannotStart)
{
    using enum XServerState;
    struct Case {
        const char* what;
        DisplayEnvironment environment;
        XServerState x;
        bool waylandListens;
        PlatformChoice choice;
        bool xAsked;
        bool waylandAsked;
    };
    const Case cases[] = {
        { "X alone", { "", ":0", "", "/run/user/1000" }, Answers, false, { "xcb" }, true, true },
        { "Wayland alone", { "", "", "", "/run/user/1000" }, Answers, true, { "wayland" }, false, true },
        { "Wayland with Xwayland beside it", { "", ":0", "wayland-0", "/run/user/1000" }, Answers, true,
            { "xcb;wayland" }, true, true },
        { "the user's choice on a Wayland desktop, with X answering",
            { "wayland", ":0", "wayland-0", "/run/user/1000" }, Answers, true, {}, true, false },
        { "the user's choice on X", { "offscreen", ":0", "" }, Answers, false, {}, true, false },
        { "the user's X", { "xcb", ":0", "" }, Answers, false, {}, false, false },
        { "an empty choice is no choice", { "", ":1", "wayland-0", "/run/user/1000" }, Answers, true, { "xcb;wayland" },
            true, true },
        { "no window system at all", { "", "", "", "/run/user/1000" }, Answers, false,
            { {}, false, noWindowSystemMessage() }, false, true },
        { "a silent X server beside Wayland", { "", ":0", "wayland-0", "/run/user/1000" }, Silent, true,
            { "wayland", true, {} }, true, true },
        { "a silent X server beside the default Wayland socket", { "", ":0", "", "/run/user/1000" }, Silent, true,
            { "wayland", true, {} }, true, true },
        { "a silent X server alone: no start", { "", ":0", "", "/run/user/1000" }, Silent, false,
            { {}, true, silentXServerMessage(":0") }, true, true },
        { "a silent X server beside a Wayland socket nobody listens on", { "", ":0", "wayland-1", "/run/user/1000" },
            Silent, false, { {}, true, silentXServerMessage(":0") }, true, true },
        { "an absent display beside Wayland", { "", ":7", "wayland-0", "/run/user/1000" }, Absent, true,
            { "wayland", true, {} }, true, true },
        { "an absent display alone: no start", { "", ":7", "", "/run/user/1000" }, Absent, false,
            { {}, true, absentDisplayMessage(":7") }, true, true },
        { "a Wayland handed over by its compositor", { "", ":0", "", "", true }, Silent, false, { "wayland", true, {} },
            true, false },
        { "a silent X server the user chose", { "xcb", ":0", "" }, Silent, false, {}, false, false },
        { "a silent X server beside the user's Wayland", { "wayland", ":0", "wayland-0", "/run/user/1000" }, Silent,
            true, { {}, true, {} }, true, false },
        { "an absent display beside the user's offscreen", { "offscreen", ":7", "" }, Absent, false, { {}, true, {} },
            true, false },
        { "a silent X server among the user's choices", { "wayland;xcb", ":0", "" }, Silent, false, {}, false, false },
        { "the user's X with an option of its own", { "XCB:nograb", ":0", "" }, Silent, false, {}, false, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QByteArrayList xAsked;
        QByteArrayList waylandAsked;
        const PlatformChoice choice = chosenPlatform(
            c.environment,
            [&c, &xAsked](const QByteArray& display) {
                xAsked << display;
                return c.x;
            },
            [&c, &waylandAsked](const QByteArray& path) {
                waylandAsked << path;
                return c.waylandListens;
            });
        EXPECT_EQ(choice.platform, c.choice.platform);
        EXPECT_EQ(choice.xGivenUp, c.choice.xGivenUp);
        EXPECT_EQ(choice.failure, c.choice.failure);
        // Each is asked at most once, and only where its answer counts.
        EXPECT_EQ(xAsked, c.xAsked ? QByteArrayList { c.environment.x11Display } : QByteArrayList {});
        EXPECT_EQ(waylandAsked, c.waylandAsked ? QByteArrayList { waylandSocket(c.environment) } : QByteArrayList {});
    }
}

TEST(DisplayPlatformTest, TheWaylandSocketIsWhereAWaylandClientLooksForIt)
{
    struct Case {
        const char* what;
        QByteArray waylandDisplay;
        QByteArray runtimeFolder;
        QByteArray socket;
    };
    const Case cases[] = {
        { "a name in the runtime folder", "wayland-1", "/run/user/1000", "/run/user/1000/wayland-1" },
        { "no name: the default one", "", "/run/user/1000", "/run/user/1000/wayland-0" },
        { "a path", "/tmp/compositor/socket", "/run/user/1000", "/tmp/compositor/socket" },
        { "a path with no runtime folder", "/tmp/compositor/socket", "", "/tmp/compositor/socket" },
        { "a name with no runtime folder", "wayland-1", "", "" },
        { "a name in a runtime folder that is no full path", "wayland-1", "run/user", "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(waylandSocket({ "", ":0", c.waylandDisplay, c.runtimeFolder }), c.socket);
    }
}

TEST(DisplayPlatformTest, TheCommandLinesPlatformCountsAsQtReadsIt)
{
    struct Case {
        const char* what;
        QByteArray environmentChoice;
        QByteArrayList arguments;
        QByteArray platform;
    };
    const Case cases[] = {
        { "none", "", { "vernubo" }, "" },
        { "the environment's", "wayland", { "vernubo" }, "wayland" },
        { "the command line's", "", { "vernubo", "-platform", "offscreen" }, "offscreen" },
        { "with two dashes", "", { "vernubo", "--platform", "offscreen" }, "offscreen" },
        { "the command line's over the environment's", "xcb", { "vernubo", "-platform", "wayland" }, "wayland" },
        { "the last of the command line", "", { "vernubo", "-platform", "xcb", "-platform", "offscreen" },
            "offscreen" },
        { "no value after it", "xcb", { "vernubo", "-platform" }, "xcb" },
        { "joined by an equals sign: not Qt's form", "", { "vernubo", "-platform=offscreen" }, "" },
        { "the value of another option", "", { "vernubo", "-platformtheme", "-platform", "offscreen" }, "" },
        { "the program's name", "", { "-platform", "offscreen" }, "" },
        { "X's own option with a value on X", "", { "vernubo", "-title", "-platform", "wayland" }, "" },
        { "X's own option elsewhere takes no value", "wayland", { "vernubo", "-title", "-platform", "offscreen" },
            "offscreen" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(userPlatform(c.environmentChoice, c.arguments), c.platform);
    }
}

// An X server that takes the connection and never answers (a stopped one, as a hung one is) is told
// apart from one that answers and from a display where nothing takes the connection; a Wayland
// socket counts only where a compositor listens on it.
TEST(DisplayPlatformTest, TheXServerAnswersIsSilentOrIsAbsentAndTheWaylandSocketListensOrNot)
{
    PrivateXServer x;
    if (x.display().isEmpty()) {
        GTEST_SKIP() << "no X server (Xvfb) to stop here";
    }
    // The connection it was answered on is handed on, to be kept until the program has its own: a
    // server whose last client leaves resets itself, and turns away whoever connects meanwhile.
    int held = -1;
    EXPECT_EQ(xServerState(x.display(), xServerWait, &held), XServerState::Answers);
    EXPECT_GE(held, 0);
    EXPECT_EQ(xServerState("unix" + x.display() + ".0"), XServerState::Answers);
    ::close(held);
    EXPECT_EQ(xServerState(x.display()), XServerState::Answers);
    // No X server at all at a display number nobody uses.
    const QByteArray absent = ":" + QByteArray::number(x.display().mid(1).toInt() + 1000);
    held = 0;
    EXPECT_EQ(xServerState(absent, xServerWait, &held), XServerState::Absent);
    EXPECT_EQ(held, -1);

    x.stop();
    held = 0;
    EXPECT_EQ(xServerState(x.display(), xServerWait, &held), XServerState::Silent);
    EXPECT_EQ(held, -1);
    EXPECT_EQ(xServerState("unix" + x.display() + ".0"), XServerState::Silent);

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    EXPECT_FALSE(waylandListens(QFile::encodeName(leftSocket(folder.path(), QStringLiteral("wayland-0")))));
    EXPECT_FALSE(waylandListens(QFile::encodeName(folder.filePath(QStringLiteral("wayland-1")))));
    PrivateWayland wayland;
    if (!wayland.running()) {
        GTEST_SKIP() << "no Wayland compositor (weston) or no Wayland platform of Qt here";
    }
    EXPECT_TRUE(waylandListens(QFile::encodeName(wayland.socketPath())));
}

// The program itself, started beside a silent X server, an absent display, Wayland or none, with a
// session bus or none, and with a platform of the user's: it shows its start screen, or says on its
// standard error why it cannot start and ends with status 1, well before a deadline that ends a
// program that hangs. Where no session bus is set and the session bus's starter through X is
// installed (dbus-launch, of dbus-x11), a program that reached a silent X server would hang there.
TEST(DisplayPlatformTest, AStartNeverHangsAndShowsTheProgramOrSaysWhyItCannot)
{
    PrivateXServer x;
    PrivateWayland wayland;
    PrivateSessionBus bus;
    QTemporaryDir noWayland; // a runtime folder with a socket left by a compositor that is gone
    if (x.display().isEmpty() || !wayland.running() || bus.address().isEmpty() || !noWayland.isValid()) {
        GTEST_SKIP() << "no X server (Xvfb), Wayland compositor (weston), Qt's Wayland platform or session bus "
                        "(dbus-daemon) here";
    }
    EXPECT_FALSE(QStandardPaths::findExecutable(QStringLiteral("dbus-launch")).isEmpty())
        << "dbus-x11 is not installed: a start with no session bus does not try the display";
    x.stop();
    const QString silent = QString::fromLatin1(x.display());
    const QString absent = QStringLiteral(":") + QString::number(silent.mid(1).toInt() + 1000);
    const QString stale = leftSocket(noWayland.path(), QStringLiteral("wayland-1"));

    enum class Wayland { None, Named, Default, Path, Stale, Missing };
    enum class Ending { Shown, Silent, Absent, NoWindowSystem };
    struct Case {
        const char* what;
        QString display;
        Wayland wayland;
        bool sessionBus;
        QStringList arguments;
        Ending ending;
    };
    const QStringList none;
    const QStringList offscreen { QStringLiteral("-platform"), QStringLiteral("offscreen") };
    const Case cases[] = {
        { "a silent X server beside Wayland, with a session bus", silent, Wayland::Named, true, none, Ending::Shown },
        { "a silent X server beside Wayland, with no session bus", silent, Wayland::Named, false, none, Ending::Shown },
        { "a silent X server beside the default Wayland socket", silent, Wayland::Default, false, none, Ending::Shown },
        { "a silent X server beside Wayland by its path", silent, Wayland::Path, false, none, Ending::Shown },
        { "a silent X server alone", silent, Wayland::None, false, none, Ending::Silent },
        { "a silent X server alone, with a session bus", silent, Wayland::None, true, none, Ending::Silent },
        { "a silent X server beside a Wayland socket nobody listens on", silent, Wayland::Stale, false, none,
            Ending::Silent },
        { "a silent X server beside a Wayland socket that is not there", silent, Wayland::Missing, false, none,
            Ending::Silent },
        { "an absent display alone", absent, Wayland::None, false, none, Ending::Absent },
        { "an absent display beside Wayland", absent, Wayland::Named, false, none, Ending::Shown },
        { "no display and no Wayland", {}, Wayland::None, false, none, Ending::NoWindowSystem },
        { "the command line's offscreen beside an absent display", absent, Wayland::None, false, offscreen,
            Ending::Shown },
        { "the command line's offscreen beside a silent X server", silent, Wayland::None, false, offscreen,
            Ending::Shown },
        { "the command line's Wayland beside a silent X server", silent, Wayland::Named, false,
            { QStringLiteral("--platform"), QStringLiteral("wayland") }, Ending::Shown },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool onWayland
            = c.wayland == Wayland::Named || c.wayland == Wayland::Default || c.wayland == Wayland::Path;
        const QString waylandDisplay = std::map<Wayland, QString> {
            { Wayland::None, {} },
            { Wayland::Named, PrivateWayland::socketName() },
            { Wayland::Default, {} },
            { Wayland::Path, wayland.socketPath() },
            { Wayland::Stale, QFileInfo(stale).fileName() },
            { Wayland::Missing, QStringLiteral("wayland-2") },
        }.at(c.wayland);
        const ProgramRun run = runProgram(
            {
                { QStringLiteral("DISPLAY"), c.display },
                { QStringLiteral("WAYLAND_DISPLAY"), waylandDisplay },
                { QStringLiteral("XDG_RUNTIME_DIR"), onWayland ? wayland.runtimeFolder() : noWayland.path() },
                { QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), c.sessionBus ? bus.address() : QString() },
            },
            c.arguments);
        const QByteArray display = c.display.toLatin1();
        const QByteArray errors = std::map<Ending, QByteArray> {
            { Ending::Shown, {} },
            { Ending::Silent, silentXServerMessage(display) },
            { Ending::Absent, absentDisplayMessage(display) },
            { Ending::NoWindowSystem, noWindowSystemMessage() },
        }.at(c.ending);
        if (c.ending == Ending::Shown) {
            EXPECT_EQ(run.output, QByteArray("shown\n")) << run.errors.toStdString();
            // Qt's Wayland platform (6.4) now and then never ends a program that quits at once after its
            // first paint: its event thread waits at the end for a read that never comes. That is no
            // start that hangs, which is what is tried here.
            if (run.ended || c.arguments == offscreen) {
                EXPECT_EQ(run.status, 0) << run.errors.toStdString();
            }
        } else {
            EXPECT_EQ(run.status, EXIT_FAILURE);
            EXPECT_EQ(run.errors, errors);
            EXPECT_EQ(run.output, QByteArray());
        }
    }
}
