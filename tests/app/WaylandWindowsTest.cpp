// The windows on Wayland alone, under a compositor of their own (check-wayland.py runs this program
// under weston's headless back end). A request to maximise a window or show it full screen is made
// by the window's own handle, which brings the very answer of the compositor that its keys bring.
// A window that answers that state with another size than the one it was given ends the program
// with a protocol error.

#include "FixedSizeWindows.h"

#include "support/TestServices.h"

#include "app/AllWindows.h"
#include "platform/MessageBoxes.h"
#include "windowing/QtServices.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QResizeEvent>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

// The compositor answers in a few milliseconds; this only bounds a wait for an answer that never comes,
// far above the answer's time on a busy machine and in the sanitizer build too.
constexpr int CompositorAnswer = 60000;

// What the window system does to a window while it is watched: the sizes and the states it gives it,
// and whether it hides it (a Wayland window shown again is placed anew).
class WindowWatch : public QObject {
public:
    explicit WindowWatch(QWidget& window)
        : m_window(&window)
        , m_handle(window.windowHandle())
    {
        window.installEventFilter(this);
        m_handle->installEventFilter(this);
    }
    ~WindowWatch() override
    {
        if (m_window) {
            m_window->removeEventFilter(this);
        }
        if (m_handle) {
            m_handle->removeEventFilter(this);
        }
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_handle && event->type() == QEvent::WindowStateChange) {
            m_states.append(m_handle->windowStates());
        } else if (watched == m_window && event->type() == QEvent::Resize) {
            m_sizes.append(static_cast<QResizeEvent*>(event)->size());
        } else if (watched == m_window && event->type() == QEvent::Hide) {
            ++m_hidden;
        }
        return false;
    }

    bool grewBeyond(QSize size) const
    {
        return std::any_of(m_sizes.cbegin(), m_sizes.cend(),
            [size](QSize seen) { return seen.width() > size.width() && seen.height() > size.height(); });
    }
    // The state the window system gave last, once it has given one.
    bool lastGiven(Qt::WindowStates states) const { return !m_states.isEmpty() && m_states.last() == states; }
    int hidden() const { return m_hidden; }

private:
    // A window closed is gone.
    QPointer<QWidget> m_window;
    QPointer<QWindow> m_handle;
    QList<QSize> m_sizes;
    QList<Qt::WindowStates> m_states;
    int m_hidden = 0;
};

struct WaylandWindowsTest : ::testing::Test {
    TestServices t;

    WaylandWindowsTest()
    {
        registerAllWindows(t.windows, [] {});
    }

    static void SetUpTestSuite() { ASSERT_TRUE(QGuiApplication::platformName().startsWith(QLatin1String("wayland"))); }

    // Asks for the state and waits until the window has been given the state's size and, the state
    // withdrawn, has its own size back in the normal state.
    static void fillThenWaitForOwnSize(QWidget& window, Qt::WindowState filling, QSize own)
    {
        SCOPED_TRACE(filling == Qt::WindowMaximized ? "maximised" : "full screen");
        WindowWatch watch(window);
        window.windowHandle()->setWindowStates(filling);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return watch.grewBeyond(own) && watch.lastGiven(Qt::WindowNoState) && window.size() == own
                    && window.windowHandle()->windowStates() == Qt::WindowNoState;
            },
            CompositorAnswer));
    }

    // What makes the window paint itself anew: the pointer over each of its buttons, and Tab.
    static void touch(QWidget& window)
    {
        for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
            if (button->isVisible()) {
                QTest::mouseMove(button);
            }
        }
        QTest::keyClick(window.focusWidget() ? window.focusWidget() : &window, Qt::Key_Tab);
        window.repaint();
    }

    // Maximised, full screen, maximised again, the window touched in between: each request waits on
    // the compositor, which has judged by then what the window showed before it.
    static void fillTheScreenThreeTimes(QWidget& window, QSize own, const std::function<void()>& check)
    {
        bool first = true;
        for (Qt::WindowState filling : { Qt::WindowMaximized, Qt::WindowFullScreen, Qt::WindowMaximized }) {
            if (!first) {
                touch(window);
            }
            first = false;
            fillThenWaitForOwnSize(window, filling, own);
            check();
        }
    }
};

} // namespace

TEST_F(WaylandWindowsTest, AMessageBoxAskedToFillTheScreenStaysAtItsSizeWithItsText)
{
    struct Box {
        QString text;
        MessageCode code;
        QString title;
    };
    const QList<Box> boxes = {
        { QStringLiteral("Si vuole proprio cancellare il Record N.  1?"), MessageCode::YesNoQuestion,
            QStringLiteral("Vernubo 3.0 - Elimina Record") },
        { QStringLiteral("Premere OK per dare inizio alla stampa."), MessageCode::OkCancelInformation,
            QStringLiteral("Vernubo 3.0 - Stampa Autocertificazione") },
        { QStringLiteral("Impossibile misurare il file di archivio."), MessageCode::OkExclamation,
            QStringLiteral("Vernubo 3.0 - Accesso negato") },
    };
    for (const Box& asked : boxes) {
        SCOPED_TRACE(asked.title.toStdString());
        const auto box = makeMessageBox(asked.text, asked.code, asked.title, nullptr);
        box->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get(), CompositorAnswer));
        const QSize own = box->size();
        WindowWatch watch(*box);

        fillTheScreenThreeTimes(*box, own, [&] {
            EXPECT_TRUE(box->isVisible());
            EXPECT_EQ(box->text(), asked.text);
        });
        EXPECT_EQ(watch.hidden(), 0);
        box->close();
    }
}

TEST_F(WaylandWindowsTest, AWindowOfFixedSizeAskedToFillTheScreenStaysShownAtItsSizeWithWhatWasTyped)
{
    for (const QString& name : fixedSizeWindows()) {
        SCOPED_TRACE(name.toStdString());
        QWidget* window = showFixedSizeWindow(t, name);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window, CompositorAnswer));
        const QSize own = window->size();
        auto* box = window->findChild<QLineEdit*>();
        if (box) {
            QTest::keyClicks(box, QStringLiteral("ROSSI"));
        }
        const QString typed = box ? box->text() : QString();
        WindowWatch watch(*window);

        fillTheScreenThreeTimes(*window, own, [&] {
            EXPECT_EQ(t.windows.find(name), window);
            EXPECT_TRUE(window->isVisible());
            if (box) {
                EXPECT_EQ(box->text(), typed);
            }
        });
        // Never hidden and shown again, which would have the compositor place it anew.
        EXPECT_EQ(watch.hidden(), 0);
        window->close();
        QApplication::processEvents();
    }
}

TEST_F(WaylandWindowsTest, TheHelpWindowFillsTheScreenOneWayAtATimeAndComesBackToItsSize)
{
    HtmlHelp help(QStringLiteral("missing-help.html"));
    help.showTopic(1005);
    QWidget* window = help.window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window, CompositorAnswer));
    const QSize own = window->size();
    // Asks for the states and waits until the compositor has given the window the states it keeps.
    const auto ask = [&](Qt::WindowStates asked, Qt::WindowStates kept) {
        WindowWatch watch(*window);
        window->windowHandle()->setWindowStates(asked);
        return QTest::qWaitFor(
            [&] { return watch.lastGiven(kept) && (kept == Qt::WindowNoState) == (window->size() == own); },
            CompositorAnswer);
    };

    EXPECT_TRUE(ask(Qt::WindowMaximized, Qt::WindowMaximized));
    touch(*window);
    EXPECT_TRUE(ask(Qt::WindowFullScreen, Qt::WindowFullScreen));
    touch(*window);
    // Maximised as well, as the desktop's keys ask of a full-screen window: it leaves full screen.
    EXPECT_TRUE(ask(Qt::WindowMaximized | Qt::WindowFullScreen, Qt::WindowMaximized));
    touch(*window);
    EXPECT_TRUE(ask(Qt::WindowNoState, Qt::WindowNoState));
    window->close();
}
