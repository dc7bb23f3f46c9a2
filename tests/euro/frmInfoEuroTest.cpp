/*
 * Tests the euro information window, which opens maximised on the first pair of slideshow pictures
 * with a 3000 ms timer running; each Timer1_Timer call moves on to the next pair. The
 * InformationTest fixture opens a fresh window for each test. It reads which of the sixteen
 * pictures named in pairs are visible, so every slideshow check compares onShow() with pair(n).
 * Other tests cover keeping the panel centred as the window is resized, closing by button or close
 * box, the rate table resource, F1 help and tab order, and the panel's accessible name and
 * description.
 */
#include "EuroWindowTest.h"
#include "QStringPrinting.h"

#include "euro/frmInfoEuro.h"

#include "support/ReadByKeys.h"

#include <QAccessible>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

#include <array>

namespace {

// The slideshow's eight picture pairs, in the order the timer walks them. An index into this array
// is what pair() and the tick tests count with, so its order must match the window's.
const std::array<std::pair<const char*, const char*>, 8> pairs { {
    { "img05", "imgEuro01c" },
    { "img10", "imgEuro02c" },
    { "img20", "imgEuro05c" },
    { "img50", "imgEuro10c" },
    { "img100", "imgEuro20c" },
    { "img200", "imgEuro50c" },
    { "img500", "imgEuro01d" },
    { "imgRetro", "imgEuro02d" },
} };

class InformationTest : public EuroWindowTest {
protected:
    // Each test gets a window opened by name through the base fixture. Tests that close and reopen
    // it assign the new window here.
    InformationTest()
        : window(open<frmInfoEuro>(QStringLiteral("frmInfoEuro")))
    {
    }

    // Looks a child up by object name. The name must exist, because shown() calls through the
    // result.
    QWidget* control(const char* name) const { return window->findChild<QWidget*>(QString::fromLatin1(name)); }
    // isVisibleTo the parent tests only the control's own shown or hidden state, so the answer is
    // the same whether or not the window is on screen.
    bool shown(const char* name) const { return control(name)->isVisibleTo(control(name)->parentWidget()); }

    // The names of the slideshow pictures on show, in pair order.
    QStringList onShow() const
    {
        QStringList names;
        // Within each pair the first name is checked before the second, so a complete pair reads
        // exactly as pair() builds it.
        for (const auto& [note, coin] : pairs) {
            for (const char* name : { note, coin }) {
                if (shown(name)) {
                    names << QString::fromLatin1(name);
                }
            }
        }
        return names;
    }

    // index must lie in 0..7, since std::array's operator[] does no bounds check.
    static QStringList pair(int index)
    {
        return { QString::fromLatin1(pairs[index].first), QString::fromLatin1(pairs[index].second) };
    }

    frmInfoEuro* window;
};

} // namespace

TEST_F(InformationTest, OpensMaximisedOnTheFirstPairWithItsClockRunning)
{
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Vernubo 3.0 - Informazioni sull'Euro"));
    EXPECT_TRUE(window->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(window->windowSpec().helpTopic, 1018);
    EXPECT_EQ(window->panel()->objectName(), QStringLiteral("Picture1"));
    EXPECT_EQ(window->panel()->size(), QSize(629, 417));
    // At opening only pair 0 is visible: img05 with imgEuro01c.
    EXPECT_EQ(onShow(), pair(0));

    auto* timer = window->findChild<QTimer*>(QStringLiteral("Timer1"));
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 3000);
    EXPECT_TRUE(timer->isActive());

    auto* chiudi = window->findChild<QPushButton*>(QStringLiteral("cmdChiudi"));
    ASSERT_NE(chiudi, nullptr);
    EXPECT_EQ(chiudi->text(), QStringLiteral("Chiudi"));
    EXPECT_EQ(chiudi->geometry(), QRect(488, 344, 93, 69));
    EXPECT_EQ(chiudi->font().family(), QStringLiteral("Times New Roman"));
    EXPECT_EQ(control("img500")->parentWidget()->objectName(), QStringLiteral("picBanco"));
    EXPECT_EQ(control("img500")->geometry(), QRect(228, 12, 156, 80));
    EXPECT_EQ(control("imgEuro02d")->parentWidget()->objectName(), QStringLiteral("picMonete"));
    EXPECT_EQ(control("imgEuro02d")->geometry(), QRect(40, 80, 103, 105));
}

TEST_F(InformationTest, EachTickShowsTheNextPairAndTheEighthComesBackToTheFirst)
{
    // Sixteen ticks go twice round the table. Step 8 and step 16 give 8 % 8 = 0, back to pair 0,
    // and step 9 gives pair 1 again.
    for (int step = 1; step <= 16; ++step) {
        SCOPED_TRACE(step);
        window->Timer1_Timer();
        EXPECT_EQ(onShow(), pair(step % 8));
    }
}

TEST_F(InformationTest, WithoutACompletePairATickChangesNothing)
{
    // With imgEuro01c hidden, no pair is complete, so each of the three ticks leaves img05 alone
    // on show.
    control("imgEuro01c")->hide();
    for (int step = 0; step < 3; ++step) {
        window->Timer1_Timer();
        EXPECT_EQ(onShow(), QStringList { QStringLiteral("img05") });
    }
}

TEST_F(InformationTest, WithTwoCompletePairsTheEarlierOneCounts)
{
    // Pair 0 is already complete and pair 5 is made complete too. The tick goes from the earlier
    // one, pair 0, to pair 1 and hides everything else, pair 5 and img10 included.
    control("img200")->show();
    control("imgEuro50c")->show();
    control("img10")->show(); // half a pair does not count
    window->Timer1_Timer();
    EXPECT_EQ(onShow(), pair(1));
}

TEST_F(InformationTest, ThePanelStaysCentredAsTheWindowChangesSize)
{
    struct Row {
        QSize window;
        QPoint panel;
    };
    // Each expected position is half the size difference, truncated by integer division. 40 wider
    // and 20 taller gives (20, 10); 9 and 9 give (4, 4); a window smaller than the panel gives
    // negative offsets, (-20, -30).
    const Row rows[] = {
        { { 629 + 40, 417 + 20 }, { 20, 10 } },
        { { 629 + 9, 417 + 9 }, { 4, 4 } },
        { { 629 - 40, 417 - 60 }, { -20, -30 } },
    };
    window->showNormal();
    for (const Row& row : rows) {
        window->resize(row.window);
        // processEvents lets the resize reach the window before the panel's position is read.
        QApplication::processEvents();
        EXPECT_EQ(window->panel()->pos(), row.panel);
    }
}

TEST_F(InformationTest, ChiudiAndTheCloseBoxBringAFreshConverterBack)
{
    // Each way of closing runs on a newly opened window after one tick, so the slideshow has moved
    // off pair 0 before it closes.
    for (bool byButton : { true, false }) {
        SCOPED_TRACE(byButton ? "Chiudi" : "close box");
        window = open<frmInfoEuro>(QStringLiteral("frmInfoEuro"));
        window->Timer1_Timer();
        if (byButton) {
            QTest::mouseClick(control("cmdChiudi"), Qt::LeftButton);
        } else {
            window->close();
        }
        // Closing leads back to the converter window, not to the main one.
        EXPECT_EQ(t.windows.find(QStringLiteral("frmInfoEuro")), nullptr);
        EXPECT_EQ(t.windows.find(QStringLiteral("frmVernubo")), nullptr);
        QWidget* converter = t.windows.find(QStringLiteral("frmEuro"));
        ASSERT_NE(converter, nullptr);
        EXPECT_TRUE(converter->isVisible());
        converter->close(); // back to the main window
        // The main window is closed as well, so the next pass, and the final reopening, start from
        // the same state.
        t.windows.find(QStringLiteral("frmVernubo"))->close();
    }
    // A second opening starts the slideshow again from the first pair.
    window = open<frmInfoEuro>(QStringLiteral("frmInfoEuro"));
    EXPECT_EQ(onShow(), pair(0));
}

TEST_F(InformationTest, TheRateTableCarriesItsAmountsAsText)
{
    // The table is read from Qt's resource system. Each fragment checked below keeps its tag
    // brackets, so it must be the whole content of one text element.
    QFile table(QStringLiteral(":/euro/rates.svg"));
    ASSERT_TRUE(table.open(QIODevice::ReadOnly));
    const QString svg = QString::fromUtf8(table.readAll());
    EXPECT_TRUE(svg.contains(QStringLiteral(">Valore di 1 Euro nelle diverse<")));
    for (const char* row : { ">40.3399<", ">BEF<", ">1.95583<", ">DEM<", ">166.386<", ">ESP<", ">6.55957<", ">FRF<",
             ">.787564<", ">IEP<", ">1936.27<", ">ITL<", ">LUF<", ">2.20371<", ">NLG<", ">13.7603<", ">ATS<",
             ">200.482<", ">PTE<", ">5.94573<", ">FIM<", ">340.750<", ">GRD<" }) {
        EXPECT_TRUE(svg.contains(QString::fromLatin1(row))) << row;
    }
}

TEST_F(InformationTest, TheKeyboardOpensHelpAndCloses)
{
    // F1 records the window's own help topic, 1018, with the test help service.
    QTest::keyClick(window, Qt::Key_F1);
    EXPECT_EQ(t.help.topics(), QList<int> { 1018 });

    // Tab order: the panel, then "Chiudi".
    window->panel()->setFocus();
    QTest::keyClick(window->panel(), Qt::Key_Tab);
    ASSERT_EQ(window->focusWidget(), control("cmdChiudi"));
    // Space on the focused button activates it, which closes the window and brings frmEuro back
    // just as a click would.
    QTest::keyClick(control("cmdChiudi"), Qt::Key_Space);
    EXPECT_EQ(t.windows.find(QStringLiteral("frmInfoEuro")), nullptr);
    EXPECT_NE(t.windows.find(QStringLiteral("frmEuro")), nullptr);
}

// The window opens on its panel, which a screen reader finds named by the rate table's heading and
// says the table's rates, each as the table draws it, with the decimal comma: the table itself is a
// picture.
TEST_F(InformationTest, OpensOnANamedPanelThatSaysTheRatesAsText)
{
    // processEvents lets the opening focus settle before it is read.
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), window->panel());
    QAccessibleInterface* panel = QAccessible::queryAccessibleInterface(window->panel());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->text(QAccessible::Name), QStringLiteral("Valore di 1 Euro nelle diverse valute europee."));

    // The rates as the picture draws them, in its order: an amount, then its currency.
    QFile table(QStringLiteral(":/euro/rates.svg"));
    ASSERT_TRUE(table.open(QIODevice::ReadOnly));
    const QString svg = QString::fromUtf8(table.readAll());
    // Captures an amount with a decimal point, where the digits before the point are optional,
    // followed directly by a text element holding a three-letter code.
    const QRegularExpression rate(QStringLiteral(">([0-9]*\\.[0-9]+)</text><text[^>]*>([A-Z]{3})</text>"));
    QStringList rates;
    for (const QRegularExpressionMatch& found : rate.globalMatch(svg)) {
        // For example, an amount written as .5 becomes ,5, then 0,5 below, and is paired with its
        // code as "0,5 XXX".
        QString amount = found.captured(1).replace(u'.', u',');
        if (amount.startsWith(u',')) {
            amount.prepend(u'0');
        }
        rates << amount + u' ' + found.captured(2);
    }
    // Twelve matches are required, so a change in the drawing's markup fails here rather than
    // comparing against a shortened list.
    ASSERT_EQ(rates.size(), 12);
    // The description is the entries joined by a semicolon and a space, with a closing full stop.
    EXPECT_EQ(panel->text(QAccessible::Description), rates.join(QStringLiteral("; ")) + u'.');
    EXPECT_TRUE(panel->text(QAccessible::Description).contains(QStringLiteral("1936,27 ITL")));
}

// The panel the window opens on shows the focus around the rate table it stands for, and only while
// it has the focus.
TEST_F(InformationTest, ThePanelShowsItsFocusAroundTheRateTable)
{
    QApplication::processEvents();
    expectFocusShown(window->panel(), control("imgValute"));
}
