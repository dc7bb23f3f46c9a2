#include "app/DisplayPlatform.h"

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
#include <unistd.h>

#include <optional>

namespace {

// A private X server (Xvfb) on a display number of its own, for as long as the test needs it.
class PrivateXServer {
public:
    PrivateXServer()
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty()) {
            return;
        }
        // It writes its display number once it takes clients.
        m_server.start(xvfb,
            { QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("640x480x24") });
        while (!m_server.canReadLine() && m_server.waitForReadyRead(30000)) { }
        const QByteArray number = m_server.readLine().trimmed();
        if (!number.isEmpty()) {
            m_display = ':' + number;
        }
    }
    ~PrivateXServer()
    {
        m_server.kill();
        m_server.waitForFinished();
    }
    PrivateXServer(const PrivateXServer&) = delete;
    PrivateXServer& operator=(const PrivateXServer&) = delete;

    // Empty when the server could not be started.
    const QByteArray& display() const { return m_display; }
    // Stops the server as a stopped or hung one is: it still takes connections, and answers none.
    void stop() { ::kill(pid_t(m_server.processId()), SIGSTOP); }

private:
    QProcess m_server;
    QByteArray m_display;
};

// A private Wayland compositor (weston, with no screen), where one is installed, and Qt can reach it.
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
        const QString socket = m_runtime.filePath(QStringLiteral("vernubo-test"));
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
            { QStringLiteral("--backend=headless-backend.so"), QStringLiteral("--socket=vernubo-test"),
                QStringLiteral("--idle-time=0") });
        if (!QFileInfo::exists(socket)) {
            waiting.exec();
        }
        m_running = QFileInfo::exists(socket) && m_compositor.state() == QProcess::Running;
    }
    ~PrivateWayland()
    {
        m_compositor.kill();
        m_compositor.waitForFinished();
    }
    PrivateWayland(const PrivateWayland&) = delete;
    PrivateWayland& operator=(const PrivateWayland&) = delete;

    bool running() const { return m_running; }
    QString runtimeFolder() const { return m_runtime.path(); }

private:
    QTemporaryDir m_runtime;
    QProcess m_compositor;
    bool m_running = false;
};

// What the program did when started with the given display variables: its exit status, what it
// printed on its standard output and on its standard error.
struct ProgramRun {
    int status = -1;
    QByteArray output;
    QByteArray errors;
};

ProgramRun runProgram(const QByteArray& display, const QString& wayland = {}, const QString& runtime = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    if (!wayland.isEmpty()) {
        environment.insert(QStringLiteral("WAYLAND_DISPLAY"), wayland);
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    }
    // The program ends once its start screen is painted.
    environment.insert(QStringLiteral("VERNUBO_EXIT_WHEN_SHOWN"), QStringLiteral("1"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(VERNUBO_EXECUTABLE), {});
    if (!program.waitForFinished(60000)) {
        program.kill();
        program.waitForFinished();
        return {};
    }
    return { program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1, program.readAllStandardOutput(),
        program.readAllStandardError() };
}

} // namespace

TEST(DisplayPlatformTest, XIsChosenWhereItAnswersUnlessTheUserChoseAPlatform)
{
    struct Case {
        const char* what;
        DisplayEnvironment environment;
        bool xAnswers;
        std::optional<QByteArray> platform;
    };
    const Case cases[] = {
        { "X alone", { "", ":0", "" }, true, "xcb" },
        { "Wayland alone: Qt's own choice", { "", "", "wayland-0" }, true, "" },
        { "Wayland with Xwayland beside it", { "", ":0", "wayland-0" }, true, "xcb;wayland" },
        { "the user's choice on a Wayland desktop", { "wayland", ":0", "wayland-0" }, true, "" },
        { "the user's choice on X", { "offscreen", ":0", "" }, true, "" },
        { "an empty choice is no choice", { "", ":1", "wayland-1" }, true, "xcb;wayland" },
        { "no display at all", { "", "", "" }, true, "" },
        { "a silent X server beside Wayland", { "", ":0", "wayland-0" }, false, "wayland" },
        { "a silent X server alone: no start", { "", ":0", "" }, false, std::nullopt },
        { "a silent X server the user chose", { "xcb", ":0", "" }, false, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QByteArrayList asked;
        const auto answers = [&c, &asked](const QByteArray& display) {
            asked << display;
            return c.xAnswers;
        };
        EXPECT_EQ(chosenPlatform(c.environment, answers), c.platform);
        // The X server is asked only where the program would choose it.
        const bool xChosen = c.environment.qtPlatform.isEmpty() && !c.environment.x11Display.isEmpty();
        EXPECT_EQ(asked, xChosen ? QByteArrayList { c.environment.x11Display } : QByteArrayList {});
    }
}

// An X server that takes the connection and never answers (a stopped one, as a hung one is): the
// check gives it up, and the program starts on Wayland where there is one, or says on its standard
// error that the X server does not answer and ends with an error status, instead of waiting for ever.
TEST(DisplayPlatformTest, ASilentXServerIsGivenUpAndTheProgramGoesToWaylandOrSaysSo)
{
    PrivateXServer x;
    if (x.display().isEmpty()) {
        GTEST_SKIP() << "no X server (Xvfb) to stop here";
    }
    // The connection it was answered on is handed on, to be kept until the program has its own: a
    // server whose last client leaves resets itself, and turns away whoever connects meanwhile.
    int held = -1;
    EXPECT_TRUE(xServerAnswers(x.display(), xServerWait, &held));
    EXPECT_GE(held, 0);
    EXPECT_TRUE(xServerAnswers("unix" + x.display() + ".0"));
    ::close(held);
    EXPECT_TRUE(xServerAnswers(x.display()));
    // No X server at all at a display number nobody uses.
    EXPECT_FALSE(xServerAnswers(":" + QByteArray::number(x.display().mid(1).toInt() + 1000)));

    x.stop();
    EXPECT_FALSE(xServerAnswers(x.display()));
    EXPECT_FALSE(xServerAnswers("unix" + x.display() + ".0"));

    const ProgramRun alone = runProgram(x.display());
    EXPECT_EQ(alone.status, EXIT_FAILURE);
    EXPECT_EQ(alone.errors, silentXServerMessage(x.display()));
    EXPECT_EQ(alone.output, QByteArray());

    PrivateWayland wayland;
    if (!wayland.running()) {
        GTEST_SKIP() << "no Wayland compositor (weston) or no Wayland platform of Qt here";
    }
    const ProgramRun onWayland = runProgram(x.display(), QStringLiteral("vernubo-test"), wayland.runtimeFolder());
    EXPECT_EQ(onWayland.status, 0) << onWayland.errors.toStdString();
    EXPECT_EQ(onWayland.output, QByteArray("shown\n"));
}
