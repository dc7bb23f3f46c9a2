/*
 * Builds the about dialog from a table of control rows laid out in twips: three images, the
 * no-warranty notice and a Chiudi button on a black background. The button and the Escape key both
 * close the window, and formUnload then asks the window set to show frmVernubo3.
 */
#include "shell/Autore.h"

#include "windowing/Keys.h"
#include "windowing/Windows.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

WindowSpec autoreSpec()
{
    WindowSpec windowSpec;
    windowSpec.name = u"Autore"_s;
    windowSpec.caption = u"Informazioni sul Programma"_s;
    windowSpec.kind = WindowKind::Dialog;
    windowSpec.helpTopic = 1004;
    windowSpec.size = QSize(9270, 6210);
    windowSpec.background = Qt::black;
    return windowSpec;
}

} // namespace

const QString& Autore::noWarrantyNotice()
{
    // A function-local static, built on its first call and shared from then on, so the label below
    // and any other caller show the same text.
    static const QString notice
        = u"Vernubo è fornito così com'è, senza garanzie di alcun tipo, espresse o implicite. L'autore non "
          u"risponde di danni derivanti dal suo uso: controllare sempre i moduli stampati prima di firmarli."_s;
    return notice;
}

Autore::Autore(Windows& windows)
    : VernuboWindow(windows, autoreSpec())
{
    // Each rectangle is left, top, width and height in twips: the logo's left edge of 1372 is
    // (9270 - 6525) / 2, which centres it in the window.
    const ControlRow rows[] = {
        { .name = u"imgLogo"_s,
            .kind = ControlKind::Image,
            .twips = { 1372, 240, 6525, 2100 },
            .picture = u":/shell/logo.svg"_s },
        { .name = u"imgSubLogo01"_s,
            .kind = ControlKind::Image,
            .twips = { 1335, 2460, 6600, 615 },
            .picture = u":/shell/subtitle.svg"_s },
        { .name = u"imgDrp"_s,
            .kind = ControlKind::Image,
            .twips = { 1057, 3300, 7155, 450 },
            .picture = u":/shell/decree.svg"_s },
        { .name = u"Label5"_s,
            .kind = ControlKind::Label,
            .twips = { 120, 4500, 9015, 915 },
            .caption = noWarrantyNotice(),
            .font = { .family = u"Times New Roman"_s, .points = 12 },
            .foreground = QColor(255, 255, 128),
            .alignment = Qt::AlignHCenter | Qt::AlignTop },
        { .name = u"cmdChiudi6"_s,
            .kind = ControlKind::CommandButton,
            .twips = { 4020, 5640, 1215, 375 },
            .caption = u"Chiudi"_s,
            .font = { .family = u"MS Sans Serif"_s, .points = 8.25 } },
    };
    m_controls = buildControls(panel(), rows);
    // The button is looked up by the name given in its row, so the two names must stay the same.
    connect(m_controls.get<QPushButton>(u"cmdChiudi6"_s), &QPushButton::clicked, this, &QWidget::close);
    escapeCloses(this);
}

void Autore::formUnload()
{
    // One of the two is always open: the start screen comes back, fresh, with its banner restarted.
    windows().show(u"frmVernubo3"_s);
}

#include "moc_Autore.cpp"
