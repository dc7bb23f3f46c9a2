/*
 * Checks the information windows opened through the ShellTest fixture. For Autore and frmInfoVNB
 * it checks the title, the no-warranty text, and that closing them does not end the program. It
 * also checks the colour changes of the link as the pointer moves, that a release away from the
 * link opens the page, that each modal box starts fresh, and which help topic F1 asks for. The
 * HelpFile tests read the HTML help file directly. The last test checks whether the focus frame is
 * drawn at once, depending on how the window was opened.
 */
#include "ShellTest.h"

#include "shell/Autore.h"
#include "shell/frmInfoVNB.h"

#include "windowing/QtServices.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTextBrowser>

using namespace Qt::StringLiterals;

namespace {

using InformationScreensTest = ShellTest;

// The address the link button shows.
QLabel* linkText(const frmInfoVNB& box)
{
    // The address is shown by a child label of the link widget; findChild gives nullptr if there
    // is none.
    return box.controls()[u"lblSitoWeb"_s]->findChild<QLabel*>();
}

QColor linkColour(const frmInfoVNB& box)
{
    return linkText(box)->palette().color(QPalette::WindowText);
}

} // namespace

TEST_F(InformationScreensTest, AutoreCarriesTheNoWarrantyNoticeAndDoesNotEndTheProgram)
{
    auto* autore = open<Autore>(u"Autore"_s);
    ASSERT_NE(autore, nullptr);
    EXPECT_EQ(autore->windowTitle(), u"Informazioni sul Programma"_s);
    auto* notice = autore->controls().get<QLabel>(u"Label5"_s);
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->text().contains(u"garanzi"_s));
    EXPECT_EQ(notice->palette().color(QPalette::WindowText), QColor(255, 255, 128));
    // The whole notice fits in its label.
    EXPECT_LE(notice->heightForWidth(notice->width()), notice->height());

    autore->close();
    EXPECT_TRUE(isOpen(u"frmVernubo3"_s));
    EXPECT_EQ(programEnds, 0);
}

TEST_F(InformationScreensTest, InformationBoxLinkTurnsRedUnderThePointerAndOpensTheWebPage)
{
    auto* box = open<frmInfoVNB>(u"frmInfoVNB"_s);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->windowTitle(), u"Informazioni su Vernubo 3.0"_s);
    QWidget* link = box->controls()[u"lblSitoWeb"_s];
    ASSERT_NE(linkText(*box), nullptr);
    EXPECT_EQ(linkText(*box)->text(), frmInfoVNB::webAddress());
    // Before any move, the link uses the style's standard text colour, not the black it takes
    // after the pointer leaves.
    EXPECT_EQ(linkColour(*box), link->style()->standardPalette().color(QPalette::WindowText));

    // The link is hovered again before each of the three places, so it must turn back to black
    // every time, not only the first.
    for (QWidget* away :
        { box->controls()[u"imgStemma"_s], box->controls()[u"cmdChiudi"_s], static_cast<QWidget*>(box) }) {
        SCOPED_TRACE(away->objectName().toStdString());
        move(link);
        EXPECT_EQ(linkColour(*box), QColor(255, 0, 0));
        move(away);
        EXPECT_EQ(linkColour(*box), QColor(0, 0, 0));
    }

    // The release happens away from the link, yet the page must be opened exactly once.
    press(link);
    releaseElsewhere(link);
    EXPECT_EQ(t.browser.opened(), QList<QString> { frmInfoVNB::webAddress() });
    EXPECT_TRUE(isOpen(u"frmInfoVNB"_s));

    click(box->controls()[u"cmdChiudi"_s]);
    EXPECT_EQ(t.windows.find(u"frmInfoVNB"_s), nullptr);
    EXPECT_EQ(programEnds, 0);
}

TEST_F(InformationScreensTest, InformationBoxIsShownModallyAndFreshEachTime)
{
    t.windows.showModal(u"frmInfoVNB"_s);
    auto* first = t.windows.find<frmInfoVNB>(u"frmInfoVNB"_s);
    ASSERT_NE(first, nullptr);
    move(first->controls()[u"lblSitoWeb"_s]);
    first->close();
    // Closing and handling pending events lets the window go, so the next showModal builds a new
    // one.
    QApplication::processEvents();

    t.windows.showModal(u"frmInfoVNB"_s);
    auto* second = t.windows.find<frmInfoVNB>(u"frmInfoVNB"_s);
    ASSERT_NE(second, nullptr);
    // The first box was left hovered, so a red link here would mean that state carried over.
    EXPECT_NE(linkColour(*second), QColor(255, 0, 0));
}

TEST_F(InformationScreensTest, F1OpensEachWindowsTopic)
{
    struct Row {
        QString window;
        int topic;
    };
    const Row rows[] = {
        { u"frmVernubo3"_s, 1000 },
        { u"frmVernubo"_s, 1001 },
        { u"frmInfoVNB"_s, 1003 },
        { u"Autore"_s, 1004 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.window.toStdString());
        t.windows.show(row.window);
        QWidget* window = t.windows.find(row.window);
        ASSERT_NE(window, nullptr);
        // The timer is stopped, if the window has one, so it cannot fire while the key is sent.
        if (QTimer* timer = window->findChild<QTimer*>(u"Timer1"_s)) {
            timer->stop();
        }
        QApplication::setActiveWindow(window);
        QTest::keyClick(window, Qt::Key_F1);
        ASSERT_FALSE(t.help.topics().isEmpty());
        EXPECT_EQ(t.help.topics().last(), row.topic);
    }
    // One request per window: an F1 that asked twice, or a window that asked on opening, would
    // change this count.
    EXPECT_EQ(t.help.topics().size(), 4);
}

TEST(HelpFile, HasATopicForEveryWindowTopicNumber)
{
    QFile file(QStringLiteral(HELP_FILE));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    // The list covers more topics than the four windows tested above.
    for (int topic : { 1000, 1001, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1013, 1018 }) {
        SCOPED_TRACE(topic);
        const QString anchor = u"<a name=\"topic%1\"></a>"_s.arg(topic);
        EXPECT_EQ(html.count(anchor), 1);
        // Every topic has a heading and some text of its own.
        const qsizetype at = html.indexOf(anchor);
        const qsizetype next = html.indexOf(u"<hr>"_s, at);
        // The topic runs from its anchor to the next <hr>, or to the end of the file when none
        // follows.
        const QString topicText = html.mid(at, next < 0 ? -1 : next - at);
        EXPECT_TRUE(topicText.contains(u"<h2>"_s));
        EXPECT_TRUE(topicText.contains(u"<p>"_s));
    }
}

TEST(HelpFile, SitsBesideTheProgramAndOpensAtATopic)
{
    const QString path = helpFilePath(QStringLiteral(PROGRAM_DIR));
    ASSERT_TRUE(QFileInfo::exists(path)) << path.toStdString();
    HtmlHelp help(path);
    help.showTopic(1007);
    ASSERT_NE(help.window(), nullptr);
    // The fragment must match the anchor name checked in the test above.
    EXPECT_EQ(help.window()->source().fragment(), u"topic1007"_s);
    EXPECT_TRUE(help.window()->toPlainText().contains(u"L'archivio delle persone"_s));
    help.window()->close();
}

// An information window opened by the keyboard draws the focus on the button it opens on at once, as
// it draws it once Tab has moved it; opened by the mouse, it looks as before.
TEST_F(InformationScreensTest, OpenedByTheKeyboardAnInformationWindowShowsTheFocusOnItsButton)
{
    struct Case {
        const char* window;
        const char* button;
    };
    const Case cases[] = { { "frmInfoVNB", "cmdChiudi" }, { "Autore", "cmdChiudi6" } };
    for (const Case& c : cases) {
        for (const bool byKeyboard : { true, false }) {
            SCOPED_TRACE(std::string(c.window) + (byKeyboard ? ", by the keyboard" : ", by the mouse"));
            const QString name = QString::fromLatin1(c.window);
            // The command that opens the window, as a command of another window would.
            QPushButton opener(u"Apri"_s);
            // The lambda holds name by reference; this is valid because name outlives opener in
            // the same loop body.
            QObject::connect(&opener, &QPushButton::clicked, [this, &name] { t.windows.showModal(name); });
            opener.show();
            QApplication::setActiveWindow(&opener);
            if (byKeyboard) {
                // Giving the focus with TabFocusReason makes the Space press count as keyboard
                // use.
                opener.setFocus(Qt::TabFocusReason);
                QTest::keyClick(&opener, Qt::Key_Space);
            } else {
                QTest::mouseClick(&opener, Qt::LeftButton);
            }
            QWidget* window = t.windows.find(name);
            ASSERT_NE(window, nullptr);
            QApplication::setActiveWindow(window);
            QApplication::processEvents();
            auto* button = window->findChild<QPushButton*>(QString::fromLatin1(c.button));
            ASSERT_NE(button, nullptr);
            ASSERT_TRUE(button->hasFocus());
            // Qt sets this attribute on keyboard focus changes, and styles use it to draw the
            // focus frame.
            EXPECT_EQ(window->testAttribute(Qt::WA_KeyboardFocusChange), byKeyboard);
            const QImage focused = button->grab().toImage();
            button->clearFocus();
            const QImage unfocused = button->grab().toImage();
            // The two grabs differ only when a focus frame was drawn, so they must differ exactly
            // when the window was opened by the keyboard.
            EXPECT_EQ(focused != unfocused, byKeyboard) << "the focus frame";
            window->close();
            QApplication::processEvents();
        }
    }
}
