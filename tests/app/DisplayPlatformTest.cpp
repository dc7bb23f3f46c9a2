/*
 * Tests how the program picks Qt's display platform before it starts, and what it says on standard
 * error when no window system will serve it. Most tests call the choosing functions directly:
 * chosenPlatform gets fake X and Wayland checks that record each question and give the case's
 * answer, so no server is touched, and the other functions build sentences, sort Qt's log
 * messages, find the Wayland socket and rewrite the command line. The last test starts the real
 * program against private X servers, compositors and a session bus. It runs them through
 * runPrograms, which starts a few at a time inside one event loop with a deadline on each, and it
 * compares what each printed with what its case expects.
 */
#include "app/DisplayPlatform.h"
#include "DisplayServers.h"
#include "app/XServerCheck.h"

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

#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <linux/capability.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace {

// A session bus of the test's own (dbus-daemon), whose address a program is given in
// DBUS_SESSION_BUS_ADDRESS. It knows no display. Its socket is in a folder of its own, not in /tmp
// where the session bus's configuration puts it and where it would stay once the bus is killed.
class PrivateSessionBus {
public:
    // The daemon's address comes from the first line it prints, since --print-address=1 makes
    // dbus-daemon write it on its standard output. DISPLAY is taken out of the daemon's
    // environment so that the bus knows no display.
    PrivateSessionBus()
    {
        // With no folder no daemon is started and the address stays empty, which the test reads as
        // no session bus.
        if (!m_folder.isValid()) {
            return;
        }
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        m_daemon.setProcessEnvironment(environment);
        // The folder's path goes through its local 8-bit encoding and then percent encoding: "/",
        // "\" and "*" stay as they are and "~" is encoded too, so a folder "/tmp/a b" becomes
        // "unix:dir=/tmp/a%20b".
        m_address
            = QString::fromUtf8(firstLineOf(m_daemon, QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")),
                { QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1"),
                    // The folder as a value of a D-Bus address, where only a few characters stand for themselves.
                    QStringLiteral("--address=unix:dir=")
                        + QString::fromLatin1(QFile::encodeName(m_folder.path()).toPercentEncoding("/\\*", "~")) }));
    }

    // Empty when the bus could not be started.
    const QString& address() const { return m_address; }

private:
    // Declared before m_daemon, so it is made first and destroyed last: the folder is still there
    // while the daemon ends.
    QTemporaryDir m_folder;
    ServerProcess m_daemon;
    QString m_address;
};

// A compositor busy as a client comes, as a desktop is at login: it answers the client's first round trip
// `late` seconds late, then keeps up. The compositor `upstream`, behind late-compositor.py --first, on a
// socket in a folder of its own.
class LateCompositor {
public:
    // Starts the proxy in front of `upstream` and waits until it takes connections; m_running
    // stays false on any failure.
    LateCompositor(const PrivateWayland& upstream, const QString& late)
    {
        // The proxy needs a running compositor to pass clients to, and a folder for its own
        // socket.
        if (!upstream.running() || !m_folder.isValid()) {
            return;
        }
        // The proxy's standard error goes straight to the test's own, so what it says while a case
        // runs is not lost.
        m_proxy.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The proxy is given, in order: its script, --first, its own socket to listen on, the
        // upstream socket to pass to, and the delay in seconds.
        m_proxy.start(QStringLiteral(SYSTEM_PYTHON),
            { QStringLiteral(LATE_COMPOSITOR), QStringLiteral("--first"), socketPath(), upstream.socketPath(), late });
        // It takes clients once it listens, which nothing but a connection tells; one that asks nothing
        // costs nothing.
        const QDeadlineTimer deadline(30000);
        m_proxy.waitForStarted(30000);
        // Checks about every 10 ms, because waitForFinished(10) returns at the latest after 10 ms.
        // The loop stops once the proxy has ended, listens, or has run past the 30-second
        // deadline.
        while (m_proxy.state() == QProcess::Running && !listens(socketPath()) && !deadline.hasExpired()) {
            m_proxy.waitForFinished(10);
        }
        // Checked again after the loop: a proxy that ended, or that never listened before the
        // deadline, leaves the compositor not running, and the test asserts on that.
        m_running = m_proxy.state() == QProcess::Running && listens(socketPath());
    }
    bool running() const { return m_running; }
    // The path is known before the proxy makes the socket; the cases give it as a full path in
    // WAYLAND_DISPLAY.
    QString socketPath() const { return m_folder.filePath(QStringLiteral("late")); }

private:
    // Declared before m_proxy, so the folder outlives the proxy that listens in it.
    QTemporaryDir m_folder;
    ServerProcess m_proxy;
    bool m_running = false;
};

// What the program did: whether it ended and its exit status (-1 when it crashed or did not end), what
// it printed on its standard output and on its standard error.
struct ProgramRun {
    // False both for a program ended by its deadline and for one that could not be started.
    bool ended = false;
    // Stays -1 unless the program ended on its own with a normal exit.
    int status = -1;
    // All of standard output, gathered as it comes; the start screen's "shown\n" is looked for in
    // it.
    QByteArray output;
    // Standard error, read once, when the program has ended.
    QByteArray errors;
};

// A start of the program: its environment's display variables changed as given (a null value removes
// the variable, an empty one sets it empty), its arguments, and whether it runs without the power to
// pass over a folder's permissions, which root has.
struct ProgramStart {
    // Applied in order after the display variables are cleared, so a later entry for the same name
    // replaces an earlier one.
    QList<std::pair<QString, QString>> variables;
    QStringList arguments;
    // Only has an effect when the test runs as root, since an ordinary user already lacks the
    // power to pass over permissions.
    bool keepingToPermissions = false;
};

// Starts the program once for each of `starts`, a few at a time, and gives what each did. A program
// that has neither shown its start screen nor ended after a minute and a half is taken for hung and
// ended; so is one that has not ended half a minute after it showed its start screen. The longest start
// here waits on a silent X server and then on a silent compositor (serverWait each) before it says why
// it cannot start, some ten seconds on any machine; what else a start does takes a second or two on an
// idle machine, and several times as long on a loaded one.
QList<ProgramRun> runPrograms(const QList<ProgramStart>& starts, const QString& home)
{
    // At most eight programs run at once, so a loaded machine is not made slower still; the rest
    // wait for a free place.
    constexpr qsizetype together = 8;
    // Indexed like `starts`, so results come back in the order of the starts even though the
    // programs end in any order.
    QList<ProgramRun> runs(starts.size());
    // Set by a program's deadline before it is killed, so that finish can tell a hung program from
    // one that ended on its own.
    QList<bool> hung(starts.size(), false);
    // The vector owns every process until runPrograms returns. When the vector grows it moves the
    // unique_ptr and not the QProcess, so the raw pointers the handlers capture stay valid.
    std::vector<std::unique_ptr<QProcess>> programs;
    // Left by finish once no program runs and none is left to start.
    QEventLoop waiting;
    qsizetype next = 0;
    qsizetype running = 0;
    // Fills the free places with the next starts. It is called once here and again from finish
    // each time a program ends, so a new start takes the place of one that ended.
    std::function<void()> startMore = [&] {
        while (running < together && next < starts.size()) {
            const qsizetype index = next++;
            const ProgramStart& start = starts[index];
            // Each start begins from the test's environment without the variables that choose or
            // reach a display, a session or an X authority, so the machine's own session cannot
            // leak into a case.
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            for (const char* name : { "QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET",
                     "XDG_RUNTIME_DIR", "XDG_SESSION_TYPE", "DBUS_SESSION_BUS_ADDRESS", "XAUTHORITY" }) {
                environment.remove(QString::fromLatin1(name));
            }
            // A home of the test's own, with no X authorisation in it.
            environment.insert(QStringLiteral("HOME"), home);
            // A null value skips the insert, so the variable stays removed; an empty value is
            // inserted and set empty.
            for (const auto& [name, value] : start.variables) {
                if (!value.isNull()) {
                    environment.insert(name, value);
                }
            }
            // The program ends once its start screen is painted.
            environment.insert(QStringLiteral("VERNUBO_EXIT_WHEN_SHOWN"), QStringLiteral("1"));
            // emplace_back returns a reference to the new unique_ptr, so the process is owned and
            // its raw pointer is taken in one step.
            auto* program = programs.emplace_back(std::make_unique<QProcess>()).get();
            program->setProcessEnvironment(environment);
            // Root passes over a folder's permissions, so a runtime folder closed to the user
            // would not be closed to a program run as root. The modifier runs in the child before
            // exec, and dropping both powers from the bounding set keeps the started program from
            // having them.
            if (start.keepingToPermissions && ::geteuid() == 0) {
                program->setChildProcessModifier([] {
                    ::prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE);
                    ::prctl(PR_CAPBSET_DROP, CAP_DAC_READ_SEARCH);
                });
            }
            // A child of its process, so it is deleted with it. It starts at 90 seconds, and the
            // first paint shortens it to 30.
            auto* deadline = new QTimer(program);
            deadline->setSingleShot(true);
            // Kill makes the process end, and its finished signal then reaches finish, which sees
            // the mark and records the run as not ended.
            QObject::connect(deadline, &QTimer::timeout, program, [&hung, index, program] {
                hung[index] = true;
                program->kill();
            });
            // The mark is looked for in the whole output so far, so a "shown\n" split over two
            // reads is still found. It is looked for both before and after the new bytes are
            // added, so the 30-second deadline is set only once: for "sho" then "wn\n", the first
            // read finds nothing, and the second finds the mark where there was none before.
            QObject::connect(program, &QProcess::readyReadStandardOutput, program, [&runs, index, program, deadline] {
                const bool shown = runs[index].output.contains("shown\n");
                runs[index].output += program->readAllStandardOutput();
                if (!shown && runs[index].output.contains("shown\n")) {
                    // Starting a running QTimer starts it again, so the 30 seconds replace what
                    // was left of the 90.
                    deadline->start(30000);
                }
            });
            // Captures the locals of runPrograms by reference. That holds because every call comes
            // from the event loop, which runs inside runPrograms.
            const auto finish = [&runs, &hung, &running, &startMore, &waiting, &next, &starts, index, program] {
                ProgramRun& run = runs[index];
                run.output += program->readAllStandardOutput();
                run.errors = program->readAllStandardError();
                // A process that failed to start, or that was killed for hanging, did not end in
                // the sense of ProgramRun.
                run.ended = !hung[index] && program->error() != QProcess::FailedToStart;
                // A kill or a crash is no normal exit, so either leaves the status at -1.
                run.status = run.ended && program->exitStatus() == QProcess::NormalExit ? program->exitCode() : -1;
                --running;
                // Starting more before the check below keeps running above zero while starts are
                // left, so the loop is left only when the last one ends.
                startMore();
                if (running == 0 && next == starts.size()) {
                    waiting.quit();
                }
            };
            QObject::connect(program, &QProcess::finished, program, finish);
            // A process that fails to start sends no finished signal, so its result is taken here.
            // Other errors, such as a crash, are followed by finished and are left to it, so
            // finish runs once for each start.
            QObject::connect(program, &QProcess::errorOccurred, program, [finish](QProcess::ProcessError error) {
                if (error == QProcess::FailedToStart) {
                    finish();
                }
            });
            // Counted before the start, so that a start that fails at once is taken away from a
            // count that already holds it.
            ++running;
            deadline->start(90000);
            program->start(QStringLiteral(VERNUBO_EXECUTABLE), start.arguments);
        }
    };
    startMore();
    // With no starts nothing would ever call quit, and exec would wait for ever.
    if (running > 0) {
        waiting.exec();
    }
    return runs;
}

} // namespace

// chosenPlatform is run on each environment with checks of X and Wayland that answer as the case
// says. Each case gives both the expected choice and which checks were to be asked.
TEST(DisplayPlatformTest, XIsChosenWhereItAnswersElseWaylandElseTheProgramSaysWhyItCannotStart)
{
    using enum XServerState;
    const WaylandState listens = WaylandState::Listens;
    const WaylandState none = WaylandState::Absent;
    const WaylandState forbidden = WaylandState::Forbidden;
    // environment is given as the choice of platform, DISPLAY, WAYLAND_DISPLAY and the runtime
    // folder, then, as the cases' names show, a Wayland handed over by its compositor, then a
    // session bus.
    struct Case {
        const char* what;
        DisplayEnvironment environment;
        XServerState x;
        WaylandState wayland;
        // Compared field by field below: platform, xGivenUp, failure, waylandAskedIfXFails. An
        // empty choice is expected where the user's own choice is left to stand.
        PlatformChoice choice;
        bool xAsked;
        bool waylandAsked;
    };
    // The default socket in the cases' runtime folder, "/run/user/1000" with "/wayland-0" added;
    // the sentences about a closed folder name it.
    const QByteArray socket = "/run/user/1000/wayland-0";
    const Case cases[] = {
        // Where X answers, Wayland comes after it, and is asked only where Qt's X platform fails.
        { "X alone", { "", ":0", "", "/run/user/1000" }, Answers, none, { "xcb;wayland", false, {}, true }, true,
            false },
        { "X with no runtime folder, where no Wayland can be", { "", ":0", "" }, Answers, none, { "xcb" }, true,
            false },
        { "X beside a Wayland handed over by its compositor", { "", ":0", "", "", true }, Answers, none,
            { "xcb;wayland", false, {}, true }, true, false },
        { "X beside a Wayland that does not answer", { "", ":0", "wayland-0", "/run/user/1000" }, Answers,
            WaylandState::Silent, { "xcb;wayland", false, {}, true }, true, false },
        { "Wayland alone", { "", "", "", "/run/user/1000" }, Answers, listens, { "wayland" }, false, true },
        { "Wayland with Xwayland beside it", { "", ":0", "wayland-0", "/run/user/1000" }, Answers, listens,
            { "xcb;wayland", false, {}, true }, true, false },
        { "the user's offscreen beside an X server: X is not asked, and goes with no session bus",
            { "offscreen", ":0", "" }, Answers, none, { {}, true, {} }, false, false },
        { "the user's offscreen beside an X server, with a session bus: X stays",
            { "offscreen", ":0", "", "", false, true }, Answers, none, {}, false, false },
        { "the user's X", { "xcb", ":0", "" }, Answers, none, {}, false, false },
        { "an empty choice is no choice", { "", ":1", "wayland-0", "/run/user/1000" }, Answers, listens,
            { "xcb;wayland", false, {}, true }, true, false },
        { "no window system at all", { "", "", "", "/run/user/1000" }, Answers, none,
            { {}, false, cannotStartMessage({}, Absent, none) }, false, true },
        { "a silent X server beside Wayland", { "", ":0", "wayland-0", "/run/user/1000" }, Silent, listens,
            { "wayland", true, {} }, true, true },
        { "a silent X server beside the default Wayland socket", { "", ":0", "", "/run/user/1000" }, Silent, listens,
            { "wayland", true, {} }, true, true },
        { "a silent X server alone: no start", { "", ":0", "", "/run/user/1000" }, Silent, none,
            { {}, true, cannotStartMessage(":0", Silent, none) }, true, true },
        { "a silent X server beside a Wayland socket nobody listens on", { "", ":0", "wayland-1", "/run/user/1000" },
            Silent, none, { {}, true, cannotStartMessage(":0", Silent, none) }, true, true },
        { "an absent display beside Wayland", { "", ":7", "wayland-0", "/run/user/1000" }, Absent, listens,
            { "wayland", true, {} }, true, true },
        { "an absent display alone: no start", { "", ":7", "", "/run/user/1000" }, Absent, none,
            { {}, true, cannotStartMessage(":7", Absent, none) }, true, true },
        { "a Wayland handed over by its compositor", { "", ":0", "", "", true }, Silent, none, { "wayland", true, {} },
            true, false },
        { "a silent X server the user chose", { "xcb", ":0", "" }, Silent, none, {}, false, false },
        { "the user's X with an option of its own", { "XCB:nograb", ":0", "" }, Silent, none, {}, false, false },
        { "the user's X twice, with an empty entry", { "xcb;;:xcb:nograb;", ":0", "" }, Silent, none, {}, false,
            false },
        { "a silent X server beside the user's Wayland: not asked", { "wayland", ":0", "wayland-0", "/run/user/1000" },
            Silent, listens, { {}, true, {} }, false, true },
        { "the user's Wayland with no compositor", { "wayland", "", "", "/run/user/1000" }, Answers, none,
            { {}, false, waylandChosenMessage(none) }, false, true },
        { "the user's Wayland beside an X server with no compositor", { "wayland-egl", ":0", "", "/run/user/1000" },
            Answers, none, { {}, true, waylandChosenMessage(none) }, false, true },
        { "an absent display beside the user's offscreen", { "offscreen", ":7", "" }, Absent, none, { {}, true, {} },
            false, false },
        { "a silent X server after the user's Wayland", { "wayland;xcb", ":0", "", "/run/user/1000" }, Silent, listens,
            { "wayland", true, {} }, true, true },
        { "a silent X server after the user's Wayland with options, in any case",
            { "Wayland-EGL:opt;XCB", ":0", "", "/run/user/1000" }, Silent, listens, { "Wayland-EGL:opt", true, {} },
            true, true },
        { "a silent X server after the user's Wayland with no compositor", { "wayland;xcb", ":0", "" }, Silent, none,
            { {}, true, cannotStartMessage(":0", Silent, none) }, true, false },
        { "a silent X server before the user's offscreen", { "xcb;offscreen", ":0", "" }, Silent, none,
            { "offscreen", true, {} }, true, false },
        // Qt would try the user's Wayland first, and wait on a compositor that does not answer.
        { "an X server that answers, beside the user's Wayland", { "wayland;xcb", ":0", "", "/run/user/1000" }, Answers,
            listens, {}, true, true },
        { "an X server that answers, beside the user's Wayland that does not answer",
            { "Wayland-EGL;xcb:nograb;offscreen", ":0", "", "/run/user/1000" }, Answers, WaylandState::Silent,
            { "xcb:nograb;offscreen" }, true, true },
        { "an X server that answers, before the user's Wayland", { "xcb;wayland", ":0", "", "/run/user/1000" }, Answers,
            WaylandState::Silent, { {}, false, {}, true }, true, false },
        { "an X server that answers, before the user's offscreen", { "xcb;offscreen", ":0", "" }, Answers, none, {},
            true, false },
        { "no display beside the user's Wayland", { "wayland;xcb", "", "", "/run/user/1000" }, Answers, listens,
            { "wayland", false, {} }, false, true },
        { "no display and no compositor beside the user's X", { "wayland;xcb", "", "", "/run/user/1000" }, Answers,
            none, { {}, false, cannotStartMessage({}, Absent, none) }, false, true },
        { "a refusing X server beside Wayland", { "", ":0", "", "/run/user/1000" }, Unauthorised, listens,
            { "wayland", true, {} }, true, true },
        { "a refusing X server alone", { "", ":0", "", "/run/user/1000" }, Unauthorised, none,
            { {}, true, cannotStartMessage(":0", Unauthorised, none) }, true, true },
        { "an X server at its limit of clients alone", { "", ":0", "", "/run/user/1000" }, Refuses, none,
            { {}, true, cannotStartMessage(":0", Refuses, none) }, true, true },
        { "a runtime folder closed to the user", { "", "", "", "/run/user/1000" }, Answers, forbidden,
            { {}, false, cannotStartMessage({}, Absent, forbidden, socket) }, false, true },
        { "a silent X server beside a runtime folder closed to the user", { "", ":0", "", "/run/user/1000" }, Silent,
            forbidden, { {}, true, cannotStartMessage(":0", Silent, forbidden, socket) }, true, true },
        { "an X server that answers beside a runtime folder closed to the user", { "", ":0", "", "/run/user/1000" },
            Answers, forbidden, { "xcb;wayland", false, {}, true }, true, false },
    };
    // Each fake check records what it was asked and gives the case's state, so a single case shows
    // both the choice and every question.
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
                return c.wayland;
            });
        EXPECT_EQ(choice.platform, c.choice.platform);
        EXPECT_EQ(choice.xGivenUp, c.choice.xGivenUp);
        EXPECT_EQ(choice.failure, c.choice.failure);
        EXPECT_EQ(choice.waylandAskedIfXFails, c.choice.waylandAskedIfXFails);
        // Each is asked at most once, and only where its answer counts.
        EXPECT_EQ(xAsked, c.xAsked ? QByteArrayList { c.environment.x11Display } : QByteArrayList {});
        // The Wayland check must be asked about the socket waylandSocket finds for the same
        // environment, e.g. "/run/user/1000/wayland-0" where WAYLAND_DISPLAY is empty.
        EXPECT_EQ(waylandAsked, c.waylandAsked ? QByteArrayList { waylandSocket(c.environment) } : QByteArrayList {});
    }
}

// Each builder must give its sentence letter for letter, Italian as the user reads it, the end of
// line included.
TEST(DisplayPlatformTest, TheProgramSaysWhyItCannotStartInItsOwnWords)
{
    using enum XServerState;
    const WaylandState none = WaylandState::Absent;
    const WaylandState forbidden = WaylandState::Forbidden;
    // Where the runtime folder is closed, the sentence names the socket's folder, /run/user/1000,
    // and not the socket itself.
    const QByteArray socket = "/run/user/1000/wayland-0";
    struct Case {
        QByteArray message;
        QByteArray sentence;
    };
    const Case cases[] = {
        { cannotStartMessage(":0", Silent, none),
            "Vernubo: il server X del display :0 non ha risposto entro 5 secondi e non c'è un desktop Wayland: il "
            "programma non può essere avviato.\n" },
        { cannotStartMessage(":7", Absent, none),
            "Vernubo: il display :7 non esiste e non c'è un desktop Wayland: il programma non può essere avviato.\n" },
        { cannotStartMessage({}, Absent, none),
            "Vernubo: non c'è né un server X né un desktop Wayland: il programma non può essere avviato.\n" },
        { cannotStartMessage(":1", Unauthorised, none),
            "Vernubo: il server X del display :1 rifiuta la connessione per mancanza di autorizzazione e non c'è un "
            "desktop Wayland: il programma non può essere avviato.\n" },
        { cannotStartMessage(":1", Refuses, none),
            "Vernubo: il server X del display :1 rifiuta la connessione e non c'è un desktop Wayland: il programma non "
            "può essere avviato.\n" },
        { cannotStartMessage(":0", Silent, forbidden, socket),
            "Vernubo: il server X del display :0 non ha risposto entro 5 secondi e la cartella /run/user/1000 del "
            "desktop Wayland non è accessibile a questo utente: il programma non può essere avviato.\n" },
        { cannotStartMessage({}, Absent, forbidden, socket),
            "Vernubo: non c'è un server X e la cartella /run/user/1000 del desktop Wayland non è accessibile a questo "
            "utente: il programma non può essere avviato.\n" },
        { cannotStartMessage({}, Absent, WaylandState::Silent, socket),
            "Vernubo: non c'è un server X e il desktop Wayland non ha risposto entro 5 secondi: il programma non può "
            "essere avviato.\n" },
        { cannotStartMessage(":0", Silent, WaylandState::Silent, socket),
            "Vernubo: il server X del display :0 non ha risposto entro 5 secondi e il desktop Wayland non ha risposto "
            "entro 5 secondi: il programma non può essere avviato.\n" },
        { waylandChosenMessage(WaylandState::Silent, socket),
            "Vernubo: è stato scelto Wayland ma il desktop Wayland non ha risposto entro 5 secondi: il programma non "
            "può essere avviato.\n" },
        { cannotStartMessage(":1", Unauthorised, WaylandState::Closed, socket),
            "Vernubo: il server X del display :1 rifiuta la connessione per mancanza di autorizzazione e il desktop "
            "Wayland ha chiuso la connessione: il programma non può essere avviato.\n" },
        { waylandChosenMessage(WaylandState::Closed, socket),
            "Vernubo: è stato scelto Wayland ma il desktop Wayland ha chiuso la connessione: il programma non può "
            "essere avviato.\n" },
        { waylandBrokeMessage(QtPlatformReport::WaylandClosed),
            "Vernubo: il desktop Wayland ha chiuso la connessione: il programma non può essere avviato.\n" },
        { waylandBrokeMessage(QtPlatformReport::WaylandFailed),
            "Vernubo: la connessione con il desktop Wayland si è interrotta per un errore: il programma non può "
            "essere avviato.\n" },
        { waylandChosenMessage(none),
            "Vernubo: è stato scelto Wayland ma non c'è un desktop Wayland: il programma non può essere avviato.\n" },
        { waylandChosenMessage(forbidden, "/tmp/compositor/socket"),
            "Vernubo: è stato scelto Wayland ma la cartella /tmp/compositor del desktop Wayland non è accessibile a "
            "questo utente: il programma non può essere avviato.\n" },
        // Qt could not open the platform it was given, X among it or not: the X server is named only where
        // Qt's X platform said it turned the connection away.
        { platformFailedMessage({ "", ":1", "wayland-0" }, { "xcb;wayland" }, true),
            "Vernubo: il server X del display :1 non ha accettato la connessione: il programma non può essere "
            "avviato.\n" },
        { platformFailedMessage({ "wayland;XCB:nograb", ":1" }, {}, true),
            "Vernubo: il server X del display :1 non ha accettato la connessione: il programma non può essere "
            "avviato.\n" },
        { platformFailedMessage({ "", ":1", "wayland-0" }, { "xcb;wayland" }, false),
            "Vernubo: non è stato possibile aprire il sistema grafico: il programma non può essere avviato.\n" },
        { platformFailedMessage({ "", ":1", "wayland-0" }, { "wayland", true }, true),
            "Vernubo: non è stato possibile aprire il sistema grafico: il programma non può essere avviato.\n" },
        { platformFailedMessage({ "eglfs", ":1" }, {}, true),
            "Vernubo: non è stato possibile aprire il sistema grafico: il programma non può essere avviato.\n" },
        // Qt's X platform failed where the X server had answered the check, and the compositor Qt would try
        // next was asked then.
        { xPlatformFailedMessage(":1", true, WaylandState::Silent, socket),
            "Vernubo: il server X del display :1 non ha accettato la connessione e il desktop Wayland non ha risposto "
            "entro 5 secondi: il programma non può essere avviato.\n" },
        { xPlatformFailedMessage(":1", false, none, socket),
            "Vernubo: non è stato possibile aprire il sistema grafico X e non c'è un desktop Wayland: il programma non "
            "può essere avviato.\n" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.message, c.sentence);
    }
}

// Qt 6.4's messages as it fails to open its platform are told apart by their words: its X platform's
// refusal, its word that it could not make its X platform (not another), the fatal message that follows
// them, and all from what else it says meanwhile.
TEST(DisplayPlatformTest, QtsReportsOfItsPlatformAreToldApart)
{
    // type and category are as Qt's message handler hands them over; report is the kind the
    // program must read from them.
    struct Case {
        QtMsgType type;
        const char* category;
        const char* message;
        QtPlatformReport report;
    };
    // The category counts as much as the words: "could not connect to display :1" is X's refusal
    // under qt.qpa.xcb and nothing under "default", and a plugin that cannot be loaded counts only
    // when it is "xcb".
    const Case cases[] = {
        { QtWarningMsg, "qt.qpa.xcb", "could not connect to display :1", QtPlatformReport::XConnectionRefused },
        { QtInfoMsg, "qt.qpa.plugin", "Could not load the Qt platform plugin \"xcb\" in \"\" even though it was found.",
            QtPlatformReport::XPlatformFailed },
        { QtWarningMsg, "qt.qpa.plugin", "Could not find the Qt platform plugin \"xcb\" in \"\"",
            QtPlatformReport::XPlatformFailed },
        { QtInfoMsg, "qt.qpa.plugin",
            "Could not load the Qt platform plugin \"wayland\" in \"\" even though it was found.",
            QtPlatformReport::Other },
        { QtInfoMsg, "default", "Could not load the Qt platform plugin \"xcb\" in \"\" even though it was found.",
            QtPlatformReport::Other },
        { QtFatalMsg, "default",
            "This application failed to start because no Qt platform plugin could be initialized. Reinstalling the "
            "application may fix this problem.",
            QtPlatformReport::PlatformFailed },
        { QtWarningMsg, "default", "The Wayland connection broke. Did the Wayland compositor die?",
            QtPlatformReport::WaylandClosed },
        { QtWarningMsg, "default", "The Wayland connection experienced a fatal error: Protocol error",
            QtPlatformReport::WaylandFailed },
        { QtWarningMsg, "default", "could not connect to display :1", QtPlatformReport::Other },
        { QtWarningMsg, "qt.qpa.xcb", "QXcbConnection: XCB error: 3 (BadWindow)", QtPlatformReport::Other },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(qtPlatformReport(c.type, c.category, QString::fromUtf8(c.message)), c.report);
    }
}

TEST(DisplayPlatformTest, TheWaylandSocketIsWhereAWaylandClientLooksForIt)
{
    // waylandDisplay and runtimeFolder are what WAYLAND_DISPLAY and XDG_RUNTIME_DIR hold; socket
    // is the path expected, or empty where none can be found.
    struct Case {
        const char* what;
        QByteArray waylandDisplay;
        QByteArray runtimeFolder;
        QByteArray socket;
    };
    // A name is joined to the runtime folder, with "wayland-0" for an empty name. A path beginning
    // with "/" stands alone, and a name with no runtime folder, or with one that is not a full
    // path, gives no socket at all.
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
        // Only the Wayland variables and the runtime folder vary; ":0" fills the display, which
        // the socket does not depend on.
        EXPECT_EQ(waylandSocket({ "", ":0", c.waylandDisplay, c.runtimeFolder }), c.socket);
    }
}

TEST(DisplayPlatformTest, TheCommandLinesPlatformAndDisplayCountAsQtReadsThem)
{
    // environmentChoice is QT_QPA_PLATFORM's value, and arguments the full argv, the program's
    // name first.
    struct Case {
        const char* what;
        QByteArray environmentChoice;
        QByteArrayList arguments;
        QByteArray platform;
        // Empty by default, for the cases that name no display.
        QByteArray display = {};
    };
    // As in Qt, the first argument is the program's name and is passed over, and an option that
    // takes a value takes the next argument whatever it is. So in "-title -platform wayland" the
    // word "-platform" is -title's value, and "wayland" is a plain argument. -title and -name take
    // a value only where the choice is X's: with the environment's "wayland", -title takes none,
    // and "-platform offscreen" counts.
    const Case cases[] = {
        { "none", "", { "vernubo" }, "" },
        { "the environment's", "wayland", { "vernubo" }, "wayland" },
        { "the command line's", "", { "vernubo", "-platform", "offscreen" }, "offscreen" },
        { "with two dashes", "", { "vernubo", "--platform", "offscreen", "--display", ":3.1" }, "offscreen", ":3.1" },
        { "the command line's over the environment's", "xcb", { "vernubo", "-platform", "wayland" }, "wayland" },
        { "the last of the command line", "",
            { "vernubo", "-platform", "xcb", "-display", ":3", "-platform", "offscreen", "-display", ":4" },
            "offscreen", ":4" },
        { "no value after it", "xcb", { "vernubo", "-platform" }, "xcb" },
        { "no display after it", "", { "vernubo", "-display" }, "" },
        { "joined by an equals sign: not Qt's form", "", { "vernubo", "-platform=offscreen", "-display=:3" }, "" },
        { "the value of another option", "", { "vernubo", "-platformtheme", "-platform", "offscreen" }, "" },
        { "the program's name", "", { "-platform", "offscreen", "-display", ":3" }, "", ":3" },
        { "X's own option with a value on X", "", { "vernubo", "-title", "-platform", "wayland" }, "" },
        { "X's own option elsewhere takes no value", "wayland",
            { "vernubo", "-title", "-platform", "offscreen", "-display", ":3" }, "offscreen", ":3" },
        { "the display as the value of X's -title", "", { "vernubo", "-title", "-display", ":3" }, "", "" },
        { "the display as the value of X's -name", "", { "vernubo", "-name", "-display", ":3" }, "", "" },
        // The X platform reads -display only after Qt has taken the platform's options.
        { "a platform after -display, which takes none of Qt's options for its value", "",
            { "vernubo", "-display", "-platform", "offscreen" }, "offscreen", "" },
        { "a display after a platform option, which Qt takes first", "",
            { "vernubo", "-display", "-geometry", "10x10", ":3" }, "", ":3" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both functions get the same input; the platform falls back on the environment's choice
        // and the display on nothing.
        EXPECT_EQ(userPlatform(c.environmentChoice, c.arguments), c.platform);
        EXPECT_EQ(commandLineDisplay(c.environmentChoice, c.arguments), c.display);
    }
}

TEST(DisplayPlatformTest, QtGetsThePlatformChosenAndNoDisplayThatWasGivenUp)
{
    // choice is what the program decided, and qtArguments is the argv Qt must get for it.
    struct Case {
        const char* what;
        QByteArray environmentChoice;
        QByteArrayList arguments;
        PlatformChoice choice;
        QByteArrayList qtArguments;
    };
    // The program's platform goes in as "-platform" straight after the program's name, and each
    // platform option of the user's is taken out. Where X is given up, each display option goes
    // too: "vernubo --platform wayland;xcb -reverse -platform xcb;wayland" with the choice
    // "wayland", X given up, becomes "vernubo -platform wayland -reverse". An option's value is
    // left as it is, so "-title -platform" keeps "-platform" as -title's value.
    const Case cases[] = {
        { "nothing chosen", "", { "vernubo", "-display", ":3" }, {}, { "vernubo", "-display", ":3" } },
        { "the program's choice", "", { "vernubo", "-reverse" }, { "xcb;wayland" },
            { "vernubo", "-platform", "xcb;wayland", "-reverse" } },
        { "the program's choice with no program name", "", {}, { "wayland" }, { "-platform", "wayland" } },
        { "the rest of the user's list in place of the list", "",
            { "vernubo", "--platform", "wayland;xcb", "-reverse", "-platform", "xcb;wayland" }, { "wayland", true },
            { "vernubo", "-platform", "wayland", "-reverse" } },
        { "no display once X is given up", "", { "vernubo", "-display", ":3", "-reverse", "--display", ":4" },
            { "wayland", true }, { "vernubo", "-platform", "wayland", "-reverse" } },
        { "X kept: its display too", "offscreen", { "vernubo", "-display", ":3" }, {},
            { "vernubo", "-display", ":3" } },
        { "an option's value is no option", "", { "vernubo", "-title", "-platform", "-display", ":3" },
            { "wayland", true }, { "vernubo", "-platform", "wayland", "-title", "-platform" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(qtArguments(c.environmentChoice, c.arguments, c.choice), c.qtArguments);
    }
}

TEST(DisplayPlatformTest, TheSessionBusIsFoundWithoutTheDisplayWhereItsLibraryFindsIt)
{
    // Two runtime folders: one left empty, and one that holds a socket named "bus".
    QTemporaryDir runtime;
    QTemporaryDir withBus;
    ASSERT_TRUE(runtime.isValid() && withBus.isValid());
    leftSocket(withBus.path(), QStringLiteral("bus"));
    const QByteArray empty = QFile::encodeName(runtime.path());
    const QByteArray holdingTheBus = QFile::encodeName(withBus.path());
    // A bus address set in the environment is enough, even with nothing in the runtime folder.
    EXPECT_TRUE(sessionBusWithoutDisplay("unix:path=/run/user/1000/bus", empty));
    // With no address set, the "bus" socket in the runtime folder counts as a bus.
    EXPECT_TRUE(sessionBusWithoutDisplay({}, holdingTheBus));
    EXPECT_FALSE(sessionBusWithoutDisplay({}, empty));
    // No address and no runtime folder: no bus.
    EXPECT_FALSE(sessionBusWithoutDisplay({}, {}));
}

// The program itself, started beside a silent X server, one that refuses it, displays no X server can
// serve, Wayland or none, with a session bus or none, and with platforms and a display of the user's:
// it shows its start screen, or says on its standard error why it cannot start and ends with status 1,
// well before a deadline that ends a program that hangs. Where no session bus is set and the session
// bus's starter through X is installed (dbus-launch, of dbus-x11), a program that reached a silent X
// server would hang there.
TEST(DisplayPlatformTest, AStartNeverHangsAndShowsTheProgramOrSaysWhyItCannot)
{
    // The MIT cookie the guarded X server is made with; the right authority file below holds the
    // same bytes.
    const QByteArray cookie = QByteArrayLiteral("\x5a\x3c\x11\x98\x07\xe2\x4b\x6d\x90\x21\xcf\x3e\x77\x08\xb4\x1d");
    PrivateXServer x;
    PrivateXServer guarded(cookie);
    // Its client slots are filled below until one is left.
    PrivateXServer oneSlotLeft({}, 64);
    // Its client slots are filled below until none is left.
    PrivateXServer noSlotLeft({}, 64);
    PrivateWayland wayland;
    PrivateSessionBus bus;
    QTemporaryDir noWayland; // a runtime folder with a socket left by a compositor that is gone
    QTemporaryDir home; // the programs' home, and the X authorisations
    QTemporaryDir closed; // a runtime folder closed to the user
    // A library that Qt's X platform alone needs, broken: the platform's plugin cannot be loaded.
    QTemporaryDir broken;
    // Put into a case's environment, it makes the dynamic loader find the broken library first.
    const std::pair brokenLibraries(QStringLiteral("LD_LIBRARY_PATH"), broken.path());
    // A file with the library's name but no library in it, so loading Qt's X platform fails and
    // the Wayland platform is not touched.
    if (!broken.isValid()
        || writtenFile(broken.filePath(QStringLiteral("libxcb-icccm.so.4")), "not a library").isEmpty()) {
        GTEST_SKIP() << "no temporary folder";
    }
    // Without these servers and tools the cases cannot be set up, so the test is skipped, not
    // failed.
    if (x.display().isEmpty() || guarded.display().isEmpty() || oneSlotLeft.display().isEmpty()
        || noSlotLeft.display().isEmpty() || !wayland.running() || bus.address().isEmpty() || !noWayland.isValid()
        || !home.isValid() || !closed.isValid()) {
        GTEST_SKIP() << "no X server (Xvfb), Wayland compositor (weston), Qt's Wayland platform or session bus "
                        "(dbus-daemon) here";
    }
    // Not an assertion: a machine without dbus-launch fails this check but still runs every case,
    // just without the hang through the display.
    EXPECT_FALSE(QStandardPaths::findExecutable(QStringLiteral("dbus-launch")).isEmpty())
        << "dbus-x11 is not installed: a start with no session bus does not try the display";
    // From here on, x's display is the silent X server of the cases.
    x.stop();
    // No permissions at all; they are given back after the runs.
    QFile::setPermissions(closed.path(), {});
    const QString silent = QString::fromLatin1(x.display());
    const QString answering = QString::fromLatin1(guarded.display());
    // A display number 1000 above the silent one, which no private server here has: ":5" gives
    // ":1005".
    const QString absent = QStringLiteral(":") + QString::number(silent.mid(1).toInt() + 1000);
    const QString stale = leftSocket(noWayland.path(), QStringLiteral("wayland-1"));
    // One local entry for this host and the guarded display's number (its name without ":"),
    // holding the server's cookie.
    const QString rightCookie = writtenFile(home.filePath(QStringLiteral("right")),
        xAuthorityContents({ { XAuthorityLocal, hostName(), guarded.display().mid(1), mitCookie, cookie } }));
    // A wildcard entry, so it matches any display, holding a cookie other than the server's.
    const QString wrongCookie = writtenFile(home.filePath(QStringLiteral("wrong")),
        xAuthorityContents({ { XAuthorityWild, {}, {}, mitCookie, QByteArray(16, '\x01') } }));
    // The X client library sends the ciphered kind where the file has it beside the right cookie.
    const QString ciphered = writtenFile(home.filePath(QStringLiteral("ciphered")),
        xAuthorityContents({ { XAuthorityLocal, hostName(), guarded.display().mid(1), mitCookie, cookie },
            { XAuthorityLocal, hostName(), guarded.display().mid(1), "XDM-AUTHORIZATION-1",
                QByteArray(16, '\x02') } }));
    // Each file must have been written, or the cases that point XAUTHORITY at it would test
    // nothing.
    ASSERT_FALSE(rightCookie.isEmpty() || wrongCookie.isEmpty() || ciphered.isEmpty());
    // Compositors that take the connection and say nothing (a stopped one), or close it at once.
    ScriptedCompositor silentAlone({});
    ScriptedCompositor silentBesideX({});
    ScriptedCompositor closing({ QByteArray() });
    ScriptedCompositor closingChosen({ QByteArray() });
    ScriptedCompositor silentAfterRefusedX({});
    ScriptedCompositor silentAfterBrokenX({});
    ScriptedCompositor silentAfterQuietX({});
    ScriptedCompositor silentBesideAnsweringX({});
    ScriptedCompositor silentBeforeAnsweringX({});
    // One that answers the program's check, then closes the connection Qt opens.
    ScriptedCompositor closingOnQt({ waylandDone, QByteArray() });
    // Each compositor must have a socket, since the cases name them by path.
    for (const ScriptedCompositor* compositor :
        { &silentAlone, &silentBesideX, &closing, &closingChosen, &silentAfterRefusedX, &silentAfterBrokenX,
            &silentAfterQuietX, &silentBesideAnsweringX, &silentBeforeAnsweringX, &closingOnQt }) {
        ASSERT_FALSE(compositor->socketPath().isEmpty());
    }
    // weston, busy as a client comes: its answer to the client's first round trip comes late.
    LateCompositor slightlyLate(wayland, QStringLiteral("1.5"));
    LateCompositor late(wayland, QStringLiteral("3"));
    ASSERT_TRUE(slightlyLate.running() && late.running());
    // A socket's path as bytes, as the sentence builders take it.
    const auto socketOf
        = [](const ScriptedCompositor& compositor) { return QFile::encodeName(compositor.socketPath()); };
    // Leaves one client slot free, so the program can still connect.
    const TakenClientSlots allButOne(oneSlotLeft.display(), 1);
    // Leaves no slot, so the server refuses the program.
    const TakenClientSlots all(noSlotLeft.display(), 0);
    ASSERT_TRUE(allButOne.filled() && all.filled());

    // How WAYLAND_DISPLAY and XDG_RUNTIME_DIR are set for a case; the map below gives
    // WAYLAND_DISPLAY, and the runtime folder is picked after it.
    enum class Wayland { None, Named, Default, Path, Stale, Missing, Empty, Closed, Scripted, SlightlyLate, Late };
    struct Case {
        const char* what;
        QString display;
        Wayland wayland;
        bool sessionBus;
        QStringList arguments;
        QByteArray errors; // empty: the start screen is shown
        QList<std::pair<QString, QString>> more = {}; // other variables
        // Where Qt failed after the program's check: what Qt says before the program's sentence.
        QByteArray qtSaid = {};
        ScriptedCompositor* compositor = nullptr; // Wayland::Scripted's, by its path
        // Whether the program may find the failure before Qt says it: then Qt's words, where they come,
        // come before the program's sentence.
        bool foundFirstMaybe = false;
        bool compositorUnasked = false; // whether the program leaves Wayland::Scripted's compositor alone
    };
    using enum XServerState;
    const WaylandState noCompositor = WaylandState::Absent;
    // No arguments.
    const QStringList none;
    const QStringList offscreen { QStringLiteral("-platform"), QStringLiteral("offscreen") };
    const auto platform
        = [](const char* list) { return std::pair(QStringLiteral("QT_QPA_PLATFORM"), QString::fromLatin1(list)); };
    // An XAUTHORITY setting that points at one of the authority files.
    const auto authority = [](const QString& file) { return std::pair(QStringLiteral("XAUTHORITY"), file); };
    // The command line's own display, given as "-display" and its value.
    const auto displayOption = [](const QString& display) {
        return QStringList { QStringLiteral("-display"), display };
    };
    // The displays' names as bytes, as the sentence builders take them.
    const QByteArray silentName = silent.toLatin1();
    const QByteArray answeringName = answering.toLatin1();
    // The display of the server with no client slot left.
    const QString full = QString::fromLatin1(noSlotLeft.display());
    // Each case gives the display, the Wayland set-up, whether there is a session bus and the
    // arguments, and then either nothing, where the start screen must be shown, or the exact
    // sentence on standard error. Runs are matched to cases by index, so the two lists keep one
    // order.
    const Case cases[] = {
        { "a silent X server beside Wayland, with a session bus", silent, Wayland::Named, true, none, {} },
        { "a silent X server beside Wayland, with no session bus", silent, Wayland::Named, false, none, {} },
        { "a silent X server beside the default Wayland socket", silent, Wayland::Default, false, none, {} },
        { "a silent X server beside Wayland by its path", silent, Wayland::Path, false, none, {} },
        { "a silent X server alone", silent, Wayland::None, false, none,
            cannotStartMessage(silentName, Silent, noCompositor) },
        { "a silent X server alone, with a session bus", silent, Wayland::None, true, none,
            cannotStartMessage(silentName, Silent, noCompositor) },
        { "a silent X server beside a Wayland socket nobody listens on", silent, Wayland::Stale, false, none,
            cannotStartMessage(silentName, Silent, noCompositor) },
        { "a silent X server beside a Wayland socket that is not there", silent, Wayland::Missing, false, none,
            cannotStartMessage(silentName, Silent, noCompositor) },
        { "an absent display alone", absent, Wayland::None, false, none,
            cannotStartMessage(absent.toLatin1(), Absent, noCompositor) },
        { "an absent display beside Wayland", absent, Wayland::Named, false, none, {} },
        { "no display and no Wayland", {}, Wayland::None, false, none, cannotStartMessage({}, Absent, noCompositor) },
        { "the command line's offscreen beside an absent display", absent, Wayland::None, false, offscreen, {} },
        { "the command line's offscreen beside a silent X server", silent, Wayland::None, false, offscreen, {} },
        { "the command line's Wayland beside a silent X server", silent, Wayland::Named, false,
            { QStringLiteral("--platform"), QStringLiteral("wayland") }, {} },
        { "Wayland before X in QT_QPA_PLATFORM, beside a silent X server", silent, Wayland::Named, false, none, {},
            { platform("wayland;xcb") } },
        { "Wayland's EGL before X in QT_QPA_PLATFORM, beside a silent X server", silent, Wayland::Named, false, none,
            {}, { platform("wayland-egl;xcb") } },
        { "the command line's Wayland before X, beside a silent X server", silent, Wayland::Named, false,
            { QStringLiteral("-platform"), QStringLiteral("wayland;xcb") }, {} },
        { "X before Wayland in QT_QPA_PLATFORM, beside a silent X server and no Wayland", silent, Wayland::None, false,
            none, cannotStartMessage(silentName, Silent, noCompositor), { platform("XCB;wayland") } },
        { "QT_QPA_PLATFORM's Wayland with no Wayland", {}, Wayland::None, false, none,
            waylandChosenMessage(noCompositor), { platform("wayland") } },
        { "an X server that refuses the program, alone", answering, Wayland::None, false, none,
            cannotStartMessage(answeringName, Unauthorised, noCompositor) },
        { "an X server that refuses the program, beside Wayland", answering, Wayland::Named, false, none, {} },
        { "an X server given its cookie", answering, Wayland::None, true, none, {}, { authority(rightCookie) } },
        { "an X server given a wrong cookie", answering, Wayland::None, false, none,
            cannotStartMessage(answeringName, Unauthorised, noCompositor), { authority(wrongCookie) } },
        { "a display whose number is no number", QStringLiteral(":abc"), Wayland::None, false, none,
            cannotStartMessage(":abc", Absent, noCompositor) },
        { "a display whose number is no number, beside Wayland", QStringLiteral(":abc"), Wayland::Named, false, none,
            {} },
        { "a display number no socket can have", QStringLiteral(":99999999"), Wayland::None, false, none,
            cannotStartMessage(":99999999", Absent, noCompositor) },
        { "a screen the X server does not have", answering + QStringLiteral(".5"), Wayland::None, false, none,
            cannotStartMessage(answeringName + ".5", Absent, noCompositor), { authority(rightCookie) } },
        { "an empty WAYLAND_DISPLAY beside the default Wayland socket", {}, Wayland::Empty, false, none, {} },
        { "the command line's display over a silent DISPLAY", silent, Wayland::None, true, displayOption(answering), {},
            { authority(rightCookie) } },
        { "the command line's display with no DISPLAY", {}, Wayland::None, true, displayOption(answering), {},
            { authority(rightCookie) } },
        { "the command line's silent display over an answering DISPLAY", answering, Wayland::None, false,
            displayOption(silent), cannotStartMessage(silentName, Silent, noCompositor), { authority(rightCookie) } },
        { "a runtime folder closed to the user", {}, Wayland::Closed, false, none,
            cannotStartMessage({}, Absent, WaylandState::Forbidden,
                QFile::encodeName(closed.filePath(PrivateWayland::socketName()))) },
        { "an X server with one client slot left", QString::fromLatin1(oneSlotLeft.display()), Wayland::None, true,
            none, {} },
        { "an X server with no client slot left", full, Wayland::None, true, none,
            cannotStartMessage(full.toLatin1(), Refuses, noCompositor) },
        // With no runtime folder there is no Wayland to try after X, and the X server answered the check.
        { "an XDM-AUTHORIZATION-1 the X server refuses, before the right cookie", answering, Wayland::None, true, none,
            platformFailedMessage({ {}, answeringName }, { "xcb" }, true),
            { authority(ciphered), { QStringLiteral("XDG_RUNTIME_DIR"), QStringLiteral("") } },
            "could not connect to display " + answeringName },
        // Where a compositor may be, it is asked once Qt's X platform has failed.
        { "an XDM-AUTHORIZATION-1 the X server refuses, and a Wayland compositor that does not answer", answering,
            Wayland::Scripted, true, none,
            xPlatformFailedMessage(answeringName, true, WaylandState::Silent, socketOf(silentAfterRefusedX)),
            { authority(ciphered) }, "could not connect to display " + answeringName, &silentAfterRefusedX },
        { "an X server that answers, and an X platform of Qt's that cannot be loaded", answering, Wayland::None, true,
            none, xPlatformFailedMessage(answeringName, false, noCompositor),
            { authority(rightCookie), brokenLibraries }, "Could not load the Qt platform plugin \"xcb\"" },
        { "an X platform of Qt's that cannot be loaded, beside Wayland", answering, Wayland::Named, true, none, {},
            { authority(rightCookie), brokenLibraries } },
        { "an X platform of Qt's that cannot be loaded, and a Wayland compositor that does not answer", answering,
            Wayland::Scripted, true, none,
            xPlatformFailedMessage(answeringName, false, WaylandState::Silent, socketOf(silentAfterBrokenX)),
            { authority(rightCookie), brokenLibraries }, "Could not load the Qt platform plugin \"xcb\"",
            &silentAfterBrokenX },
        // Qt's word that its X platform failed is heard whatever the user's logging rules, and shown only
        // where they show it.
        { "the same, where the user's logging rules hide Qt's platform's words", answering, Wayland::Scripted, true,
            none, xPlatformFailedMessage(answeringName, false, WaylandState::Silent, socketOf(silentAfterQuietX)),
            { authority(rightCookie), brokenLibraries,
                { QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("qt.qpa.*=false") } },
            {}, &silentAfterQuietX },
        // A start where X answers does not wait on Wayland: the compositor is not even asked.
        { "a Wayland compositor that does not answer, beside an X server that answers", answering, Wayland::Scripted,
            true, none, {}, { authority(rightCookie) }, {}, &silentBesideAnsweringX, false, true },
        // Qt would try the user's Wayland first.
        { "the user's Wayland before X, with a compositor that does not answer, beside an X server that answers",
            answering, Wayland::Scripted, true, none, {}, { authority(rightCookie), platform("wayland;xcb") }, {},
            &silentBeforeAnsweringX },
        // A busy compositor answers late, as a desktop does at login.
        { "a Wayland compositor that answers 1.5 s late, alone", {}, Wayland::SlightlyLate, false, none, {} },
        { "a Wayland compositor that answers 1.5 s late, beside a silent X server", silent, Wayland::SlightlyLate,
            false, none, {} },
        { "a Wayland compositor that answers 3 s late, beside an X server that refuses the program", answering,
            Wayland::Late, false, none, {} },
        { "a Wayland compositor that does not answer, alone", {}, Wayland::Scripted, false, none,
            cannotStartMessage({}, Absent, WaylandState::Silent, socketOf(silentAlone)), {}, {}, &silentAlone },
        { "a Wayland compositor that does not answer, beside a silent X server", silent, Wayland::Scripted, false, none,
            cannotStartMessage(silentName, Silent, WaylandState::Silent, socketOf(silentBesideX)), {}, {},
            &silentBesideX },
        { "a Wayland compositor that closes the connection, beside an X server that refuses the program", answering,
            Wayland::Scripted, false, none,
            cannotStartMessage(answeringName, Unauthorised, WaylandState::Closed, socketOf(closing)), {}, {},
            &closing },
        { "QT_QPA_PLATFORM's Wayland with a compositor that closes the connection", {}, Wayland::Scripted, false, none,
            waylandChosenMessage(WaylandState::Closed, socketOf(closingChosen)), { platform("wayland") }, {},
            &closingChosen },
        { "a Wayland compositor that answers the check and closes Qt's connection", {}, Wayland::Scripted, false, none,
            waylandBrokeMessage(QtPlatformReport::WaylandClosed), {}, "The Wayland connection broke.", &closingOnQt,
            true },
    };
    QList<ProgramStart> starts;
    for (const Case& c : cases) {
        // Only these set-ups use the real compositor's runtime folder. The scripted and late
        // compositors are named by full path, so their cases are given the folder with the stale
        // socket.
        const bool onWayland = c.wayland == Wayland::Named || c.wayland == Wayland::Default
            || c.wayland == Wayland::Path || c.wayland == Wayland::Empty;
        // Default and None both give a null value, which removes WAYLAND_DISPLAY, while Empty sets
        // it empty. at() throws on a missing key, so each enumerator must have an entry.
        const QString waylandDisplay = std::map<Wayland, QString> {
            { Wayland::None, {} },
            { Wayland::Named, PrivateWayland::socketName() },
            { Wayland::Default, {} },
            { Wayland::Path, wayland.socketPath() },
            { Wayland::Stale, QFileInfo(stale).fileName() },
            { Wayland::Missing, QStringLiteral("wayland-2") },
            { Wayland::Empty, QStringLiteral("") },
            { Wayland::Closed, {} },
            { Wayland::Scripted, c.compositor ? c.compositor->socketPath() : QString() },
            { Wayland::SlightlyLate, slightlyLate.socketPath() },
            { Wayland::Late, late.socketPath() },
        }.at(c.wayland);
        // The closed folder goes only to the Closed set-up; every other case that is not on the
        // real compositor gets the folder holding the stale socket.
        const QString runtime = onWayland  ? wayland.runtimeFolder()
            : c.wayland == Wayland::Closed ? closed.path()
                                           : noWayland.path();
        // A null display or bus address removes the variable, so "no display" and "no session bus"
        // mean the variable is not there at all.
        QList<std::pair<QString, QString>> variables {
            { QStringLiteral("DISPLAY"), c.display },
            { QStringLiteral("WAYLAND_DISPLAY"), waylandDisplay },
            { QStringLiteral("XDG_RUNTIME_DIR"), runtime },
            { QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), c.sessionBus ? bus.address() : QString() },
        };
        // The case's other variables come last and win over these, as the empty XDG_RUNTIME_DIR
        // does for the XDM-AUTHORIZATION-1 case. Only the closed folder's case drops root's power
        // over permissions.
        starts << ProgramStart { variables + c.more, c.arguments, c.wayland == Wayland::Closed };
    }
    const QList<ProgramRun> runs = runPrograms(starts, home.path());
    // The owner's permissions come back before the checks, so the temporary folder can be removed
    // at the end of the test.
    QFile::setPermissions(closed.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    for (qsizetype i = 0; i < runs.size(); ++i) {
        const Case& c = cases[i];
        const ProgramRun& run = runs[i];
        SCOPED_TRACE(c.what);
        // No sentence expected: the start screen must have been shown, and nothing but its mark
        // printed.
        if (c.errors.isEmpty()) {
            EXPECT_EQ(run.output, QByteArray("shown\n")) << run.errors.toStdString();
            // Qt's Wayland platform (6.4) now and then never ends a program that quits at once after its
            // first paint: its event thread waits at the end for a read that never comes. That is no
            // start that hangs, which is what is tried here.
            if (run.ended || c.arguments == offscreen) {
                EXPECT_EQ(run.status, 0) << run.errors.toStdString();
            }
        } else {
            // Every start that cannot go on must end with status 1 and not hang.
            EXPECT_EQ(run.status, EXIT_FAILURE) << run.errors.toStdString();
            // Where Qt failed after the program's check, Qt may speak first. The sentence must
            // then come once, at the very end, and Qt's words, where they were heard, must begin
            // before it: with an error text of 120 bytes and a sentence of 100, they must begin
            // before byte 20.
            if (!c.qtSaid.isEmpty()) {
                EXPECT_TRUE(run.errors.endsWith(c.errors)) << run.errors.toStdString();
                EXPECT_EQ(run.errors.count(c.errors), 1) << run.errors.toStdString();
                const qsizetype said = run.errors.indexOf(c.qtSaid);
                EXPECT_TRUE(
                    (said < 0 && c.foundFirstMaybe) || (said >= 0 && said < run.errors.size() - c.errors.size()))
                    << run.errors.toStdString();
            } else {
                // Otherwise the sentence must be all of standard error. Both sides are made
                // std::string so that a failure shows them as text.
                EXPECT_EQ(run.errors.toStdString(), c.errors.toStdString());
            }
            // A start that fails shows no start screen.
            EXPECT_EQ(run.output, QByteArray());
        }
        // Where X answers, the program must not ask the Wayland compositor at all.
        if (c.compositorUnasked) {
            EXPECT_FALSE(c.compositor->connectedTo());
        }
    }
}
