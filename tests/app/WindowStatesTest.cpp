// What a desktop asks of the windows' states, asked as a user asks it (check-window-states.py runs
// this program on a desktop of its own). On Wayland, weston's own keys (Super+Shift+F: full screen,
// Super+Shift+M: maximise, each one toggling) are pressed through the X server weston runs on, Qt's
// title bar's maximise as its press asks, and weston answers with its own configures; a window that
// answers a state with a size the state does not allow ends the program with a protocol error. On X,
// with no window manager, the window's hints are read from the X server and a box is resized there as
// a window manager would.

#include "FixedSizeWindows.h"

#include "support/CompositorOnX.h"
#include "support/TestServices.h"

#include "app/AllWindows.h"
#include "platform/MessageBoxes.h"
#include "windowing/QtServices.h"
#include "windowing/VernuboWindow.h"

#include <QAbstractButton>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHash>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <functional>

namespace {

// The compositor and the X server answer in milliseconds; this only bounds a wait for an answer that
// never comes, on a busy machine and in the sanitizer build too.
constexpr int Answer = 20000;

bool onWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// What the window system gives a window while it is watched: the states (told to its handle) and the
// sizes (told to the window). The states a handle holds are the ones the program last asked for, until
// the window system answers; the ones given are the window system's own.
class GivenWatch : public QObject {
public:
    explicit GivenWatch(QObject& watched)
        : m_watched(&watched)
    {
        watched.installEventFilter(this);
    }
    ~GivenWatch() override
    {
        if (m_watched) {
            m_watched->removeEventFilter(this);
        }
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_watched && event->type() == QEvent::WindowStateChange) {
            ++m_states;
            if (auto* handle = qobject_cast<QWindow*>(watched)) {
                m_lastGiven = handle->windowStates();
            }
        } else if (watched == m_watched && event->type() == QEvent::Resize) {
            m_sizes.append(static_cast<QResizeEvent*>(event)->size());
        }
        return false;
    }
    int statesGiven() const { return m_states; }
    Qt::WindowStates lastGiven() const { return m_lastGiven; }
    bool sizeGiven(QSize size) const { return m_sizes.contains(size); }

private:
    QPointer<QObject> m_watched;
    int m_states = 0;
    Qt::WindowStates m_lastGiven;
    QList<QSize> m_sizes;
};

// What weston has taken from the program, read from its protocol log, where it writes each message as
// it takes or sends it (check-window-states.py names the log in VERNUBO_TEST_COMPOSITOR_LOG): the
// configures it has sent each window's surface, and the window's answers. A window has shown weston
// its answer to a configure once weston has taken a commit of the window's surface after the window
// acknowledged that configure; weston's keys act on what a window has committed.
class CompositorLog {
public:
    // Whether weston has taken the answer of the window of this title (the last one shown, where titles
    // repeat) to the last configure it sent it.
    bool answered(const QString& title)
    {
        readOn();
        const Surface* found = latest(title);
        return found && found->sent != 0 && found->answered;
    }

    // Whether the window of this title (the last one shown) told weston that its size is fixed: its
    // smallest size and its largest one, not 0 (no limit), the same.
    bool announcedFixed(const QString& title)
    {
        readOn();
        const Surface* found = latest(title);
        return found && found->fixedAnnounced;
    }

private:
    struct Surface {
        QString surface; // the wl_surface it is made of
        QString title;
        int made = 0;
        quint32 sent = 0;
        quint32 acknowledged = 0;
        bool answered = false;
        QString smallest; // the arguments of its last set_min_size
        bool fixedAnnounced = false;
    };

    const Surface* latest(const QString& title) const
    {
        const Surface* found = nullptr;
        for (const Surface& surface : m_surfaces) {
            if (surface.title == title && (!found || surface.made > found->made)) {
                found = &surface;
            }
        }
        return found;
    }

    void readOn()
    {
        for (const QString& line : m_lines.readOn()) {
            take(line);
        }
    }

    // One message: [time][proto] client ADDRESS rq|ev INTERFACE@ID.NAME(ARGUMENTS)
    void take(const QString& line)
    {
        static const QRegularExpression message(
            QStringLiteral(R"(^\[[^\]]*\]\[proto\] client (\S+) (rq|ev) (\w+@\d+)\.(\w+)\((.*)\)$)"));
        const QRegularExpressionMatch match = message.match(line);
        if (!match.hasMatch()) {
            return;
        }
        // Object numbers are the client's own.
        const QString client = match.captured(1) + u' ';
        const QString object = client + match.captured(3);
        const QString name = match.captured(4);
        const QString arguments = match.captured(5);
        const QStringList parts = arguments.split(QStringLiteral(", "));
        const auto newId = [&](qsizetype index) { return client + parts.value(index).section(u' ', 2); };
        if (name == u"get_xdg_surface") {
            m_surfaces.insert(newId(0), Surface { client + parts.value(1), QString(), ++m_made });
        } else if (name == u"get_toplevel" && m_surfaces.contains(object)) {
            m_toplevels.insert(newId(0), object);
        } else if (name == u"set_title" && m_surfaces.contains(m_toplevels.value(object))) {
            m_surfaces[m_toplevels.value(object)].title = arguments.mid(1, arguments.size() - 2);
        } else if (name == u"set_min_size" && m_surfaces.contains(m_toplevels.value(object))) {
            m_surfaces[m_toplevels.value(object)].smallest = arguments;
        } else if (name == u"set_max_size" && m_surfaces.contains(m_toplevels.value(object))) {
            Surface& surface = m_surfaces[m_toplevels.value(object)];
            if (arguments == surface.smallest && !parts.contains(QStringLiteral("0"))) {
                surface.fixedAnnounced = true;
            }
        } else if (name == u"configure" && m_surfaces.contains(object)) {
            Surface& surface = m_surfaces[object];
            surface.sent = arguments.toUInt();
            surface.answered = false;
        } else if (name == u"ack_configure" && m_surfaces.contains(object)) {
            m_surfaces[object].acknowledged = arguments.toUInt();
        } else if (name == u"commit") {
            for (Surface& surface : m_surfaces) {
                if (surface.surface == object && surface.acknowledged == surface.sent) {
                    surface.answered = true;
                }
            }
        } else if (name == u"destroy") {
            m_surfaces.remove(object);
        }
    }

    CompositorLogLines m_lines;
    QHash<QString, Surface> m_surfaces; // by xdg_surface
    QHash<QString, QString> m_toplevels; // the xdg_surface of each xdg_toplevel
    int m_made = 0;
};

// Waits until weston has taken the window's answer to the last configure it sent: its keys act on what
// it has been shown, and would otherwise find the window in the state before. A configure that changes
// nothing the window draws (one that only activates it) Qt answers with no new frame: the window draws
// one.
CompositorLog& compositorLog()
{
    static CompositorLog log;
    return log;
}

bool shownByTheCompositor(QWidget& window)
{
    CompositorLog& log = compositorLog();
    const QString title = window.windowHandle()->title();
    QDeadlineTimer deadline(Answer);
    while (!QTest::qWaitFor([&] { return log.answered(title); }, 100)) {
        if (deadline.hasExpired()) {
            return false;
        }
        window.repaint();
    }
    return true;
}

// One request of a user: 'F' and 'M' are weston's keys for full screen and maximise, 'T' the maximise
// button of Qt's title bar, whose press asks the window's handle for the maximised state turned over
// (as qtwayland's title bar does), so that weston answers it as it answers the keys.
bool ask(QWidget& window, QChar request)
{
    if (request == u'T') {
        QWindow* handle = window.windowHandle();
        handle->setWindowStates(handle->windowStates() ^ Qt::WindowMaximized);
        return true;
    }
    return onTheSeat(
        { QStringLiteral("key"), request == u'F' ? QStringLiteral("super+shift+f") : QStringLiteral("super+shift+m") },
        Answer);
}

// A window of fixed size, or a box, in the normal state at its own size; any other window in one
// filling state at most: in the states the compositor has given last, which answer a state the window
// withdraws.
bool settled(QWidget& window, Qt::WindowStates states, bool fixed, QSize own)
{
    if (fixed) {
        return states == Qt::WindowNoState && window.size() == own && window.isVisible();
    }
    return (states & (Qt::WindowMaximized | Qt::WindowFullScreen)) != (Qt::WindowMaximized | Qt::WindowFullScreen)
        && window.isVisible();
}

// Makes each request of the series in turn, waiting each time until the compositor has answered it
// and the window has settled, and checks what the window holds.
void walk(QWidget& window, const QString& series, bool fixed, const std::function<void()>& check)
{
    SCOPED_TRACE(series.toStdString());
    // weston's keys act on the window that has the keyboard.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isActiveWindow(); }, Answer));
    ASSERT_TRUE(shownByTheCompositor(window));
    const QSize own = window.size();
    for (QChar request : series) {
        SCOPED_TRACE(std::string(1, request.toLatin1()));
        GivenWatch watch(*window.windowHandle());
        ASSERT_TRUE(ask(window, request));
        const bool answered = QTest::qWaitFor(
            [&] { return watch.statesGiven() > 0 && settled(window, watch.lastGiven(), fixed, own); }, Answer);
        ASSERT_TRUE(answered) << "states given " << watch.statesGiven() << " times, last " << int(watch.lastGiven())
                              << ", size " << window.width() << "x" << window.height();
        ASSERT_TRUE(shownByTheCompositor(window));
        check();
    }
}

// A window shown after all the rest is shown only once the compositor has read everything before it,
// so a protocol error that a request has earned has ended the program by then.
void waitForTheCompositorsJudgement()
{
    QWidget probe;
    probe.resize(100, 60);
    probe.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&probe, Answer));
}

// The requests of the desktop's keys, in the orders that once ended the program.
const QStringList& keySeries()
{
    static const QStringList series { QStringLiteral("FM"), QStringLiteral("MFM"), QStringLiteral("FMM"),
        QStringLiteral("MM") };
    return series;
}

// The keys' series, and the title bar's maximise button where the window has one worth pressing.
QStringList seriesFor(bool opensMaximised)
{
    QStringList series = keySeries();
    series.append(opensMaximised ? QStringLiteral("TMT") : QStringLiteral("MT"));
    return series;
}

// Every window of the program, opened through the tests' services.
struct WindowStatesTest : ::testing::Test {
    TestServices t;

    WindowStatesTest()
    {
        registerAllWindows(t.windows, [] {});
    }
};

struct WindowStatesOnWaylandTest : WindowStatesTest {
    void SetUp() override
    {
        if (!onWayland() || qEnvironmentVariableIsEmpty("VERNUBO_TEST_SEAT_DISPLAY")) {
            GTEST_SKIP() << "on Wayland with a seat only";
        }
    }

    void TearDown() override
    {
        if (!IsSkipped()) {
            waitForTheCompositorsJudgement();
        }
    }

    // A window of the program's, shown, that a box or a dialog is shown over as the program shows them.
    QWidget& shownWindowOver()
    {
        t.windows.show(QStringLiteral("frmInfoEuro"));
        QWidget* window = t.windows.find(QStringLiteral("frmInfoEuro"));
        EXPECT_TRUE(window && QTest::qWaitForWindowExposed(window, Answer));
        return *window;
    }

    // Opens the window by name for each series, walks it and closes it again.
    void walkWindow(const QString& name, bool fixed, bool opensMaximised)
    {
        for (const QString& series : fixed ? keySeries() : seriesFor(opensMaximised)) {
            SCOPED_TRACE(name.toStdString());
            if (fixed) {
                t.windows.showModal(name);
            } else {
                t.windows.show(name);
            }
            QPointer<QWidget> window = t.windows.find(name);
            ASSERT_TRUE(window);
            auto* box = window->findChild<QLineEdit*>();
            if (box) {
                box->setFocus();
                ASSERT_TRUE(QTest::qWaitFor([&] { return window->isActiveWindow(); }, Answer));
                QTest::keyClicks(box, QStringLiteral("ROSSI"));
            }
            const QString typed = box ? box->text() : QString();
            walk(*window, series, fixed, [&] {
                ASSERT_TRUE(window);
                EXPECT_EQ(t.windows.find(name), window);
                if (box) {
                    EXPECT_EQ(box->text(), typed);
                }
            });
            if (fixed) {
                EXPECT_TRUE(compositorLog().announcedFixed(window->windowHandle()->title()));
            }
            window->close();
            EXPECT_TRUE(QTest::qWaitFor([&] { return !window; }, Answer));
        }
    }
};

} // namespace

TEST_F(WindowStatesOnWaylandTest, AWindowThatFillsTheScreenLivesThroughTheDesktopsRequests)
{
    walkWindow(QStringLiteral("frmInfoEuro"), false, true);
}

TEST_F(WindowStatesOnWaylandTest, AFilledDeclarationLivesThroughTheDesktopsRequestsWithWhatWasTyped)
{
    walkWindow(QStringLiteral("frmNascita"), false, true);
}

TEST_F(WindowStatesOnWaylandTest, AWindowOfFixedSizeTellsItsSizeAndStaysAtItWithWhatWasTyped)
{
    walkWindow(QStringLiteral("frmBrimol"), true, false);
}

TEST_F(WindowStatesOnWaylandTest, TheHelpLivesThroughTheDesktopsRequests)
{
    for (const QString& series : seriesFor(false)) {
        HtmlHelp help(QStringLiteral("missing-help.html"));
        help.showTopic(1005);
        QPointer<QWidget> window = help.window();
        const QString text = static_cast<QTextBrowser*>(window.data())->toPlainText();
        walk(*window, series, false, [&] {
            ASSERT_TRUE(window);
            EXPECT_EQ(static_cast<QTextBrowser*>(window.data())->toPlainText(), text);
        });
        window->close();
    }
}

TEST_F(WindowStatesOnWaylandTest, AMessageBoxTellsItsSizeAndStaysAtItWithItsText)
{
    const QString text = QStringLiteral("Premere OK per dare inizio alla stampa.");
    QWidget& over = shownWindowOver();
    for (const QString& series : keySeries()) {
        const auto box = makeMessageBox(
            text, MessageCode::OkCancelInformation, QStringLiteral("Vernubo 3.0 - Stampa Autocertificazione"), &over);
        box->show();
        walk(*box, series, true, [&] { EXPECT_EQ(box->text(), text); });
        EXPECT_TRUE(compositorLog().announcedFixed(box->windowHandle()->title()));
        box->close();
    }
}

TEST_F(WindowStatesOnWaylandTest, TheSaveDialogAndQtsQuestionInItLiveThroughTheDesktopsRequests)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString existing = folder.filePath(QStringLiteral("Nascita.pdf"));
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    QWidget& over = shownWindowOver();
    const auto modal = [](auto* type) {
        using Window = std::remove_pointer_t<decltype(type)>;
        Window* found = nullptr;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return (found = qobject_cast<Window*>(QApplication::activeModalWidget())); }, Answer));
        return found;
    };

    // The dialog itself, as the printer message shows it.
    for (const QString& series : seriesFor(false)) {
        QTimer::singleShot(0, [&] {
            QPointer<QFileDialog> dialog = modal(static_cast<QFileDialog*>(nullptr));
            ASSERT_TRUE(dialog);
            walk(*dialog, series, false, [&] { ASSERT_TRUE(dialog); });
            dialog->reject();
        });
        QtSaveFileDialog().askPath(over, QStringLiteral("Salva"), existing, QStringLiteral("PDF (*.pdf)"));
    }

    // Qt's question whether to replace the file a name chosen there names.
    for (const QString& series : keySeries()) {
        QTimer::singleShot(0, [&] {
            QPointer<QFileDialog> dialog = modal(static_cast<QFileDialog*>(nullptr));
            ASSERT_TRUE(dialog);
            dialog->selectFile(existing);
            QTimer::singleShot(0, [&] {
                QPointer<QMessageBox> question = modal(static_cast<QMessageBox*>(nullptr));
                if (question) {
                    const QString text = question->text();
                    walk(*question, series, true, [&] {
                        ASSERT_TRUE(question);
                        EXPECT_EQ(question->text(), text);
                    });
                    question->reject();
                } else {
                    ADD_FAILURE() << "no question";
                }
            });
            // Qt asks its question as the dialog takes the name, and waits for the answer.
            static_cast<QDialog*>(dialog.data())->accept();
            if (dialog) {
                dialog->reject();
            }
        });
        QtSaveFileDialog().askPath(over, QStringLiteral("Salva"), existing, QStringLiteral("PDF (*.pdf)"));
    }
}

namespace {

xcb_connection_t* xConnection()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

xcb_atom_t atomNamed(const char* name)
{
    xcb_connection_t* connection = xConnection();
    xcb_intern_atom_reply_t* reply
        = xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, qstrlen(name), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return atom;
}

// The values of a window's property of 32-bit values, as a window manager reads them.
QList<quint32> windowProperty(const QWidget& window, const char* name)
{
    xcb_connection_t* connection = xConnection();
    const xcb_atom_t atom = atomNamed(name);
    QList<quint32> values;
    if (atom == XCB_ATOM_NONE) {
        return values;
    }
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection,
        xcb_get_property(connection, 0, static_cast<xcb_window_t>(window.winId()), atom, XCB_ATOM_ANY, 0, 32), nullptr);
    if (reply && reply->format == 32) {
        const auto* data = static_cast<const quint32*>(xcb_get_property_value(reply));
        values = QList<quint32>(data, data + xcb_get_property_value_length(reply) / 4);
    }
    free(reply);
    return values;
}

struct WindowStatesOnXTest : WindowStatesTest {
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb")) {
            GTEST_SKIP() << "on X only";
        }
    }

    // Each window of fixed size the program or Qt shows, opened, handed to the check and closed.
    void forEachWindowOfFixedSize(const std::function<void(QWidget&)>& check)
    {
        for (const QString& name : { QStringLiteral("frmBrimol"), QStringLiteral("frmEuro") }) {
            SCOPED_TRACE(name.toStdString());
            QWidget* window = showFixedSizeWindow(t, name);
            ASSERT_NE(window, nullptr);
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window, Answer));
            check(*window);
            window->close();
        }
        {
            SCOPED_TRACE("message box");
            const auto box = makeMessageBox(QStringLiteral("Impossibile misurare il file di archivio."),
                MessageCode::OkExclamation, QStringLiteral("Vernubo 3.0 - Accesso negato"), nullptr);
            box->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get(), Answer));
            check(*box);
        }
        {
            SCOPED_TRACE("a plain window of fixed size");
            QWidget plain;
            plain.setFixedSize(300, 200);
            plain.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&plain, Answer));
            check(plain);
        }
    }
};

} // namespace

TEST_F(WindowStatesOnXTest, AWindowOfFixedSizeAndAMessageBoxOfferNoMaximise)
{
    // _MOTIF_WM_HINTS: flags, functions, decorations. A window manager offers every command where the
    // functions are not given, and draws every button where the decorations are not given.
    constexpr quint32 FunctionsGiven = 1, DecorationsGiven = 2, All = 1, MaximiseCommand = 16, MaximiseButton = 64;
    // WM_NORMAL_HINTS: flags (the smallest size given: 16, the largest: 32), then x, y, width, height,
    // the smallest and the largest size.
    constexpr quint32 SmallestGiven = 16, LargestGiven = 32;
    forEachWindowOfFixedSize([&](QWidget& window) {
        const QList<quint32> motif = windowProperty(window, "_MOTIF_WM_HINTS");
        ASSERT_GE(motif.size(), 3);
        EXPECT_TRUE(motif[0] & FunctionsGiven);
        EXPECT_FALSE(motif[1] & (All | MaximiseCommand));
        EXPECT_FALSE((motif[0] & DecorationsGiven) && (motif[2] & (All | MaximiseButton)));
        const QList<quint32> size = windowProperty(window, "WM_NORMAL_HINTS");
        ASSERT_GE(size.size(), 9);
        EXPECT_EQ(size[0] & (SmallestGiven | LargestGiven), SmallestGiven | LargestGiven);
        EXPECT_EQ(size[5], size[7]);
        EXPECT_EQ(size[6], size[8]);
    });
}

TEST_F(WindowStatesOnXTest, AWindowOfFixedSizeStretchedByTheWindowManagerComesBackToItsSize)
{
    forEachWindowOfFixedSize([&](QWidget& window) {
        const QSize own = window.size();
        const QSize stretched = own + QSize(300, 200);
        GivenWatch watch(window);
        const quint32 size[] = { static_cast<quint32>(stretched.width()), static_cast<quint32>(stretched.height()) };
        xcb_configure_window(xConnection(), static_cast<xcb_window_t>(window.winId()),
            XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, size);
        xcb_flush(xConnection());
        EXPECT_TRUE(QTest::qWaitFor([&] { return watch.sizeGiven(stretched) && window.size() == own; }, Answer));
    });
}

namespace {

// The maximised states of _NET_WM_STATE.
QList<quint32> maximisedStates()
{
    return { atomNamed("_NET_WM_STATE_MAXIMIZED_VERT"), atomNamed("_NET_WM_STATE_MAXIMIZED_HORZ") };
}

// Writes the window's _NET_WM_STATE as a window manager does, which tells the window its states so.
void tellStates(const QWidget& window, const QList<quint32>& states)
{
    xcb_change_property(xConnection(), XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()),
        atomNamed("_NET_WM_STATE"), XCB_ATOM_ATOM, 32, states.size(), states.constData());
    xcb_flush(xConnection());
}

// Whether the main panel of a window that fills the screen lies in the middle of the window.
bool panelCentred(const VernuboWindow& window)
{
    const QRect panel = window.panel()->geometry();
    return qAbs(panel.center().x() - window.rect().center().x()) <= 1
        && qAbs(panel.center().y() - window.rect().center().y()) <= 1;
}

// What a window showed as it was first painted.
struct FirstPaint : QObject {
    VernuboWindow& window;
    bool seen = false;
    QSize size;
    bool centred = false;

    explicit FirstPaint(VernuboWindow& shown)
        : window(shown)
    {
        window.installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen) {
            seen = true;
            size = window.size();
            centred = panelCentred(window);
        }
        return false;
    }
};

// A window manager of the test's own, on a connection of its own, that maps each window it is asked to
// map as GNOME's does: it first writes the window's states without maximised (it places the window
// before it maximises it), and grants whatever size the window asks for meanwhile.
class PlacingWindowManager {
public:
    PlacingWindowManager()
        : m_connection(xcb_connect(nullptr, nullptr))
    {
        xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        const quint32 redirect = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT;
        xcb_generic_error_t* refused = xcb_request_check(m_connection,
            xcb_change_window_attributes_checked(m_connection, screen->root, XCB_CW_EVENT_MASK, &redirect));
        m_managing = !refused;
        free(refused);
    }
    ~PlacingWindowManager() { xcb_disconnect(m_connection); }
    PlacingWindowManager(const PlacingWindowManager&) = delete;
    PlacingWindowManager& operator=(const PlacingWindowManager&) = delete;

    bool managing() const { return m_managing; }
    // The states the window held as it asked to be mapped, empty before it asked.
    const QList<quint32>& statesAtMap() const { return m_statesAtMap; }
    bool mapped() const { return m_mapped; }

    // Answers every request the window manager has been sent so far, and what the program sent before.
    void answer()
    {
        free(xcb_get_input_focus_reply(xConnection(), xcb_get_input_focus(xConnection()), nullptr));
        free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
            take(*event);
            free(event);
        }
        xcb_flush(m_connection);
        QCoreApplication::processEvents();
    }

private:
    void take(const xcb_generic_event_t& event)
    {
        const int type = event.response_type & ~0x80;
        if (type == XCB_MAP_REQUEST) {
            const auto& request = reinterpret_cast<const xcb_map_request_event_t&>(event);
            m_statesAtMap = states(request.window);
            xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, request.window, atomNamed("_NET_WM_STATE"),
                XCB_ATOM_ATOM, 32, 0, nullptr);
            xcb_map_window(m_connection, request.window);
            m_mapped = true;
        } else if (type == XCB_CONFIGURE_REQUEST) {
            const auto& request = reinterpret_cast<const xcb_configure_request_event_t&>(event);
            QList<quint32> values;
            const quint16 mask = request.value_mask
                & (XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT);
            for (const auto& [bit, value] :
                { std::pair<int, int> { XCB_CONFIG_WINDOW_X, request.x }, { XCB_CONFIG_WINDOW_Y, request.y },
                    { XCB_CONFIG_WINDOW_WIDTH, request.width }, { XCB_CONFIG_WINDOW_HEIGHT, request.height } }) {
                if (mask & bit) {
                    values.append(static_cast<quint32>(value));
                }
            }
            xcb_configure_window(m_connection, request.window, mask, values.constData());
        }
    }

    QList<quint32> states(xcb_window_t window)
    {
        xcb_get_property_reply_t* reply = xcb_get_property_reply(m_connection,
            xcb_get_property(m_connection, 0, window, atomNamed("_NET_WM_STATE"), XCB_ATOM_ATOM, 0, 32), nullptr);
        QList<quint32> values;
        if (reply && reply->format == 32) {
            const auto* data = static_cast<const quint32*>(xcb_get_property_value(reply));
            values = QList<quint32>(data, data + xcb_get_property_value_length(reply) / 4);
        }
        free(reply);
        return values;
    }

    xcb_connection_t* m_connection;
    bool m_managing = false;
    bool m_mapped = false;
    QList<quint32> m_statesAtMap;
};

} // namespace

// GNOME's window manager places a window before it maximises it, and tells the window its states
// without maximised meanwhile: the start screen and the main window fill the screen all along, with
// their panel in the middle, from their first frame on; only a restore once the window manager has
// maximised them gives them their design size.
TEST_F(WindowStatesOnXTest, AWindowThatFillsTheScreenFillsItFromItsFirstFrameUntilItIsRestored)
{
    for (const QString& name : { QStringLiteral("frmVernubo3"), QStringLiteral("frmVernubo") }) {
        SCOPED_TRACE(name.toStdString());
        PlacingWindowManager manager;
        ASSERT_TRUE(manager.managing());
        auto* window = t.windows.use<VernuboWindow>(name);
        ASSERT_NE(window, nullptr);
        FirstPaint first(*window);
        t.windows.show(name);
        GivenWatch placed(*window->windowHandle());
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                manager.answer();
                return manager.mapped() && first.seen && placed.statesGiven() > 0
                    && !placed.lastGiven().testFlag(Qt::WindowMaximized);
            },
            Answer))
            << "mapped " << manager.mapped() << ", painted " << first.seen << ", states given " << placed.statesGiven()
            << ", last " << int(placed.lastGiven());
        manager.answer();
        const QSize filled = window->screen()->availableGeometry().size();
        // The window manager could read the state from the window as it was asked to map it.
        EXPECT_TRUE(manager.statesAtMap().contains(maximisedStates().at(0)));
        EXPECT_TRUE(manager.statesAtMap().contains(maximisedStates().at(1)));
        EXPECT_EQ(first.size, filled);
        EXPECT_TRUE(first.centred);
        EXPECT_EQ(window->size(), filled);
        EXPECT_TRUE(panelCentred(*window));

        // Placed, the window is maximised by the window manager, then restored by the user: it takes its
        // design size.
        GivenWatch maximised(*window->windowHandle());
        tellStates(*window, maximisedStates());
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                manager.answer();
                return maximised.lastGiven().testFlag(Qt::WindowMaximized);
            },
            Answer));
        const QSize designPixels = window->restoredPixels();
        tellStates(*window, {});
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                manager.answer();
                return window->size() == designPixels;
            },
            Answer));
        EXPECT_TRUE(panelCentred(*window));
        window->close();
        manager.answer();
    }
}
