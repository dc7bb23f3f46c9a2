/*
 * Builds the full-screen start window from a spec and a table of controls placed in twips, wires
 * its picture buttons, and starts a 30 ms timer that slides the banner strip inside its bordered
 * viewport. Each button acts on release and swaps a pair of up and down pictures that share one
 * rectangle; hovering Guida or Esci shows their down picture, and mouse movement over the window
 * or panel brings the up pictures back. Opening another window goes through openAndLeave, which
 * sets m_leaving so that formUnload does not end the program; any other close calls the
 * end-program callback.
 */
#include "shell/frmVernubo3.h"

#include "platform/ProgramTitle.h"
#include "platform/Twips.h"
#include "shell/BannerScroll.h"
#include "shell/PictureStates.h"
#include "windowing/MouseHandlers.h"
#include "windowing/PictureButton.h"
#include "windowing/Windows.h"

#include <QTimer>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

WindowSpec startScreenSpec()
{
    WindowSpec windowSpec;
    windowSpec.name = u"frmVernubo3"_s;
    windowSpec.caption = programTitle(u"Zevorizudodezeroza Dazera"_s);
    windowSpec.kind = WindowKind::FullScreen;
    windowSpec.helpTopic = 1000;
    windowSpec.size = QSize(9375, 6315);
    windowSpec.background = Qt::black;
    windowSpec.panelName = u"Picture1"_s;
    windowSpec.panelBackground = Qt::black;
    return windowSpec;
}

// Paired pictures sit on one rectangle with the down picture hidden, so swapping visibility
// changes the look in place. Each cover spans a slightly larger rectangle around its pair, e.g.
// imgBtnUp at 3300,4920 and cvrBtn at 3240,4860, so a click on the picture's edge still lands on
// the cover. imgPresent starts hidden until a banner pass ends.
const ControlRow startScreenControls[] = {
    { .name = u"imgLogo"_s,
        .kind = ControlKind::Image,
        .twips = { 2160, 120, 6525, 2100 },
        .picture = u":/shell/logo.svg"_s },
    { .name = u"imgRep"_s,
        .kind = ControlKind::Image,
        .twips = { 120, 240, 1740, 1875 },
        .picture = u":/shell/emblem.svg"_s },
    { .name = u"imgPresent"_s,
        .kind = ControlKind::Image,
        .twips = { 2160, 180, 2355, 300 },
        .picture = u":/shell/credit.svg"_s,
        .visible = false,
        .hand = true },
    { .name = u"imgSubLogo01"_s,
        .kind = ControlKind::Image,
        .twips = { 1380, 2340, 6600, 615 },
        .picture = u":/shell/subtitle.svg"_s },
    { .name = u"imgDrp"_s,
        .kind = ControlKind::Image,
        .twips = { 1080, 3000, 7155, 450 },
        .picture = u":/shell/decree.svg"_s },
    { .name = u"Shape1"_s, .kind = ControlKind::Shape, .twips = { 60, 3600, 9255, 2655 }, .foreground = Qt::white },
    { .name = u"Shape2"_s, .kind = ControlKind::Shape, .twips = { 60, 60, 9255, 2235 }, .foreground = Qt::white },
    { .name = u"picSubRep"_s,
        .kind = ControlKind::Panel,
        .twips = { 180, 3840, 9015, 915 },
        .foreground = QColor(128, 128, 128), // the viewport's edge, seen on the black panel
        .background = Qt::black,
        .border = true },
    { .name = u"imgSubRep"_s,
        .kind = ControlKind::Image,
        .twips = { banner::startLeft, 60, 7080, 765 },
        .picture = u":/shell/banner.svg"_s,
        .parent = u"picSubRep"_s },
    { .name = u"imgBtnUp"_s,
        .kind = ControlKind::Image,
        .twips = { 3300, 4920, 2805, 1155 },
        .picture = u":/shell/avvia-up.svg"_s },
    { .name = u"imgBtnDown"_s,
        .kind = ControlKind::Image,
        .twips = { 3300, 4920, 2805, 1155 },
        .picture = u":/shell/avvia-down.svg"_s,
        .visible = false },
    { .name = u"cvrBtn"_s, .kind = ControlKind::Cover, .twips = { 3240, 4860, 2895, 1275 } },
    { .name = u"imgGuidaUp"_s,
        .kind = ControlKind::Image,
        .twips = { 480, 5280, 1290, 510 },
        .picture = u":/shell/guida-up.svg"_s },
    { .name = u"imgGuidaDn"_s,
        .kind = ControlKind::Image,
        .twips = { 480, 5280, 1290, 510 },
        .picture = u":/shell/guida-dn.svg"_s,
        .visible = false },
    { .name = u"cvrGuida"_s, .kind = ControlKind::Cover, .twips = { 420, 5220, 1395, 615 }, .hand = true },
    { .name = u"imgEsciUp"_s,
        .kind = ControlKind::Image,
        .twips = { 7980, 5280, 930, 495 },
        .picture = u":/shell/esci-up.svg"_s },
    { .name = u"imgEsciDn"_s,
        .kind = ControlKind::Image,
        .twips = { 7980, 5280, 930, 495 },
        .picture = u":/shell/esci-dn.svg"_s,
        .visible = false },
    { .name = u"cvrEsci"_s, .kind = ControlKind::Cover, .twips = { 7920, 5220, 1095, 675 }, .hand = true },
    { .name = u"imgInfoOff"_s,
        .kind = ControlKind::Image,
        .twips = { 8340, 1320, 840, 885 },
        .picture = u":/shell/info-off.svg"_s },
    { .name = u"imgInfoOn"_s,
        .kind = ControlKind::Image,
        .twips = { 8340, 1320, 840, 885 },
        .picture = u":/shell/info-on.svg"_s,
        .visible = false },
    { .name = u"cvrInfo"_s,
        .kind = ControlKind::Cover,
        .twips = { 8340, 1260, 855, 975 },
        .hand = true,
        .toolTip = u" Informazioni sul Programma "_s },
};

} // namespace

frmVernubo3::frmVernubo3(Windows& windows, ProgramEnd endProgram)
    : VernuboWindow(windows, startScreenSpec())
    , m_endProgram(std::move(endProgram))
{
    // Controls must exist before connectHandlers looks them up by name and before the first tick
    // moves imgSubRep.
    m_controls = buildControls(panel(), startScreenControls);
    connectHandlers();

    // Parented to the window, so Qt deletes the timer with it.
    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(u"Timer1"_s);
    m_timer1->setInterval(30);
    connect(m_timer1, &QTimer::timeout, this, &frmVernubo3::ScrollBanner);
    m_timer1->start();
}

void frmVernubo3::connectHandlers()
{
    // Each button is a cover over its pictures, or the credit picture itself, named after the words its
    // pictures show.
    const auto button = [this](const QString& name, const QString& words, std::function<void()> command) {
        auto* made = PictureButton::actingOnRelease(m_controls, name, std::move(command));
        // An empty words text sets no accessible name; cvrInfo is passed one and relies on its
        // tooltip.
        if (!words.isEmpty()) {
            made->setAccessibleName(words);
        }
        return made;
    };
    // The raised picture comes back at the release; where `pressed` the press shows the other one.
    const auto look = [this](const QString& up, const QString& down, bool pressed) {
        // swapPictures shows its first name and hides its second. A release (held false) always
        // restores the up picture. A press swaps to the down picture only when pressed is true, so
        // Guida and Esci show their down picture only by hovering.
        return [this, up, down, pressed](bool held) {
            if (!held) {
                swapPictures(m_controls, up, down);
            } else if (pressed) {
                swapPictures(m_controls, down, up);
            }
        };
    };

    auto* avvia = button(u"cvrBtn"_s, u"Avvia"_s, [this] { openAndLeave(u"frmVernubo"_s); });
    avvia->setPressLook(look(u"imgBtnUp"_s, u"imgBtnDown"_s, true));
    auto* guida = button(u"cvrGuida"_s, u"Guida"_s, [this] { sendF1(); });
    guida->setPressLook(look(u"imgGuidaUp"_s, u"imgGuidaDn"_s, false));
    // Hovering shows Guida's down picture until resetHover undoes it.
    connect(guida, &PictureButton::hovered, this, [this] { hoverWord(u"imgGuidaUp"_s, u"imgGuidaDn"_s); });
    auto* esci = button(u"cvrEsci"_s, u"Esci"_s, [this] { close(); });
    esci->setPressLook(look(u"imgEsciUp"_s, u"imgEsciDn"_s, false));
    connect(esci, &PictureButton::hovered, this, [this] { hoverWord(u"imgEsciUp"_s, u"imgEsciDn"_s); });
    auto* info = button(u"cvrInfo"_s, QString(), [this] { openAndLeave(u"Autore"_s); }); // named by its tooltip
    info->setPressLook(look(u"imgInfoOff"_s, u"imgInfoOn"_s, true));
    auto* present = button(u"imgPresent"_s, u"Informazioni"_s, [this] { openAndLeave(u"Autore"_s); });
    // The keyboard starts at "Avvia" and takes the row under it before the information above.
    setCommandOrder({ avvia, guida, esci, info, present });
    // Movement over the window or panel, off the covers, undoes any hover look on Guida and Esci.
    onMouse(this, { .move = [this] { resetHover(); } });
    onMouse(panel(), { .move = [this] { resetHover(); } });
}

void frmVernubo3::hoverWord(const QString& up, const QString& down)
{
    // Swapping only while the down picture is hidden keeps repeated hovered signals from flipping
    // it back.
    if (!isShown(m_controls, down)) {
        swapPictures(m_controls, down, up);
    }
}

void frmVernubo3::resetHover()
{
    if (isShown(m_controls, u"imgGuidaDn"_s)) {
        swapPictures(m_controls, u"imgGuidaUp"_s, u"imgGuidaDn"_s);
    }
    if (isShown(m_controls, u"imgEsciDn"_s)) {
        swapPictures(m_controls, u"imgEsciUp"_s, u"imgEsciDn"_s);
    }
}

void frmVernubo3::ScrollBanner()
{
    // banner::scroll returns the next left edge and whether a pass ended. The position is kept in
    // twips and converted to pixels only to move the strip, whose y never changes.
    const banner::Step step = banner::scroll(m_bannerLeft);
    m_bannerLeft = step.left;
    QWidget* strip = m_controls[u"imgSubRep"_s];
    strip->move(twips::toPixels(m_bannerLeft), strip->y());
    if (step.passEnded) {
        // The credit picture appears after the first complete pass; later passes show it again
        // with no visible change.
        m_controls[u"imgPresent"_s]->show();
    }
}

void frmVernubo3::openAndLeave(const QString& window)
{
    // Set before showing and cleared if show fails, so the flag is true only while this window
    // closes for another and formUnload sees it at that close.
    m_leaving = true;
    if (!windows().show(window)) {
        m_leaving = false;
        return;
    }
    close();
}

void frmVernubo3::formUnload()
{
    // Closed by its exit button or its close control: no other window of the program is open.
    if (!m_leaving && m_endProgram) {
        m_endProgram();
    }
}

#include "moc_frmVernubo3.cpp"
