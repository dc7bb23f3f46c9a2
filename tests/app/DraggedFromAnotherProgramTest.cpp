// A text moved with the mouse from another program onto a box of a window, as a user moves it, on an
// X server of the test's own (check-window-states.py runs this program beside it, through X): the
// other program (drag_source, DragSource.cpp) holds the text selected in a box of Qt's own, and Qt
// there drags it when the pointer is pressed on it and moved; the pointer is pressed, moved and let go
// through the X server itself (xdotool), so that the two programs talk as a desktop has them talk
// (XDND). The other program tells what it was told of the drop and what its box then holds.

#include "support/OwnSessionProcess.h"
#include "support/TestServices.h"
#include "support/UserPaste.h"

#include "app/AllWindows.h"
#include "windowing/InputText.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDropEvent>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QUrl>
#include <QWindow>

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <optional>

namespace {

// The X server and the other program answer in milliseconds; this only bounds a wait for an answer
// that never comes, on a busy machine and in the sanitizer build too.
constexpr int Answer = 20000;

// xdotool on the test's X server, which sends the pointer's presses and moves as the server's own input.
bool onTheServer(const QStringList& arguments)
{
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), arguments);
    return xdotool.waitForFinished(Answer) && xdotool.exitStatus() == QProcess::NormalExit && xdotool.exitCode() == 0;
}

QStringList movedTo(const QPoint& at)
{
    return { QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()) };
}

// Waits until the X server has carried out every request the program has made so far: the answers
// its windows gave to a drag's moves are then with the program the drag began in, before anything
// the pointer does next.
void roundTrip()
{
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11->connection();
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

// Where on the screen a window was last handed a drag's entry or move.
class DragPlaces : public QObject {
public:
    explicit DragPlaces(QWindow* window)
        : m_window(window)
    {
        window->installEventFilter(this);
    }
    ~DragPlaces() override
    {
        if (m_window) {
            m_window->removeEventFilter(this);
        }
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
            last = m_window->mapToGlobal(static_cast<QDropEvent*>(event)->position().toPoint());
        }
        return false;
    }

    std::optional<QPoint> last;

private:
    QPointer<QWindow> m_window; // gone with its window where the window is closed for good
};

// The other program, its box holding the text selected, its window at the corner given.
class DragSource {
public:
    DragSource(const QString& text, const QPoint& corner)
    {
        m_program.start(
            QStringLiteral(DRAG_SOURCE), { text, QString::number(corner.x()), QString::number(corner.y()) });
    }

    // The next line it says, once it says it.
    std::optional<QByteArray> nextLine()
    {
        if (!QTest::qWaitFor(
                [this] { return m_program.canReadLine() || m_program.state() == QProcess::NotRunning; }, Answer)
            || !m_program.canReadLine()) {
            return std::nullopt;
        }
        return m_program.readLine().trimmed();
    }

private:
    OwnSessionProcess m_program;
};

struct Case {
    const char* what;
    const char* window;
    const char* box;
    QString text;
    bool taken;
};

} // namespace

// A text the box refuses (a character outside Windows-1252, a text longer than the box takes, a key
// its rule refuses) is refused as the drag moves over the box, silently, and stays in the program it
// was moved from; a text the box takes is moved: the other program loses it and the box holds it.
TEST(DraggedFromAnotherProgram, ARefusedTextStaysWhereItWasMovedFromAndATakenOneIsMoved)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    const QString outside = QStringLiteral("A") + QChar(0x15D);
    const Case cases[] = {
        { "a line box, a character outside Windows-1252", "frmArchivio", "txtCognome", outside, false },
        { "a line box, longer than the field", "frmArchivio", "txtCAP", QStringLiteral("0012345678"), false },
        { "a line box, a key its rule refuses", "frmBrimol", "txtAnno", QStringLiteral("7O"), false },
        { "a line box, taken", "frmArchivio", "txtCognome", QStringLiteral("Rossi"), true },
        { "an editable list, a key its rule refuses", "frmBrimol", "txtProv", QStringLiteral("R1"), false },
        { "an editable list, a character outside Windows-1252", "frmArchivio", "txtProv", outside, false },
        { "an editable list, taken", "frmBrimol", "txtProv", QStringLiteral("RM"), true },
        { "a declaration's body, a character outside Windows-1252", "frmGenerica", "txtCodFisc", outside, false },
        { "a declaration's body, longer than the body takes", "frmGenerica", "txtCodFisc",
            QStringLiteral("di aver versato i contributi dovuti ").repeated(2000).left(65536), false },
        { "a declaration's body, taken", "frmGenerica", "txtCodFisc", QStringLiteral("Dichiaro"), true },
    };

    TestServices t;
    registerAllWindows(t.windows, [] {});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString name = QString::fromLatin1(c.window);
        ASSERT_TRUE(t.windows.show(name));
        QWidget* window = t.windows.find(name);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        QWidget* box = window->findChild<QWidget*>(QString::fromLatin1(c.box));
        ASSERT_NE(box, nullptr);
        clearInput(box);
        QWidget* surface = surfaceOf(box);
        const QPoint target = surface->mapToGlobal(surface->rect().center());
        DragPlaces places(window->windowHandle());

        // The other program's window away from the box, in the half of the screen the box is not in.
        const QRect screen = window->screen()->geometry();
        const QPoint corner(0, target.y() > screen.height() / 2 ? 0 : screen.height() - 120);
        DragSource source(c.text, corner);
        const std::optional<QByteArray> ready = source.nextLine();
        ASSERT_TRUE(ready && ready->startsWith("ready ")) << (ready ? ready->toStdString() : "no answer");
        const QList<QByteArray> place = ready->split(' ');
        const QPoint press(place.at(1).toInt(), place.at(2).toInt());
        t.messages.clear();

        // Pressed on the selection and moved along it, where Qt begins the drag; then Shift held, with
        // which a user moves what a Qt program would otherwise copy into another one.
        ASSERT_TRUE(onTheServer(movedTo(press) + QStringList { QStringLiteral("mousedown"), QStringLiteral("1") }
            + movedTo(press + QPoint(15, 0)) + movedTo(press + QPoint(40, 0))
            + QStringList { QStringLiteral("keydown"), QStringLiteral("shift") }));
        // Then over the box, one move at a time, each answered by the box before the next.
        for (const QPoint& step : { target - QPoint(12, 0), target - QPoint(4, 0), target, target + QPoint(3, 0) }) {
            ASSERT_TRUE(onTheServer(movedTo(step)));
            ASSERT_TRUE(QTest::qWaitFor([&] { return places.last == step; }, Answer))
                << "the window was last handed the drag at "
                << (places.last ? QStringLiteral("%1,%2").arg(places.last->x()).arg(places.last->y()).toStdString()
                                : "nowhere");
            roundTrip();
        }
        ASSERT_TRUE(onTheServer(
            { QStringLiteral("mouseup"), QStringLiteral("1"), QStringLiteral("keyup"), QStringLiteral("shift") }));

        const std::optional<QByteArray> ended = source.nextLine();
        ASSERT_TRUE(ended && ended->startsWith("ended ")) << (ended ? ended->toStdString() : "no answer");
        const QList<QByteArray> told = ended->split(' ');
        const int action = told.at(1).toInt();
        const QString kept = QUrl::fromPercentEncoding(told.value(2));
        if (c.taken) {
            EXPECT_EQ(action, int(Qt::MoveAction));
            EXPECT_EQ(kept, QString());
            EXPECT_TRUE(QTest::qWaitFor([&] { return inputText(box) == c.text; }, Answer))
                << inputText(box).toStdString();
        } else {
            EXPECT_EQ(action, int(Qt::IgnoreAction));
            EXPECT_EQ(kept, c.text);
            QApplication::processEvents();
            EXPECT_EQ(inputText(box), QString());
        }
        EXPECT_TRUE(t.messages.asked().isEmpty());
        EXPECT_EQ(t.messages.beeps(), 0);
        t.windows.closeAll();
        QApplication::processEvents();
    }
}
