/*
 * Builds and runs the main window: a full-screen panel laid out from a table of pictures, covers,
 * outlines, captions and frame lines. On it sit a seven-item menu whose buttons swap pictures for
 * hover and press, a hidden catalogue panel that lists the declarations, and a timer that blinks
 * the decree picture. Each menu item's cover becomes a PictureButton whose hover, press and click
 * drive the look helpers and the item's action. A door sets the mark lblNewForm before closing, so
 * formUnload ends the program only when the window closes without a door taken.
 */
#include "shell/frmVernubo.h"

#include "declarations/index/DeclarationIndex.h"
#include "platform/ProgramTitle.h"
#include "shell/DprBlink.h"
#include "shell/PictureStates.h"
#include "windowing/CoveringPanel.h"
#include "windowing/Keys.h"
#include "windowing/MouseHandlers.h"
#include "windowing/OpenedByKeys.h"
#include "windowing/PictureButton.h"
#include "windowing/Windows.h"

#include <QLabel>
#include <QListWidget>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Sizes are in twips; the panel named Picture1 is the parent that buildControls fills with every
// control of the table.
WindowSpec mainWindowSpec()
{
    WindowSpec windowSpec;
    windowSpec.name = u"frmVernubo"_s;
    windowSpec.caption = programTitle(u"Zevorizudodezeroza Dazera"_s);
    windowSpec.kind = WindowKind::FullScreen;
    windowSpec.helpTopic = 1001;
    windowSpec.size = QSize(9255, 6315);
    windowSpec.background = Qt::black;
    windowSpec.panelName = u"Picture1"_s;
    windowSpec.panelBackground = Qt::black;
    return windowSpec;
}

const FontSpec captionFont { .family = u"Times New Roman"_s, .points = 12 };
const QColor captionRed(255, 0, 0);
const QColor outlineYellow(255, 255, 0);

// Picture files are resources under :/shell/. Pictures hidden at the start are the alternate looks
// that their buttons show on hover or press.
ControlRow picture(const QString& name, QRect twips, const QString& file, bool visible = true)
{
    return {
        .name = name, .kind = ControlKind::Image, .twips = twips, .picture = u":/shell/"_s + file, .visible = visible
    };
}

ControlRow cover(const QString& name, QRect twips)
{
    return { .name = name, .kind = ControlKind::Cover, .twips = twips, .hand = true };
}

// Outlines start hidden, and showing one is the whole highlight of a large item.
ControlRow outline(const QString& name, QRect twips)
{
    return { .name = name, .kind = ControlKind::Shape, .twips = twips, .foreground = outlineYellow, .visible = false };
}

// Captions carry a red background, but the constructor turns their background fill off, so the red
// shows only while their item is highlighted.
ControlRow caption(const QString& name, QRect twips, const QString& text)
{
    return { .name = name,
        .kind = ControlKind::Label,
        .twips = twips,
        .caption = text,
        .font = captionFont,
        .foreground = Qt::white,
        .background = captionRed,
        .hand = true,
        .alignment = Qt::AlignHCenter | Qt::AlignTop };
}

ControlRow frameLine(const QString& name, QRect twips)
{
    return { .name = name, .kind = ControlKind::Line, .twips = twips, .foreground = Qt::white, .lineWidth = 2 };
}

// Every small-item picture is a 480-twip square: icon(8580, 60) spans 8580 to 9060 across and 60
// to 540 down.
QRect icon(int left, int top)
{
    return QRect(left, top, 480, 480);
}

QList<ControlRow> mainWindowControls()
{
    return {
        picture(u"imgFoglio"_s, { 540, 0, 7410, 795 }, u"autocertificazioni.svg"_s),
        picture(u"imgDpr01"_s, { 1800, 900, 4845, 405 }, u"dpr-red.svg"_s),
        picture(u"imgDpr02"_s, { 1800, 900, 4845, 405 }, u"dpr-outlined.svg"_s, false),
        // The frame of the menu; its top edge leaves room for the emblem.
        frameLine(u"Line1"_s, { 240, 1920, 240, 0 }),
        frameLine(u"Line3"_s, { 2040, 1920, 6240, 0 }),
        frameLine(u"Line4"_s, { 240, 1920, 0, 4320 }),
        frameLine(u"Line5"_s, { 8280, 1920, 0, 4320 }),
        frameLine(u"Line6"_s, { 240, 6240, 8040, 0 }),
        frameLine(u"Line7"_s, { 240, 3360, 8040, 0 }),
        frameLine(u"Line8"_s, { 240, 4800, 8040, 0 }),

        picture(u"picNorme"_s, { 420, 1320, 1710, 1845 }, u"emblem.svg"_s),
        picture(u"picNorme02"_s, { 420, 1320, 1710, 1845 }, u"emblem-pressed.svg"_s, false),
        cover(u"cvrNorme"_s, { 420, 1320, 1635, 1815 }),
        { .name = u"imgNorme"_s,
            .kind = ControlKind::Image,
            .twips = { 2280, 2280, 4485, 750 },
            .picture = u":/shell/normativa.svg"_s,
            .hand = true },
        outline(u"shpNorme"_s, { 2220, 2220, 4635, 915 }),

        picture(u"picArchivio"_s, { 840, 3720, 855, 750 }, u"folders.svg"_s),
        picture(u"picArchivio02"_s, { 840, 3720, 855, 750 }, u"folders-pressed.svg"_s, false),
        cover(u"cvrArchivio"_s, { 840, 3660, 795, 795 }),
        { .name = u"imgArchivio"_s,
            .kind = ControlKind::Image,
            .twips = { 2280, 3720, 5625, 750 },
            .picture = u":/shell/archivio-dati.svg"_s,
            .hand = true },
        outline(u"shpArchivio"_s, { 2220, 3660, 5775, 915 }),

        picture(u"picModuli"_s, { 900, 5160, 750, 885 }, u"sheet.svg"_s),
        picture(u"picModuli02"_s, { 900, 5160, 750, 885 }, u"sheet-pressed.svg"_s, false),
        cover(u"cvrModuli"_s, { 900, 5160, 735, 915 }),
        { .name = u"imgModuli"_s,
            .kind = ControlKind::Image,
            .twips = { 2280, 5160, 4890, 750 },
            .picture = u":/shell/modulistica.svg"_s,
            .hand = true },
        outline(u"shpModuli"_s, { 2220, 5100, 4995, 915 }),

        // The press picture covers the hover picture, and the normal picture covers it again.
        picture(u"imgWeb"_s, icon(8580, 60), u"card-green.svg"_s, false),
        picture(u"imgWebGrey"_s, icon(8580, 60), u"card-grey.svg"_s),
        picture(u"imgWebCol"_s, icon(8580, 60), u"card-red.svg"_s, false),
        cover(u"cvrWeb"_s, { 8520, 60, 555, 555 }),
        caption(u"lblWeb"_s, { 8400, 600, 825, 585 }, u"Codice Fiscale"_s),

        picture(u"picInfoGry"_s, icon(8580, 1860), u"euro-grey.svg"_s),
        picture(u"picInfoBlu"_s, icon(8580, 1860), u"euro-blue.svg"_s, false),
        picture(u"picInfoRed"_s, icon(8580, 1860), u"euro-red.svg"_s, false),
        cover(u"cvrInfo"_s, { 8520, 1800, 555, 615 }),
        caption(u"lblInfo"_s, { 8460, 2400, 735, 585 }, u" Euro/ Lire"_s),

        picture(u"picGuidaBW"_s, icon(8520, 3600), u"book-bw.svg"_s),
        picture(u"picGuidaUp"_s, icon(8520, 3600), u"book-purple.svg"_s, false),
        picture(u"picGuidaDn"_s, icon(8520, 3600), u"book-cyan.svg"_s, false),
        cover(u"cvrGuida"_s, { 8520, 3600, 495, 555 }),
        caption(u"lblGuida"_s, { 8400, 4140, 675, 285 }, u" Guida "_s),

        picture(u"picChiudiBW"_s, icon(8520, 5400), u"door-bw.svg"_s),
        picture(u"picChiudiUp"_s, icon(8520, 5400), u"door-open.svg"_s, false),
        picture(u"picChiudiDn"_s, icon(8520, 5400), u"door-closed.svg"_s, false),
        cover(u"cvrChiudi"_s, { 8520, 5340, 495, 555 }),
        caption(u"lblChiudi"_s, { 8520, 5940, 525, 285 }, u" Esci "_s),

        // The catalogue panel lies over the three large items.
        { .name = u"frmLista"_s,
            .kind = ControlKind::Panel,
            .twips = { 180, 1380, 8175, 4875 },
            .background = Qt::white,
            .visible = false,
            .border = true },
        { .name = u"imgIstruz"_s,
            .kind = ControlKind::Image,
            .twips = { 600, 120, 6915, 2025 },
            .picture = u":/shell/istruzioni.svg"_s,
            .parent = u"frmLista"_s },
        { .name = u"lblCroce"_s,
            .kind = ControlKind::Label,
            .twips = { 7260, 60, 555, 225 },
            .caption = u" Chiudi "_s,
            .font = { .family = u"MS Sans Serif"_s, .points = 8.25 },
            .background = QColor(255, 255, 224),
            .parent = u"frmLista"_s,
            .border = true },
        { .name = u"Image1"_s,
            .kind = ControlKind::Image,
            .twips = { 7875, 60, 210, 210 },
            .picture = u":/shell/close-box.svg"_s,
            .parent = u"frmLista"_s },
        { .name = u"lstCert"_s,
            .kind = ControlKind::ListBox,
            .twips = { 255, 2280, 7635, 2310 },
            .font = { .family = u"Times New Roman"_s, .points = 12 },
            .foreground = QColor(0, 0, 128),
            .background = QColor(192, 192, 192),
            .parent = u"frmLista"_s,
            // The catalogue's instructions are a picture: the list names itself.
            .accessibleName = u"Elenco delle dichiarazioni"_s },

        { .name = u"lblNewForm"_s, .kind = ControlKind::Label, .twips = {}, .visible = false },
        { .name = u"lblTieni"_s, .kind = ControlKind::Label, .twips = {}, .caption = u"0"_s, .visible = false },
    };
}

} // namespace

frmVernubo::frmVernubo(Windows& windows, ProgramEnd endProgram)
    : VernuboWindow(windows, mainWindowSpec())
    , m_endProgram(std::move(endProgram))
{
    const QList<ControlRow> rows = mainWindowControls();
    m_controls = buildControls(panel(), rows);
    // The four small-item captions start transparent. isHighlighted reads their autoFillBackground
    // to tell whether the item is highlighted, so they must start off.
    for (const QString& name : { u"lblWeb"_s, u"lblInfo"_s, u"lblGuida"_s, u"lblChiudi"_s }) {
        setCaptionOpaque(name, false);
    }
    // The tip is narrower than its text with its blanks: the blanks fall off its edges, not the word.
    auto* tip = m_controls.get<QLabel>(u"lblCroce"_s);
    tip->setWordWrap(false);
    tip->setAlignment(Qt::AlignCenter);
    // One entry at a time, opened by a double click or by Enter.
    m_controls.get<QListWidget>(u"lstCert"_s)->setSelectionMode(QAbstractItemView::SingleSelection);

    // buildMenu must run before connectHandlers, which walks m_menu to make one button per item,
    // in the menu's order, and captures each item's index.
    buildMenu();
    connectHandlers();

    // Every 300 ms tick advances the blink. Counting from zero, six ticks change the picture and
    // the seventh, about 2.1 s after creation, stops the timer.
    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(u"Timer1"_s);
    m_timer1->setInterval(300);
    connect(m_timer1, &QTimer::timeout, this, &frmVernubo::BlinkDprImages);
    m_timer1->start();
}

void frmVernubo::buildMenu()
{
    // Large items (an outline, no hover or caption) and small items (a hover picture and a
    // caption, no outline) are told apart by whether outline is empty. pressReplaces names the
    // picture a press hides: the normal picture for the large items and for the card, and the
    // hover picture for the other small items. Esci alone keeps its pressed door on release, since
    // its click closes the window.
    m_menu = {
        { .cover = u"cvrNorme"_s,
            .name = u"Normativa"_s,
            .title = u"imgNorme"_s,
            .normal = u"picNorme"_s,
            .outline = u"shpNorme"_s,
            .pressed = u"picNorme02"_s,
            .releaseRestores = true,
            .pressReplaces = u"picNorme"_s,
            .action = [this] { takeDoor(u"frmGuida"_s); } },
        { .cover = u"cvrArchivio"_s,
            .name = u"Archivio Dati"_s,
            .title = u"imgArchivio"_s,
            .normal = u"picArchivio"_s,
            .outline = u"shpArchivio"_s,
            .pressed = u"picArchivio02"_s,
            .releaseRestores = true,
            .pressReplaces = u"picArchivio"_s,
            .action = [this] { takeDoor(u"frmArchivio"_s); } },
        { .cover = u"cvrModuli"_s,
            .name = u"Modulistica"_s,
            .title = u"imgModuli"_s,
            .normal = u"picModuli"_s,
            .outline = u"shpModuli"_s,
            .pressed = u"picModuli02"_s,
            .releaseRestores = true,
            .pressReplaces = u"picModuli"_s,
            .action = [this] { ShowCatalogue(); } },
        { .cover = u"cvrWeb"_s,
            .title = u"lblWeb"_s,
            .normal = u"imgWebGrey"_s,
            .hover = u"imgWeb"_s,
            .caption = u"lblWeb"_s,
            .pressed = u"imgWebCol"_s,
            .releaseRestores = true,
            .pressReplaces = u"imgWebGrey"_s,
            .action = [this] { takeDoor(u"frmBrimol"_s); } },
        { .cover = u"cvrInfo"_s,
            .name = u"Euro/Lire"_s,
            .title = u"lblInfo"_s,
            .normal = u"picInfoGry"_s,
            .hover = u"picInfoBlu"_s,
            .caption = u"lblInfo"_s,
            .pressed = u"picInfoRed"_s,
            .releaseRestores = true,
            .pressReplaces = u"picInfoBlu"_s,
            .action = [this] { takeDoor(u"frmEuro"_s); } },
        { .cover = u"cvrGuida"_s,
            .title = u"lblGuida"_s,
            .normal = u"picGuidaBW"_s,
            .hover = u"picGuidaUp"_s,
            .caption = u"lblGuida"_s,
            .pressed = u"picGuidaDn"_s,
            .releaseRestores = true,
            .pressReplaces = u"picGuidaUp"_s,
            .action = [this] { sendF1(); } },
        { .cover = u"cvrChiudi"_s,
            .title = u"lblChiudi"_s,
            .normal = u"picChiudiBW"_s,
            .hover = u"picChiudiUp"_s,
            .caption = u"lblChiudi"_s,
            .pressed = u"picChiudiDn"_s,
            .releaseRestores = false,
            .pressReplaces = u"picChiudiUp"_s,
            .action = [this] { close(); } },
    };
}

void frmVernubo::connectHandlers()
{
    QList<QWidget*> commands;
    // The lambdas capture the index and read m_menu[i] on each call, so they follow the item as
    // long as m_menu is not rebuilt.
    for (qsizetype i = 0; i < m_menu.size(); ++i) {
        const MenuItem& item = m_menu[i];
        auto* button = PictureButton::fromPicture(m_controls, item.cover, PictureButton::ActsOn::Release);
        commands.append(button);
        // When the title is a label, it becomes the button's caption. Otherwise the title widget
        // is made the button's partner under the item's name.
        if (auto* caption = m_controls.get<QLabel>(item.title)) {
            button->setCaption(caption);
        } else {
            button->setPartner(m_controls[item.title], item.name);
        }
        // Items without a name (the card, Guida, Esci) get no accessible name here; their caption
        // names them.
        if (!item.name.isEmpty()) {
            button->setAccessibleName(item.name);
        }
        // The press look is called with true on press and false on release, and picks the press or
        // release picture swap.
        button->setPressLook([this, i](bool down) { down ? press(m_menu[i]) : release(m_menu[i]); });
        connect(button, &PictureButton::hovered, this, [this, i] { HighlightMenuItem(m_menu[i]); });
        connect(button, &QAbstractButton::clicked, this, [this, i] { m_menu[i].action(); });
    }

    // Moving over the bare window or panel clears every highlight, and a click there closes the
    // catalogue if it is open.
    onMouse(this, { .move = [this] { ResetMenuHighlight(); }, .click = [this] { hideCatalogue(); } });
    onMouse(panel(),
        {
            .move =
                [this] {
                    // The tip is hidden here too, because the pointer reaches the panel on leaving
                    // the close box.
                    hideTip();
                    ResetMenuHighlight();
                },
            .click = [this] { hideCatalogue(); },
        });
    // Over the catalogue panel itself, movement clears the highlights and the tip but never closes
    // the catalogue.
    onMouse(m_controls[u"frmLista"_s], { .move = [this] {
        hideTip();
        ResetMenuHighlight();
    } });
    // The heading and decree pictures do not hand the click on to the panel, so each closes the
    // catalogue itself.
    for (const QString& name : { u"imgFoglio"_s, u"imgDpr01"_s, u"imgDpr02"_s }) {
        onMouse(m_controls[name], { .click = [this] { hideCatalogue(); } });
    }

    // The catalogue's close box and its tip "Chiudi" are one button, which the tip names; the tip
    // shows while the pointer is over the box.
    auto* closeBox = PictureButton::fromPicture(m_controls, u"Image1"_s);
    closeBox->setCaption(m_controls.get<QLabel>(u"lblCroce"_s));
    // An empty press look: the close box has no pressed picture to swap.
    closeBox->setPressLook([](bool) {});
    connect(closeBox, &PictureButton::hovered, this, [this] { m_controls[u"lblCroce"_s]->show(); });
    connect(closeBox, &QAbstractButton::clicked, this, [this] { hideCatalogue(); });
    // The keyboard takes the menu as it is listed, the large items first, then the catalogue's close.
    setCommandOrder(commands << closeBox);
    QWidget* catalogue = m_controls[u"lstCert"_s];
    // The items the catalogue lies over are out of the keyboard's reach while it shows, as they are
    // out of the mouse's. Opened by the keyboard ("Modulistica" lies under it too), or while the focus
    // was on another item it covers (the item the window opened on, when a screen reader pressed
    // "Modulistica"), the catalogue takes the focus into its list.
    CoveringPanel::watch(m_controls[u"frmLista"_s], catalogue);
    const auto open = [this] { OpenChosenDeclaration(); };
    // Moving from the close box into the list hides the tip.
    onMouse(catalogue,
        {
            .move = [this] { hideTip(); },
            .doubleClick = open,
        });
    enterOpens(catalogue, open);
}

// A large item is highlighted while its outline shows. A small item is highlighted while its hover
// picture shows or its caption is opaque. The caption lookup is reached only for items without an
// outline, and each of them names a caption.
bool frmVernubo::isHighlighted(const MenuItem& item) const
{
    if (!item.outline.isEmpty()) {
        return isShown(m_controls, item.outline);
    }
    return isShown(m_controls, item.hover) || m_controls[item.caption]->autoFillBackground();
}

// A large item only loses its outline; its normal and pressed pictures are left to press and
// release. A small item gets back its transparent caption and its normal picture alone.
void frmVernubo::showNormalLook(const MenuItem& item)
{
    if (!item.outline.isEmpty()) {
        m_controls[item.outline]->hide();
        return;
    }
    setCaptionOpaque(item.caption, false);
    m_controls[item.hover]->hide();
    m_controls[item.pressed]->hide();
    m_controls[item.normal]->show();
}

void frmVernubo::HighlightMenuItem(const MenuItem& item)
{
    // The early return keeps the repeated hover signals from hiding and showing pictures again and
    // again.
    if (isHighlighted(item)) {
        return;
    }
    // Every other item goes back to normal first, so only this item is left highlighted.
    for (const MenuItem& other : m_menu) {
        if (&other != &item) {
            showNormalLook(other);
        }
    }
    if (!item.outline.isEmpty()) {
        m_controls[item.outline]->show();
        return;
    }
    // A small item's highlight shows its hover picture, hides its normal and press pictures and
    // makes its caption opaque.
    m_controls[item.hover]->show();
    m_controls[item.normal]->hide();
    m_controls[item.pressed]->hide();
    setCaptionOpaque(item.caption, true);
}

void frmVernubo::ResetMenuHighlight()
{
    // Checked first, so moves over the background do nothing once every item is normal; otherwise
    // every item is reset.
    const bool anyHighlighted
        = std::any_of(m_menu.cbegin(), m_menu.cend(), [this](const MenuItem& item) { return isHighlighted(item); });
    if (!anyHighlighted) {
        return;
    }
    for (const MenuItem& item : m_menu) {
        showNormalLook(item);
    }
}

void frmVernubo::press(const MenuItem& item)
{
    // For example, a press on Normativa shows picNorme02 and hides picNorme; its release swaps
    // them back.
    swapPictures(m_controls, item.pressed, item.pressReplaces);
}

void frmVernubo::release(const MenuItem& item)
{
    // For Esci this is false, so its closed-door picture stays while the window closes.
    if (item.releaseRestores) {
        swapPictures(m_controls, item.pressReplaces, item.pressed);
    }
}

void frmVernubo::setCaptionOpaque(const QString& caption, bool opaque)
{
    QWidget* label = m_controls[caption];
    label->setAutoFillBackground(opaque);
    // Repaints the label now that its background fill has changed.
    label->update();
}

void frmVernubo::hideTip()
{
    m_controls[u"lblCroce"_s]->hide();
}

void frmVernubo::hideCatalogue()
{
    QWidget* catalogue = m_controls[u"frmLista"_s];
    // Clicks while the catalogue is hidden return here, leaving the focus alone.
    if (catalogue->isHidden()) {
        return;
    }
    // Read before hide(), because hiding a panel that holds the focus moves the focus elsewhere.
    const bool focusInside = catalogue->isAncestorOf(focusWidget());
    catalogue->hide();
    // Closed by the keyboard, the catalogue hands the focus back to the item that opened it.
    if (focusInside) {
        // cvrModuli is the Modulistica cover, whose action opens the catalogue.
        m_controls[u"cvrModuli"_s]->setFocus(Qt::OtherFocusReason);
    }
}

void frmVernubo::BlinkDprImages()
{
    // The counter lives as text in the hidden label lblTieni, which starts at 0. Ticks with
    // counters 0 to 5 each toggle the picture and store 1 to 6, leaving the outlined picture shown
    // after the first, third and fifth tick. The tick that finds 6 shows the normal picture and
    // stops the timer, and lblTieni stays at 6.
    auto* counter = m_controls.get<QLabel>(u"lblTieni"_s);
    // The outlined state is read from imgDpr02's own hidden flag, so it holds even before the
    // window is shown.
    const dprBlink::Step step = dprBlink::blink(counter->text().toInt(), isShown(m_controls, u"imgDpr02"_s));
    m_controls[u"imgDpr02"_s]->setVisible(step.outlinedShown);
    m_controls[u"imgDpr01"_s]->setVisible(!step.outlinedShown);
    if (step.stop) {
        m_timer1->stop();
        return;
    }
    counter->setText(QString::number(step.counter));
}

void frmVernubo::ShowCatalogue()
{
    // The list is refilled from declarationIndex on each opening. An entry opens a window only if
    // its text equals a catalogue text exactly.
    auto* list = m_controls.get<QListWidget>(u"lstCert"_s);
    list->clear();
    for (const DeclarationEntry& entry : declarationIndex()) {
        list->addItem(entry.catalogueText);
    }
    // Cleared, so nothing is chosen and the list starts at its top when the mouse opened it.
    list->clearSelection();
    list->setCurrentRow(-1);
    list->scrollToTop();
    QWidget* catalogue = m_controls[u"frmLista"_s];
    catalogue->show();
    // raise keeps the panel above its siblings, the three large items it lies over.
    catalogue->raise();
    // Opened by a key or a screen reader's press, the list that takes the focus from the item it now
    // lies over shows its first entry chosen.
    showCurrentEntry(list);
}

void frmVernubo::OpenChosenDeclaration()
{
    const QList<QListWidgetItem*> selected = m_controls.get<QListWidget>(u"lstCert"_s)->selectedItems();
    // With no selection the empty text matches nothing, so nothing opens. Single selection leaves
    // at most one selected item.
    const QString chosen = selected.isEmpty() ? QString() : selected.first()->text();
    const QString window = declarationWindowFor(chosen);
    if (!window.isEmpty()) {
        takeDoor(window);
    }
}

void frmVernubo::takeDoor(const QString& window)
{
    auto* mark = m_controls.get<QLabel>(u"lblNewForm"_s);
    // The mark tells formUnload that the window is being left through a door. It is set before
    // show and close, so it is in place when the window closes.
    mark->setText(u"Show"_s);
    if (!windows().show(window)) {
        // Not a window of this program: the main window stays, and closing it still ends the program.
        mark->clear();
        return;
    }
    close();
}

void frmVernubo::formUnload()
{
    // The program ends only when the window closes with no door taken, and only if a callback was
    // given: an empty ProgramEnd ends nothing.
    if (m_controls.get<QLabel>(u"lblNewForm"_s)->text().isEmpty() && m_endProgram) {
        m_endProgram();
    }
}

#include "moc_frmVernubo.cpp"
