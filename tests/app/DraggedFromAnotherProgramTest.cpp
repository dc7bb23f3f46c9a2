// A text moved with the mouse from another program onto a box of a window, as a user moves it, on a
// desktop of the test's own (check-window-states.py runs this program beside it): the other program
// (drag_source, DragSource.cpp) holds the text selected in a box of Qt's own, and Qt there drags it
// when the pointer is pressed on it and moved; the pointer is pressed, moved and let go through an X
// server (xdotool), so that the two programs talk as a desktop has them talk. On X (XDND) that X
// server is the programs' own. On Wayland (wl_data_device) it is the one weston runs on through its
// X11 back end, whose input is weston's seat, and the two programs are weston's: weston places their
// windows itself and tells neither where, so the test finds them on weston's screen, which the X server
// keeps in a file (check-window-states.py wayland-plain), by a colour no other window shows (a mark on
// the window's corner, the other program's box), and moves the other program's window away from the
// box with weston's own move (Super held, the window dragged). The other program tells what it was
// told of the drop and what its box then holds.

#include "DragSource.h"

#include "support/CompositorOnX.h"
#include "support/OwnSessionProcess.h"
#include "support/TestServices.h"
#include "support/UserPaste.h"

#include "app/AllWindows.h"
#include "windowing/InputText.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDropEvent>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QUrl>
#include <QWindow>
#include <QtEndian>

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <optional>

namespace {

// The X server and the other program answer in milliseconds; this only bounds a wait for an answer
// that never comes, on a busy machine and in the sanitizer build too.
constexpr int Answer = 20000;

bool onWayland()
{
    return QGuiApplication::platformName() == QLatin1String("wayland");
}

// xdotool on the X server whose input is the pointer and the keys of the two programs.
bool onTheServer(const QStringList& arguments)
{
    return onTheSeat(arguments, Answer);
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

// The answers weston has taken, from its protocol log, of the programs a drag passes over
// (wl_data_offer.accept, which Qt sends for each entry and move, whether it takes the drop or not):
// of any program but the one the drag began in (the one that asked weston for it, start_drag).
class DragAnswers {
public:
    int taken()
    {
        static const QRegularExpression message(QStringLiteral(
            R"(^\[[^\]]*\]\[proto\] client (\S+) rq wl_data_(?:device|offer)@\d+\.(start_drag|accept)\()"));
        for (const QString& line : m_log.readOn()) {
            const QRegularExpressionMatch match = message.match(line);
            if (!match.hasMatch()) {
                continue;
            }
            if (match.captured(2) == u"start_drag") {
                m_source = match.captured(1);
            } else if (match.captured(1) != m_source) {
                ++m_taken;
            }
        }
        return m_taken;
    }

private:
    CompositorLogLines m_log;
    QString m_source; // the program the last drag began in
    int m_taken = 0;
};

// The X server's file of its screen (VERNUBO_TEST_SCREEN, an X window dump), read whole.
QByteArray screenFile()
{
    QFile file(qEnvironmentVariable("VERNUBO_TEST_SCREEN"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What weston shows, as the X server keeps it in its file: weston's screen, of size, at its top left
// corner; none while weston is drawing. The X server draws into the file as the test reads it, so a
// read that weston's drawing overtakes holds the screen before the drawing up to some place and the
// one after it from there on, where a window weston has just drawn seems to begin (its corner found
// lower, or further right, than it is): the file is read twice, and taken only where the two reads
// are the same.
std::optional<QImage> westonScreen(const QSize& size)
{
    const QByteArray dump = screenFile();
    if (dump.isEmpty() || dump != screenFile()) {
        return std::nullopt;
    }
    // The header: 25 numbers of 32 bits, most significant byte first; then the colour map, 12 bytes
    // an entry; then the pixels, of 32 bits, least significant byte first (byte order 0).
    const auto field = [&](int index) { return qFromBigEndian<quint32>(dump.constData() + 4 * index); };
    if (dump.size() < 100) {
        return std::nullopt;
    }
    const qsizetype start = field(0) + 12 * qsizetype(field(19));
    const quint32 line = field(12);
    if (field(7) != 0 || field(11) != 32 || qsizetype(field(4)) < size.width() || qsizetype(field(5)) < size.height()
        || dump.size() < start + qsizetype(line) * size.height()) {
        return std::nullopt;
    }
    return QImage(reinterpret_cast<const uchar*>(dump.constData() + start), size.width(), size.height(), line,
        QImage::Format_RGB32)
        .copy();
}

// The pointer brought to rest in weston's bottom right corner, where weston's pointer is then the X
// server's. weston's X11 back end moves its pointer by as much as the X server's moved since the last
// place it was told, and keeps it on its screen: a pointer weston had not been told of when it
// started, or one it held at its edge, stays that far from the X server's. Where the X server's
// pointer comes into weston's window (from the rest of the X screen, which is larger), weston's is put
// where it came in.
QStringList broughtToRest(const QSize& screen)
{
    const QPoint rest(screen.width() - 1, screen.height() - 1);
    return movedTo(rest + QPoint(10, 10)) + movedTo(rest);
}

// The top left corner of the first square of two by two places weston shows in colour, line by line
// from the top left corner of its screen.
std::optional<QPoint> firstShown(const QSize& screen, QRgb colour)
{
    const std::optional<QImage> shown = westonScreen(screen);
    const auto in = [&](int x, int y) { return ((shown->pixel(x, y) ^ colour) & 0xffffff) == 0; };
    for (int y = 0; shown && y + 1 < screen.height(); ++y) {
        for (int x = 0; x + 1 < screen.width(); ++x) {
            if (in(x, y) && in(x + 1, y) && in(x, y + 1) && in(x + 1, y + 1)) {
                return QPoint(x, y);
            }
        }
    }
    return std::nullopt;
}

// A mark on a window's top left corner, in a colour no window shows (nor the other program's box), by
// which the test finds the window on weston's screen, over the windows it may hide.
class CornerMark : public QWidget {
public:
    static constexpr QRgb Colour = qRgb(0x0f, 0xf0, 0x5a);

    explicit CornerMark(QWidget* window)
        : QWidget(window)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setGeometry(0, 0, 4, 4);
        show();
        raise();
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(Colour)); }
};

// Where in a window it was last handed a drag's entry or move.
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
            last = static_cast<QDropEvent*>(event)->position().toPoint();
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
    QString held = {}; // what the box holds before the drag
    int place = -1; // where in the text it is dropped (0 before the first character); -1: the box's middle
};

} // namespace

// A text the box refuses (a character outside Windows-1252, a text longer than the box takes, a key
// its rule refuses, a text that would make the tax code's two-character boxes longer, wherever in what
// they hold it is dropped) is refused as the drag moves over the box, silently, and stays in the
// program it was moved from, the box keeping what it held; a text the box takes is moved: the other
// program loses it and the box holds it.
TEST(DraggedFromAnotherProgram, ARefusedTextStaysWhereItWasMovedFromAndATakenOneIsMoved)
{
    ASSERT_TRUE(QGuiApplication::platformName() == QLatin1String("xcb")
        || (onWayland() && !qEnvironmentVariableIsEmpty("VERNUBO_TEST_SCREEN")))
        << "on X, or on Wayland where weston's screen is seen";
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
        { "a province of two letters, a third at the end", "frmBrimol", "txtProv", QStringLiteral("M"), false,
            QStringLiteral("RA"), 2 },
        { "a day of two digits, a third between them", "frmBrimol", "txtGiorno", QStringLiteral("3"), false,
            QStringLiteral("12"), 1 },
        { "a month of one digit, two more before it", "frmBrimol", "txtMese", QStringLiteral("12"), false,
            QStringLiteral("0"), 0 },
    };

    TestServices t;
    registerAllWindows(t.windows, [] {});
    DragAnswers answers;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString name = QString::fromLatin1(c.window);
        ASSERT_TRUE(t.windows.show(name));
        QWidget* window = t.windows.find(name);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        QWidget* box = window->findChild<QWidget*>(QString::fromLatin1(c.box));
        ASSERT_NE(box, nullptr);
        setInputText(box, c.held);
        QWidget* surface = surfaceOf(box);
        const std::optional<QPoint> dropped
            = c.place < 0 ? surface->rect().center() : placeInLineBox(lineBoxOf(box), c.place);
        ASSERT_TRUE(dropped) << "no place " << c.place << " in " << c.held.toStdString();
        const QSize screen = window->screen()->geometry().size();

        // The window's top left corner on the screen: on Wayland where weston shows its mark.
        QPoint origin = window->mapToGlobal(QPoint());
        if (onWayland()) {
            ASSERT_TRUE(onTheServer(broughtToRest(screen)));
            CornerMark mark(window);
            std::optional<QPoint> found;
            ASSERT_TRUE(
                QTest::qWaitFor([&] { return (found = firstShown(screen, CornerMark::Colour)).has_value(); }, Answer))
                << "weston shows no mark of the window";
            origin = *found;
        }
        const QPoint target = origin + surface->mapTo(window, *dropped);
        DragPlaces places(window->windowHandle());

        // The other program's window away from the box, in the half of the screen the box is not in:
        // on X where it puts it; on Wayland moved there from where weston puts it, by weston's move.
        const bool below = target.y() <= screen.height() / 2;
        DragSource source(c.text, onWayland() ? QPoint() : QPoint(0, below ? screen.height() - 120 : 0));
        const std::optional<QByteArray> ready = source.nextLine();
        ASSERT_TRUE(ready && ready->startsWith("ready ")) << (ready ? ready->toStdString() : "no answer");
        const QList<QByteArray> place = ready->split(' ');
        QPoint press(place.at(1).toInt(), place.at(2).toInt());
        if (onWayland()) {
            std::optional<QPoint> shown;
            ASSERT_TRUE(
                QTest::qWaitFor([&] { return (shown = firstShown(screen, DragSourceColour)).has_value(); }, Answer))
                << "weston shows no window of the other program";
            // Beside the box, in the other half of the screen across too (the box of the other program is
            // narrower than half weston's screen).
            const QPoint away(
                target.x() > screen.width() / 2 ? 10 : screen.width() - 370, below ? screen.height() - 90 : 40);
            const QPoint held = *shown + QPoint(180, 40);
            ASSERT_TRUE(onTheServer(movedTo(held)
                + QStringList { QStringLiteral("keydown"), QStringLiteral("super"), QStringLiteral("mousedown"),
                    QStringLiteral("1") }
                + movedTo(held + away - *shown)
                + QStringList { QStringLiteral("mouseup"), QStringLiteral("1"), QStringLiteral("keyup"),
                    QStringLiteral("super") }));
            ASSERT_TRUE(QTest::qWaitFor([&] { return (shown = firstShown(screen, DragSourceColour)) == away; }, Answer))
                << "weston has not moved the other program's window to " << away.x() << "," << away.y()
                << " but it shows it at "
                << (shown ? QStringLiteral("%1,%2").arg(shown->x()).arg(shown->y()).toStdString() : "none")
                << " moved from " << held.x() << "," << held.y();
            press += away;
        }
        t.messages.clear();

        // Pressed on the selection and moved along it, where Qt begins the drag; then, once the drag
        // runs, Shift held, with which a user moves what a Qt program would otherwise copy into another
        // one (on Wayland weston holds it for the drag: a Shift already held as the drag begins would
        // be the last input the other program knew, which weston takes for no press to begin it on).
        ASSERT_TRUE(onTheServer(movedTo(press) + QStringList { QStringLiteral("mousedown"), QStringLiteral("1") }
            + movedTo(press + QPoint(15, 0)) + movedTo(press + QPoint(40, 0))));
        const std::optional<QByteArray> dragging = source.nextLine();
        ASSERT_EQ(dragging, QByteArray("dragging"));
        ASSERT_TRUE(onTheServer({ QStringLiteral("keydown"), QStringLiteral("shift") }));
        // Then over the box, one move at a time, each answered by the box, and its answer taken by the
        // window system, before the next; the last where the text is to go.
        for (const QPoint& step : { target - QPoint(12, 0), target - QPoint(4, 0), target + QPoint(3, 0), target }) {
            const int taken = onWayland() ? answers.taken() : 0;
            ASSERT_TRUE(onTheServer(movedTo(step)));
            ASSERT_TRUE(QTest::qWaitFor([&] { return places.last == step - origin; }, Answer))
                << "the window was last handed the drag at "
                << (places.last ? QStringLiteral("%1,%2").arg(places.last->x()).arg(places.last->y()).toStdString()
                                : "nowhere")
                << " of its own, not " << (step - origin).x() << "," << (step - origin).y();
            if (onWayland()) {
                ASSERT_TRUE(QTest::qWaitFor([&] { return answers.taken() > taken; }, Answer))
                    << "weston has not taken the window's answer";
            } else {
                roundTrip();
            }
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
            EXPECT_EQ(inputText(box), c.held);
        }
        EXPECT_TRUE(t.messages.asked().isEmpty());
        EXPECT_EQ(t.messages.beeps(), 0);
        t.windows.closeAll();
        QApplication::processEvents();
    }
}
