#include "declarations/notoriety/NotorietyWindow.h"

#include "declarations/notoriety/NotorietyPage.h"
#include "declarations/template/SheetRows.h"
#include "platform/MessageBoxes.h"
#include "platform/ProgramTitle.h"
#include "platform/Services.h"
#include "windowing/CoveringPanel.h"
#include "windowing/MouseHandlers.h"
#include "windowing/Pictures.h"

#include <QLabel>

namespace {

const QColor LightCyan(0x80, 0xFF, 0xFF);

} // namespace

NotorietyWindow::NotorietyWindow(Windows& windows, DeclarationDescription description, QWidget* parent)
    : DeclarationWindow(windows, std::move(description), parent)
    , m_officeSide(controls()[QStringLiteral("picRetro")])
    , m_spaceHint(controls().get<QLabel>(QStringLiteral("lblSpazio")))
    , m_stampHint(controls().get<QLabel>(QStringLiteral("lblBollo")))
    , m_backFrame(controls().get<ShapeOutline>(QStringLiteral("shpBack")))
{
    addPage(m_officeSide);

    // The arrow and its caption: the caption shows while the pointer is over the arrow, turns light
    // cyan while a button is held on either, and a click on either turns the sheet.
    PictureButton* toOffice = makePictureButton(QStringLiteral("imgFuoco"), PictureButton::ActsOn::Click);
    toOffice->setPartner(m_spaceHint, m_spaceHint->text());
    toOffice->setPressLook([this](bool down) { setSpaceHintColour(down ? LightCyan : sheet::Yellow); });
    connect(toOffice, &PictureButton::hovered, m_spaceHint, &QWidget::show);
    connect(toOffice, &QAbstractButton::clicked, this, [this] { turnToOfficeSide(); });

    MouseHandlers legalBasis;
    legalBasis.move = [this] { m_spaceHint->hide(); };
    onMouse(controls()[QStringLiteral("Label35")], legalBasis);

    MouseHandlers stamp;
    stamp.move = [this] { m_stampHint->show(); };
    onMouse(controls()[QStringLiteral("Image1")], stamp);

    // The back arrow's frame shows while the pointer is over it and is drawn dash-dot-dot while a
    // button is held.
    PictureButton* back = makePictureButton(QStringLiteral("Image3"), PictureButton::ActsOn::Click);
    back->setPressLook([this](bool down) { m_backFrame->setPenStyle(down ? Qt::DashDotDotLine : Qt::SolidLine); });
    connect(back, &PictureButton::hovered, m_backFrame, &QWidget::show);
    connect(back, &QAbstractButton::clicked, this, [this] { turnToFront(); });

    for (const QString& name :
        { QStringLiteral("Image5"), QStringLiteral("Image2"), QStringLiteral("Image4"), QStringLiteral("picRetro") }) {
        addBackground(controls()[name]);
    }
}

void NotorietyWindow::addPage(QWidget* page, QWidget* firstControl)
{
    m_pages.append(page);
    // The sex options are built after the sheet: a page must still lie over them.
    page->raise();
    CoveringPanel::watch(page, firstControl);
}

void NotorietyWindow::showOnly(QWidget* page)
{
    for (QWidget* other : m_pages) {
        other->setVisible(other == page);
    }
}

bool NotorietyWindow::officeSideShowing() const
{
    return m_officeSide->isVisibleTo(this);
}

void NotorietyWindow::setFrontCommandsVisible(bool visible)
{
    for (const QString& name : { QStringLiteral("picDati"), QStringLiteral("lblDati"), QStringLiteral("picVuota"),
             QStringLiteral("lblVuota") }) {
        controls()[name]->setVisible(visible);
    }
}

void NotorietyWindow::turnToOfficeSide()
{
    setFrontCommandsVisible(false);
    showOnly(m_officeSide);
}

void NotorietyWindow::turnToFront()
{
    setFrontCommandsVisible(true);
    showOnly(nullptr);
}

void NotorietyWindow::setSpaceHintColour(const QColor& colour)
{
    QPalette palette = m_spaceHint->palette();
    palette.setColor(QPalette::Window, colour);
    m_spaceHint->setPalette(palette);
}

void NotorietyWindow::printOtherPage()
{
    const MessageAnswer answer = messages().show(
        QStringLiteral("Premere OK per dare inizio alla stampa dello spazio riservato all'Ufficio ricevente."),
        MessageCode::OkCancel, programTitle(QStringLiteral("Stampa Retro Dichiarazione")));
    if (answer == MessageAnswer::Ok) {
        PrintOfficeSpace(services().printer);
    }
}

void NotorietyWindow::backgroundMoved(QWidget* over)
{
    // The office side's own surface hides its hints first and leaves the front's caption alone.
    if (over == m_officeSide) {
        m_stampHint->hide();
        m_backFrame->hide();
        DeclarationWindow::backgroundMoved(over);
        return;
    }
    if (closeIfArmed()) {
        return;
    }
    resetCaptions();
    m_spaceHint->hide();
    // The sheet and the title band lie under the front's caption only.
    if (over == controls()[QStringLiteral("Picture1")] || over == controls()[QStringLiteral("Image5")]) {
        return;
    }
    m_stampHint->hide();
    m_backFrame->hide();
}

#include "moc_NotorietyWindow.cpp"
