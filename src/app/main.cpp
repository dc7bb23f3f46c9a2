#include "app/AllWindows.h"
#include "app/DisplayPlatform.h"
#include "app/ProgramIcon.h"
#include "platform/ArchiveLocation.h"
#include "platform/Services.h"
#include "printing/QtPagePrinter.h"
#include "windowing/Keys.h"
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
#include <vector>

namespace {

// For the start-up benchmark: once the start screen (or any part of it: its panel may cover it
// whole) has been painted, say so and quit.
class ReportFirstPaint : public QObject {
public:
    explicit ReportFirstPaint(QWidget* window)
        : QObject(window)
        , m_window(window)
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_reported && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->window() == m_window) {
            m_reported = true;
            QTimer::singleShot(0, [] {
                std::fputs("shown\n", stdout);
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* m_window;
    bool m_reported = false;
};

// The program's arguments with the window system it runs through put first, where the user chose
// none (chosenPlatform).
std::vector<char*> withPlatform(int argc, char** argv, QByteArray& platform)
{
    std::vector<char*> arguments(argv, argv + argc);
    if (!platform.isEmpty()) {
        static char option[] = "-platform";
        arguments.insert(arguments.begin() + (argc > 0 ? 1 : 0), { option, platform.data() });
    }
    arguments.push_back(nullptr);
    return arguments;
}

} // namespace

int main(int argc, char** argv)
{
    int asked = -1; // the connection the X server answered, kept until Qt has its own
    const PlatformChoice choice = chosenPlatform(
        { userPlatform(qgetenv("QT_QPA_PLATFORM"), QByteArrayList(argv, argv + argc)), qgetenv("DISPLAY"),
            qgetenv("WAYLAND_DISPLAY"), qgetenv("XDG_RUNTIME_DIR"), qEnvironmentVariableIsSet("WAYLAND_SOCKET") },
        [&asked](const QByteArray& named) { return xServerState(named, xServerWait, &asked); }, waylandListens);
    if (!choice.failure.isEmpty()) {
        std::fputs(choice.failure.constData(), stderr);
        return EXIT_FAILURE;
    }
    if (choice.xGivenUp) {
        // Nothing in the program may reach the X server it gave up. Where no session bus is set, the
        // one the screen reader's bridge asks for is started through the display, and would wait on
        // a silent server for ever; with no display that start fails at once.
        qunsetenv("DISPLAY");
    }
    QByteArray platform = choice.platform;
    std::vector<char*> arguments = withPlatform(argc, argv, platform);
    int argumentCount = static_cast<int>(arguments.size()) - 1;
    QApplication app(argumentCount, arguments.data());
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
    if (qEnvironmentVariableIsSet("VERNUBO_EXIT_WHEN_SHOWN")) {
        if (QWidget* start = windows.find(QStringLiteral("frmVernubo3"))) {
            qApp->installEventFilter(new ReportFirstPaint(start));
        }
    }
    return endBeforeWaylandTeardown(app.exec());
}
