#include "shell/frmVernubo3.h"

#include "platform/ProgramTitle.h"
#include "platform/Twips.h"
#include "shell/BannerScroll.h"
#include "shell/PictureStates.h"
#include "windowing/MouseHandlers.h"
#include "windowing/Windows.h"

#include <QTimer>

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
    m_controls = buildControls(panel(), startScreenControls);
    connectHandlers();

    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(u"Timer1"_s);
    m_timer1->setInterval(30);
    connect(m_timer1, &QTimer::timeout, this, &frmVernubo3::ScrollBanner);
    m_timer1->start();
}

void frmVernubo3::connectHandlers()
{
    onMouse(m_controls[u"cvrBtn"_s],
        {
            .down = [this] { swapPictures(m_controls, u"imgBtnDown"_s, u"imgBtnUp"_s); },
            .up =
                [this] {
                    swapPictures(m_controls, u"imgBtnUp"_s, u"imgBtnDown"_s);
                    openAndLeave(u"frmVernubo"_s);
                },
        });
    onMouse(m_controls[u"cvrGuida"_s],
        {
            .move = [this] { hoverWord(u"imgGuidaUp"_s, u"imgGuidaDn"_s); },
            .up =
                [this] {
                    swapPictures(m_controls, u"imgGuidaUp"_s, u"imgGuidaDn"_s);
                    sendF1();
                },
        });
    onMouse(m_controls[u"cvrEsci"_s],
        {
            .move = [this] { hoverWord(u"imgEsciUp"_s, u"imgEsciDn"_s); },
            .up =
                [this] {
                    swapPictures(m_controls, u"imgEsciUp"_s, u"imgEsciDn"_s);
                    close();
                },
        });
    onMouse(m_controls[u"cvrInfo"_s],
        {
            .down = [this] { swapPictures(m_controls, u"imgInfoOn"_s, u"imgInfoOff"_s); },
            .up =
                [this] {
                    swapPictures(m_controls, u"imgInfoOff"_s, u"imgInfoOn"_s);
                    openAndLeave(u"Autore"_s);
                },
        });
    onMouse(m_controls[u"imgPresent"_s], { .up = [this] { openAndLeave(u"Autore"_s); } });
    onMouse(this, { .move = [this] { resetHover(); } });
    onMouse(panel(), { .move = [this] { resetHover(); } });
}

void frmVernubo3::hoverWord(const QString& up, const QString& down)
{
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
    const banner::Step step = banner::scroll(m_bannerLeft);
    m_bannerLeft = step.left;
    QWidget* strip = m_controls[u"imgSubRep"_s];
    strip->move(twips::toPixels(m_bannerLeft), strip->y());
    if (step.passEnded) {
        m_controls[u"imgPresent"_s]->show();
    }
}

void frmVernubo3::openAndLeave(const QString& window)
{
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
