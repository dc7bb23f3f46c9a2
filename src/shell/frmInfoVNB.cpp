/*
 * Builds the information box from a table of three control rows: a picture, the web address as a
 * label and an OK button. The constructor turns the label into a link button that opens the
 * address in the system browser. It turns the link red while hovered and black again when the
 * pointer moves over the window, the picture or OK. OK and Escape both close the box.
 */
#include "shell/frmInfoVNB.h"

#include "platform/ProgramTitle.h"
#include "platform/Services.h"
#include "platform/WebBrowser.h"
#include "windowing/Keys.h"
#include "windowing/MouseHandlers.h"
#include "windowing/PictureButton.h"

#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

WindowSpec infoBoxSpec()
{
    WindowSpec windowSpec;
    windowSpec.name = u"frmInfoVNB"_s;
    windowSpec.caption = u"Informazioni su "_s + programTitle();
    // The box declares only its size, in twips; the system chooses where it appears.
    windowSpec.kind = WindowKind::PlacedBySystem;
    windowSpec.helpTopic = 1003;
    windowSpec.size = QSize(5265, 4560);
    windowSpec.background = QColor(240, 240, 240);
    return windowSpec;
}

} // namespace

const QString& frmInfoVNB::webAddress()
{
    static const QString address = u"https://www.vernubo.it"_s;
    return address;
}

frmInfoVNB::frmInfoVNB(Windows& windows)
    : VernuboWindow(windows, infoBoxSpec())
{
    // Twip rectangles are left, top, width, height; the address label lies inside the picture's
    // area, below its middle.
    const ControlRow rows[] = {
        { .name = u"imgStemma"_s,
            .kind = ControlKind::Image,
            .twips = { 60, 60, 5145, 3945 },
            .picture = u":/shell/info-box.svg"_s },
        { .name = u"lblSitoWeb"_s,
            .kind = ControlKind::Label,
            .twips = { 705, 2880, 3825, 255 },
            .caption = webAddress(),
            .font = { .family = u"Arial"_s, .points = 11.25, .underline = true },
            .hand = true,
            .alignment = Qt::AlignHCenter | Qt::AlignTop },
        { .name = u"cmdChiudi"_s,
            .kind = ControlKind::CommandButton,
            .twips = { 2220, 4080, 825, 405 },
            .caption = u"OK"_s,
            .font = { .family = u"Times New Roman"_s, .points = 12 } },
    };
    m_controls = buildControls(panel(), rows);

    // m_link must be set before any hover can reach setLinkColour, which reads it without a null
    // check.
    m_link = m_controls.get<QLabel>(u"lblSitoWeb"_s);
    auto* link = PictureButton::actingOnRelease(m_controls, u"lblSitoWeb"_s, [this] { OpenWebPage(); });
    link->setAccessibleName(webAddress());
    connect(link, &PictureButton::hovered, this, [this] { setLinkColour(QColor(255, 0, 0)); });
    const auto linkToBlack = [this] { setLinkColour(QColor(0, 0, 0)); };
    // The pointer leaving the link lands on the window or on one of its other two controls, and
    // each of their move handlers turns the link black again.
    onMouse(this, { .move = linkToBlack });
    onMouse(m_controls[u"imgStemma"_s], { .move = linkToBlack });
    onMouse(m_controls[u"cmdChiudi"_s], { .move = linkToBlack });
    connect(m_controls.get<QPushButton>(u"cmdChiudi"_s), &QPushButton::clicked, this, &QWidget::close);
    escapeCloses(this);
}

void frmInfoVNB::setLinkColour(const QColor& colour)
{
    // Compares first, so the stream of mouse-move events does not set a new palette on every move.
    if (m_link->palette().color(QPalette::WindowText) != colour) {
        QPalette colours = m_link->palette();
        colours.setColor(QPalette::WindowText, colour);
        m_link->setPalette(colours);
    }
}

void frmInfoVNB::OpenWebPage()
{
    services().browser.open(webAddress());
}

#include "moc_frmInfoVNB.cpp"
