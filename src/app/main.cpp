#include "app/AllWindows.h"
#include "app/ProgramIcon.h"
#include "platform/ArchiveLocation.h"
#include "platform/Services.h"
#include "printing/QtPagePrinter.h"
#include "windowing/QtServices.h"
#include "windowing/Windows.h"

#include <QApplication>
#include <QDate>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>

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

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // No organization name: the archive folder would otherwise gain one more level.
    QApplication::setApplicationName(QStringLiteral("Vernubo"));
    // The menu entry vernubo.desktop, whose icon Wayland compositors show, and the same icon for
    // the windows, which X11 task bars show.
    QApplication::setDesktopFileName(QStringLiteral("vernubo"));
    QApplication::setWindowIcon(programIcon());
    installFontSubstitutions();
    installItalianTranslation(app);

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
    return app.exec();
}
