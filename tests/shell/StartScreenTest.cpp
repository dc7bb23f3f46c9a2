/*
 * Checks the start screen through the same fixture: its caption and maximised state, the panel
 * kept centred at any window size, the press and hover pictures of its buttons, the scrolling
 * banner, and the windows its buttons open or end. Banner tests stop the screen's timer and call
 * ScrollBanner by hand so tick counts are exact. A window that replaces the start screen leaves
 * find returning null for it, and closing that window brings back a new start screen in its first
 * state. The last test compares each picture's stored size and pixels with its SVG rendered
 * directly.
 */
#include "ShellTest.h"

#include "platform/Centring.h"
#include "platform/DrawnPictures.h"
#include "platform/Twips.h"
#include "shell/frmVernubo3.h"
#include "windowing/Pictures.h"

#include <QImage>
#include <QPainter>
#include <QResource>
#include <QSvgRenderer>

#include <algorithm>
#include <cstdlib>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

using StartScreenTest = ShellTest;

} // namespace

TEST_F(StartScreenTest, OpensMaximizedWithItsCaptionAndKeepsThePanelCentred)
{
    auto* start = open<frmVernubo3>(u"frmVernubo3"_s);
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->windowTitle(), u"Vernubo 3.0 - Zevorizudodezeroza Dazera"_s);
    EXPECT_TRUE(start->windowState() & Qt::WindowMaximized);

    QWidget* panel = start->findChild<QWidget*>(u"Picture1"_s);
    ASSERT_NE(panel, nullptr);
    struct Row {
        const char* name;
        QSize window;
        QPoint panel;
    };
    // With 15 twips to a pixel the panel is 9375 by 6315 twips, that is 625 by 421 pixels, so a
    // window of that size puts it at the origin.
    const Row rows[] = {
        // (15000 - 9375) / 2 = 2812 twips = 187 px; (10500 - 6315) / 2 = 2092 twips = 139 px
        { "larger than the panel", QSize(1000, 700), QPoint(187, 139) },
        // (9000 - 9375) / 2 = -187 twips = -12 px: the panel is cut on the left and top too
        { "smaller than the panel", QSize(600, 400), QPoint(-12, -10) },
        { "the panel's own size", QSize(625, 421), QPoint(0, 0) },
    };
    // The window is taken out of the maximised state first so resize can set each size exactly.
    start->setWindowState(Qt::WindowNoState);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        start->resize(row.window);
        // Events are processed so the centring has run before the panel position is read.
        QApplication::processEvents();
        ASSERT_EQ(start->size(), row.window);
        EXPECT_EQ(panel->pos(), row.panel);
    }
}

TEST_F(StartScreenTest, MainButtonShowsItsPressUntilTheReleaseWhichOpensTheMainWindow)
{
    auto* start = open<frmVernubo3>(u"frmVernubo3"_s);
    const Controls& c = start->controls();
    // The press alone shows the pressed picture and opens nothing yet.
    press(c[u"cvrBtn"_s]);
    EXPECT_FALSE(c[u"imgBtnDown"_s]->isHidden());
    EXPECT_TRUE(c[u"imgBtnUp"_s]->isHidden());
    EXPECT_EQ(t.windows.find(u"frmVernubo"_s), nullptr);

    // The release, though far from the button, opens the main window and closes the start screen.
    releaseElsewhere(c[u"cvrBtn"_s]);
    EXPECT_TRUE(isOpen(u"frmVernubo"_s));
    EXPECT_EQ(t.windows.find(u"frmVernubo3"_s), nullptr);
    EXPECT_EQ(programEnds, 0);
}

TEST_F(StartScreenTest, HelpAndExitWordsLightUpOnHoverAndGoBackOverTheBareBackground)
{
    auto* start = open<frmVernubo3>(u"frmVernubo3"_s);
    const Controls& c = start->controls();
    // Checks that the up and down pictures are in opposite states and reports whether the down
    // one, the lit state, is shown.
    const auto lit = [&](const QString& up, const QString& dn) {
        EXPECT_EQ(c[up]->isHidden(), !c[dn]->isHidden());
        return !c[dn]->isHidden();
    };

    move(c[u"cvrGuida"_s]);
    EXPECT_TRUE(lit(u"imgGuidaUp"_s, u"imgGuidaDn"_s));
    // Moving on to the exit button lights it without clearing the help button; only the panel or
    // the window itself clears them.
    move(c[u"cvrEsci"_s]);
    EXPECT_TRUE(lit(u"imgEsciUp"_s, u"imgEsciDn"_s));
    // Straight from a button onto a picture without a handler: nothing changes.
    move(c[u"imgSubRep"_s]);
    move(c[u"imgLogo"_s]);
    EXPECT_TRUE(lit(u"imgGuidaUp"_s, u"imgGuidaDn"_s));
    EXPECT_TRUE(lit(u"imgEsciUp"_s, u"imgEsciDn"_s));

    move(start->panel());
    EXPECT_FALSE(lit(u"imgGuidaUp"_s, u"imgGuidaDn"_s));
    EXPECT_FALSE(lit(u"imgEsciUp"_s, u"imgEsciDn"_s));

    move(c[u"cvrEsci"_s]);
    // A move over the window itself clears the lit exit button too.
    move(start);
    EXPECT_FALSE(lit(u"imgEsciUp"_s, u"imgEsciDn"_s));
}

TEST_F(StartScreenTest, HelpButtonOpensTheStartScreensTopic)
{
    auto* start = open<frmVernubo3>(u"frmVernubo3"_s);
    const Controls& c = start->controls();
    move(c[u"cvrGuida"_s]);
    click(c[u"cvrGuida"_s]);
    // After a full click the pressed picture is gone and the up picture is back.
    EXPECT_TRUE(c[u"imgGuidaDn"_s]->isHidden());
    EXPECT_FALSE(c[u"imgGuidaUp"_s]->isHidden());
    QApplication::processEvents();
    // One click records exactly one topic, and the start screen stays open.
    EXPECT_EQ(t.help.topics(), QList<int> { 1000 });
    EXPECT_TRUE(isOpen(u"frmVernubo3"_s));
}

TEST_F(StartScreenTest, ExitButtonAndCloseControlEndTheProgram)
{
    auto* start = open<frmVernubo3>(u"frmVernubo3"_s);
    // A release alone, with no press first, ends the program and closes the start screen.
    releaseElsewhere(start->controls()[u"cvrEsci"_s]);
    EXPECT_EQ(programEnds, 1);
    EXPECT_EQ(t.windows.find(u"frmVernubo3"_s), nullptr);

    // Closing a fresh start screen by its close control is a second end.
    open<frmVernubo3>(u"frmVernubo3"_s)->close();
    EXPECT_EQ(programEnds, 2);
}

TEST_F(StartScreenTest, BannerScrollsThroughItsViewportAndShowsTheCreditAfterTheFirstPass)
{
    auto* start = open<frmVernubo3>(u"frmVernubo3"_s);
    QTimer* timer = start->findChild<QTimer*>(u"Timer1"_s);
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    // The banner advances every 30 ms; the test then stops the timer and drives each tick itself.
    EXPECT_EQ(timer->interval(), 30);
    stoppedTimer(start);

    const Controls& c = start->controls();
    QWidget* strip = c[u"imgSubRep"_s];
    QWidget* credit = c[u"imgPresent"_s];
    // The strip starts 9060 twips into its viewport picture, which clips it as it moves.
    EXPECT_EQ(strip->x(), twips::toPixels(9060));
    EXPECT_EQ(strip->parentWidget(), c[u"picSubRep"_s]);
    EXPECT_TRUE(credit->isHidden());
    // Before the first pass the credit's place belongs to the logo, which opens nothing.
    QWidget* atCredit = start->childAt(credit->mapTo(start, credit->rect().center()));
    EXPECT_EQ(atCredit, c[u"imgLogo"_s]);
    click(atCredit);
    EXPECT_FALSE(isOpen(u"Autore"_s));
    EXPECT_TRUE(isOpen(u"frmVernubo3"_s));

    for (int tick = 1; tick <= 533; ++tick) {
        start->ScrollBanner();
    }
    // 533 ticks of 30 twips move the strip to 9060 - 15990 = -6930 twips, and the credit is still
    // hidden.
    EXPECT_EQ(strip->x(), twips::toPixels(9060 - 533 * 30));
    EXPECT_TRUE(credit->isHidden());
    // Tick 534 puts the strip back at 9060 and shows the credit, so one pass is 534 ticks.
    start->ScrollBanner();
    EXPECT_EQ(strip->x(), twips::toPixels(9060));
    EXPECT_FALSE(credit->isHidden());

    // Later passes have the same period and leave the credit shown.
    for (int tick = 1; tick <= 534; ++tick) {
        start->ScrollBanner();
        if (tick == 267) {
            // At tick 267 the strip is at 9060 - 8010 = 1050 twips, the same steps as the first
            // pass.
            EXPECT_EQ(strip->x(), twips::toPixels(9060 - 267 * 30));
        }
    }
    EXPECT_EQ(strip->x(), twips::toPixels(9060));
    EXPECT_FALSE(credit->isHidden());

    // With the credit shown, a release on it opens Autore in place of the start screen without
    // ending the program.
    releaseElsewhere(credit);
    EXPECT_TRUE(isOpen(u"Autore"_s));
    EXPECT_EQ(t.windows.find(u"frmVernubo3"_s), nullptr);
    EXPECT_EQ(programEnds, 0);
}

TEST_F(StartScreenTest, InformationButtonReplacesTheStartScreenWhichComesBackFreshWhenItCloses)
{
    struct Way {
        const char* name;
        std::function<void(QWidget&)> close;
    };
    // Both the window's Chiudi button and its close control must lead back to the start screen.
    const Way ways[] = {
        { "Chiudi button", [](QWidget& autore) { click(autore.findChild<QWidget*>(u"cmdChiudi6"_s)); } },
        { "close control", [](QWidget& autore) { autore.close(); } },
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        auto* start = open<frmVernubo3>(u"frmVernubo3"_s);
        stoppedTimer(start);
        // 600 ticks pass the 534-tick first pass, so the credit is shown before the information
        // button is pressed.
        for (int tick = 0; tick < 600; ++tick) {
            start->ScrollBanner();
        }
        const Controls& c = start->controls();
        press(c[u"cvrInfo"_s]);
        EXPECT_FALSE(c[u"imgInfoOn"_s]->isHidden());
        EXPECT_TRUE(c[u"imgInfoOff"_s]->isHidden());
        releaseElsewhere(c[u"cvrInfo"_s]);
        EXPECT_TRUE(c[u"imgInfoOn"_s]->isHidden());
        ASSERT_TRUE(isOpen(u"Autore"_s));
        EXPECT_EQ(t.windows.find(u"frmVernubo3"_s), nullptr);

        way.close(*t.windows.find(u"Autore"_s));
        EXPECT_EQ(t.windows.find(u"Autore"_s), nullptr);
        auto* fresh = t.windows.find<frmVernubo3>(u"frmVernubo3"_s);
        ASSERT_NE(fresh, nullptr);
        EXPECT_NE(fresh, start);
        EXPECT_TRUE(fresh->isVisible());
        // The new screen starts over, with the strip back at 9060 twips and the credit hidden,
        // though the old one had shown it.
        EXPECT_EQ(fresh->controls()[u"imgSubRep"_s]->x(), twips::toPixels(9060));
        EXPECT_TRUE(fresh->controls()[u"imgPresent"_s]->isHidden());
        EXPECT_EQ(programEnds, 0);
        fresh->close();
        // Closing the start screen counts an end, so the counter is reset before the next way.
        programEnds = 0;
        QApplication::processEvents();
    }
}

TEST_F(StartScreenTest, EveryButtonTakesThePointerAtItsPlace)
{
    auto* start = open<frmVernubo3>(u"frmVernubo3"_s);
    stoppedTimer(start);
    const Controls& c = start->controls();
    // The credit is shown by hand so its place can be hit-tested without scrolling.
    c[u"imgPresent"_s]->show();
    for (const QString& name : { u"cvrBtn"_s, u"cvrGuida"_s, u"cvrEsci"_s, u"cvrInfo"_s, u"imgPresent"_s }) {
        SCOPED_TRACE(name.toStdString());
        QWidget* control = c[name];
        EXPECT_EQ(start->childAt(control->mapTo(start, control->rect().center())), control);
    }
    // The frames are decoration: the pointer over them is over the panel.
    QWidget* frame = c[u"Shape1"_s];
    // A point on the frame's left edge at half its height reports the panel, so the frame takes no
    // pointer.
    EXPECT_EQ(start->childAt(frame->mapTo(start, QPoint(0, frame->height() / 2))), start->panel());
}

// The start screen's first paint lays out no words: each of its pictures, shown or hidden, was
// drawn when the program was built at the size of its control, and shows as its SVG does.
TEST_F(StartScreenTest, EveryPictureIsDrawnAheadAtItsSizeAndLooksAsItsSvg)
{
    auto* start = open<frmVernubo3>(u"frmVernubo3"_s);
    int pictures = 0;
    for (PictureBox* box : start->findChildren<PictureBox*>()) {
        // Boxes with no picture are skipped and do not count towards the total.
        if (box->picture().isEmpty()) {
            continue;
        }
        ++pictures;
        SCOPED_TRACE(box->objectName().toStdString());
        const QResource drawnAhead(drawn::resourcePath(box->picture()));
        ASSERT_TRUE(drawnAhead.isValid());
        const QByteArray bytes = drawnAhead.uncompressedData();
        ASSERT_GE(bytes.size(), drawn::headerBytes);
        qint32 size[2] = {};
        // The header is copied into two 32-bit integers, read as width then height, which must
        // equal the box's size.
        std::memcpy(size, bytes.constData(), drawn::headerBytes);
        EXPECT_EQ(QSize(size[0], size[1]), box->size());

        // On the black panel, as the window shows it, against the SVG drawn there directly.
        QImage shown(box->size(), QImage::Format_ARGB32_Premultiplied);
        // Both images start black, as the panel behind the pictures is, so transparent parts blend
        // the same way in each.
        shown.fill(Qt::black);
        box->render(&shown);
        QImage direct(box->size(), QImage::Format_ARGB32_Premultiplied);
        direct.fill(Qt::black);
        {
            QPainter painter(&direct);
            QSvgRenderer(box->picture()).render(&painter, QRectF(direct.rect()));
        }
        int largest = 0;
        for (int y = 0; y < shown.height(); ++y) {
            const QRgb* a = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
            const QRgb* b = reinterpret_cast<const QRgb*>(direct.constScanLine(y));
            for (int x = 0; x < shown.width(); ++x) {
                // Keeps the largest difference of any red, green or blue channel over all pixels;
                // alpha is not compared.
                largest = std::max({ largest, std::abs(qRed(a[x]) - qRed(b[x])), std::abs(qGreen(a[x]) - qGreen(b[x])),
                    std::abs(qBlue(a[x]) - qBlue(b[x])) });
            }
        }
        EXPECT_LE(largest, 1); // rounding of the blend, never a visible change
    }
    // Fourteen boxes carry a picture, so one dropped or added changes this count.
    EXPECT_EQ(pictures, 14);
}
