#include "app/AllWindows.h"
#include "app/DisplayPlatform.h"
#include "app/ProgramIcon.h"
#include "platform/ArchiveLocation.h"
#include "platform/Services.h"
#include "printing/QtPagePrinter.h"
#include "windowing/HeldKeys.h"
#include "windowing/QtServices.h"
#include "windowing/WaylandTeardown.h"
#include "windowing/WindowStates.h"
#include "windowing/Windows.h"

#include <QApplication>
#include <QDate>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace {

// Calls `painted` once the window (or any part of it: its panel may cover it whole) has first been
// painted.
class OnFirstPaint : public QObject {
public:
    OnFirstPaint(QWidget* window, std::function<void()> painted)
        : QObject(window)
        , m_window(window)
        , m_painted(std::move(painted))
    {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && m_painted && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->window() == m_window) {
            QTimer::singleShot(0, std::exchange(m_painted, nullptr));
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* m_window;
    std::function<void()> m_painted;
};

// An environment variable's value, where it is set.
std::optional<QByteArray> variable(const char* name)
{
    return qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt;
}

} // namespace

int main(int argc, char** argv)
{
    // An empty WAYLAND_DISPLAY is no name for Qt's Wayland client, which would look for a socket of
    // no name in the runtime folder and end Qt; unset, it looks for "wayland-0", as waylandSocket does.
    if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        qunsetenv("WAYLAND_DISPLAY");
    }
    const QByteArrayList commandLine(argv, argv + argc);
    const QByteArray environmentPlatform = qgetenv("QT_QPA_PLATFORM");
    // Qt's -display wins over DISPLAY.
    QByteArray display = commandLineDisplay(environmentPlatform, commandLine);
    if (display.isEmpty()) {
        display = qgetenv("DISPLAY");
    }
    const QByteArray runtimeFolder = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray xAuthority = xAuthorityFile(variable("XAUTHORITY"), variable("HOME"));
    const DisplayEnvironment environment { userPlatform(environmentPlatform, commandLine), display,
        qgetenv("WAYLAND_DISPLAY"), runtimeFolder, qEnvironmentVariableIsSet("WAYLAND_SOCKET"),
        sessionBusWithoutDisplay(qgetenv("DBUS_SESSION_BUS_ADDRESS"), runtimeFolder) };
    int asked = -1; // the connection the X server answered, kept until Qt has its own (xServerState)
    const WaylandCheck wayland = [](const QByteArray& socket) { return waylandState(socket, serverWait); };
    const PlatformChoice choice = chosenPlatform(
        environment,
        [&asked, &xAuthority](const QByteArray& named) { return xServerState(named, xAuthority, serverWait, &asked); },
        wayland);
    if (!choice.failure.isEmpty()) {
        std::fputs(choice.failure.constData(), stderr);
        return EXIT_FAILURE;
    }
    if (choice.xGivenUp) {
        // Nothing in the program may reach the X server it gave up. Where no session bus is found
        // without it, the one the screen reader's bridge asks for is started through the display, and
        // would wait on a silent server for ever; with no display that start fails at once.
        qunsetenv("DISPLAY");
    } else if (!display.isEmpty()) {
        // -display wins over DISPLAY for all the program does: the session bus, where it is started
        // through X, is started through the display Qt opens.
        qputenv("DISPLAY", display);
    }
    QByteArrayList arguments = qtArguments(environmentPlatform, commandLine, choice);
    std::vector<char*> pointers;
    for (QByteArray& argument : arguments) {
        pointers.push_back(argument.data());
    }
    pointers.push_back(nullptr);
    int argumentCount = static_cast<int>(pointers.size()) - 1;
    keepWindowsExposedWhileFramesAreLate();
    // Where Qt cannot open the platform after all, the program says so as it does where it foresaw it, and
    // asks the Wayland compositor it left unasked before Qt tries it.
    std::optional<PlatformFailureCatch> catching(std::in_place, environment, choice, wayland);
    QApplication app(argumentCount, pointers.data());
    catching->applicationMade(QGuiApplication::platformName());
    if (asked >= 0) {
        ::close(asked);
    }
    // No organization name: the archive folder would otherwise gain one more level.
    QApplication::setApplicationName(QStringLiteral("Vernubo"));
    // The menu entry vernubo.desktop, whose icon Wayland compositors show, and the same icon for
    // the windows, which X11 task bars show.
    QApplication::setDesktopFileName(QStringLiteral("vernubo"));
    QApplication::setWindowIcon(programIcon());
    installFontSubstitutions();
    installItalianTranslation(app);
    keepHeldKeysWhereTheyWentDown(app);
    keepWindowsInOneState(app);

    QtMessageBoxes messages;
    HtmlHelp help(findHelpFile(QApplication::applicationDirPath()));
    QtClipboard clipboard;
    QtWebBrowser browser;
    QtPagePrinter printer;
    QtSaveFileDialog saveDialog;
    AppDataArchiveLocation archive;
    Services services { messages, help, clipboard, browser, printer, saveDialog, archive,
        [] { return QDate::currentDate(); } };

    Windows windows(services);
    registerAllWindows(windows);
    windows.show(QStringLiteral("frmVernubo3"));
    QWidget* start = windows.find(QStringLiteral("frmVernubo3"));
    // The program has started once its start screen is painted; till then, a Wayland connection that
    // Qt finds broken (a compositor that closed it after the check answered; Qt's Wayland platform may
    // find it only once the application is made) is said in the program's words.
    if (start) {
        new OnFirstPaint(start, [&catching] { catching.reset(); });
    } else {
        catching.reset();
    }
    // For the start-up benchmark: once the start screen has been painted, say so and quit.
    if (start && qEnvironmentVariableIsSet("VERNUBO_EXIT_WHEN_SHOWN")) {
        new OnFirstPaint(start, [] {
            std::fputs("shown\n", stdout);
            std::fflush(stdout);
            QCoreApplication::quit();
        });
    }
    return endBeforeWaylandTeardown(app.exec());
}
