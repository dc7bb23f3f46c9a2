/*
 * Edits one archived record at a time in 25 data controls spread over two pages, picAnagrafe and
 * picFatti. m_editor holds the record state and the archive file. The window only writes the
 * editor's texts into the controls, reads them back with controlTexts, and shows the marker, the
 * title and the notices the editor returns. Menu items, shortcuts and toolbar pictures call the
 * same commands. Every navigation outcome goes through navigated(), and every message through
 * tell(). Pointer moves drive the caption highlights in m_captions, the scroll hint under the
 * arrows and the close door. Two timers play the books animation: Timer1 slides the books down,
 * then Timer2 shows the gleam once.
 */
#include "archive/ArchiveWindow.h"

#include "archive/ProvinceCompletion.h"
#include "archive/ProvinceList.h"
#include "platform/ArchiveLocation.h"
#include "platform/BlankTrim.h"
#include "platform/MessageBoxes.h"
#include "platform/ProgramTitle.h"
#include "platform/Services.h"
#include "platform/Twips.h"
#include "platform/Windows1252.h"
#include "printing/Printer.h"
#include "printing/PrinterMessage.h"
#include "windowing/AccessibleInterfaces.h"
#include "windowing/Announce.h"
#include "windowing/InputGuard.h"
#include "windowing/InputText.h"
#include "windowing/Keys.h"
#include "windowing/MouseHandlers.h"
#include "windowing/PasteGuard.h"
#include "windowing/PictureButton.h"
#include "windowing/Pictures.h"
#include "windowing/Windows.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTimer>

#include <tuple>
#include <vector>

namespace {

using F = RubricaRecord;

// One data field: the names its input and label are made under, the label's caption, the record
// field it shows, whether it sits on the facts page, and the input's rectangle in twips.
struct DataControl {
    const char* control;
    const char* label;
    const char16_t* caption;
    F::Field field;
    bool facts; // on picFatti
    QRect twips;
};

// The 25 data controls in tab order, with their labels 240 twips above them.
const std::vector<DataControl>& dataControls()
{
    // The order here is the tab order and the order in which controlTexts and showCurrentRecord
    // walk the fields. Rectangles on the facts page are measured from picFatti's own corner, so
    // they start near its top again.
    static const std::vector<DataControl> table = {
        { "txtCognome", "lblCognome", u"Cognome", F::Cognome, false, { 240, 900, 3735, 315 } },
        { "txtNome", "lblNome", u"Nome", F::Nome, false, { 240, 1620, 3735, 315 } },
        { "txtLuogoNasc", "lnlLuogoNasc", u"Luogo di Nascita", F::LuogoNasc, false, { 240, 2340, 2355, 315 } },
        { "txtDataNasc", "lblDataNasc", u"Data di Nascita", F::DataNasc, false, { 2640, 2340, 1335, 315 } },
        { "txtIndirizzo", "lblIndirizzo", u"Indirizzo di Residenza", F::Indirizzo, false, { 240, 3060, 2895, 315 } },
        { "txtNum", "lblNum", u"N°", F::Num, false, { 3180, 3060, 795, 315 } },
        { "txtCitta", "lblCitta", u"Città", F::Citta, false, { 240, 3780, 3735, 315 } },
        { "txtProv", "Label1", u"Prov.", F::Prov, false, { 240, 4500, 855, 315 } },
        { "txtCAP", "lblCAP", u"CAP", F::CodPostale, false, { 1140, 4500, 915, 315 } },
        { "txtStato", "lblStato", u"Stato", F::Stato, false, { 2100, 4500, 1875, 315 } },
        { "txtCodFisc", "lblCodFisc", u"Codice Fiscale", F::CodFisc, false, { 4320, 900, 3015, 315 } },
        { "txtIVA", "lblIVA", u"Partita IVA", F::IVA, false, { 4320, 1620, 3015, 315 } },
        { "txtTelCasa", "lblTelCasa", u"Tel. Casa", F::TelCasa, false, { 4320, 2340, 1455, 315 } },
        { "txtTelUff", "lblTelUff", u"Tel. Ufficio", F::TelUff, false, { 5880, 2340, 1455, 315 } },
        { "txtFax", "lblFax", u"Fax", F::Fax, false, { 4320, 3060, 1455, 315 } },
        { "txtCello", "lblCello", u"Tel. Cellulare", F::Cello, false, { 5880, 3060, 1455, 315 } },
        { "txtEMail", "lblEMail", u"E-Mail", F::EMail, false, { 4320, 3780, 3015, 315 } },
        { "txtWeb", "lblWeb", u"Pagina WEB", F::Web, false, { 4320, 4500, 3015, 315 } },
        { "txtCivile", "lblCivile", u"Stato Civile", F::Civile, true, { 240, 780, 3315, 735 } },
        { "txtFamiglia", "lblFamiglia", u"Stato di Famiglia", F::Famiglia, true, { 240, 1920, 3315, 1875 } },
        { "txtStudio", "lblStudio", u"Titolo di Studio", F::Studio, true, { 240, 4200, 3315, 735 } },
        { "txtLeva", "lblLeva", u"Obblighi di Leva", F::Leva, true, { 4020, 780, 3315, 735 } },
        { "txtAlbo", "lblAlbo", u"Albi o Elenchi Pubblici", F::Albo, true, { 4020, 1920, 3315, 735 } },
        { "txtAssocia", "lblAssocia", u"Associazioni o Formazioni Sociali", F::Associa, true,
            { 4020, 3060, 3315, 735 } },
        { "txtPensione", "lblPensione", u"Categoria di Pensione", F::Pensione, true, { 4020, 4200, 3315, 735 } },
    };
    return table;
}

// A linear search over the table. A field with no row gives nullptr, which controlText passes on
// and setControlText ignores.
const DataControl* controlOf(F::Field field)
{
    for (const DataControl& data : dataControls()) {
        if (data.field == field) {
            return &data;
        }
    }
    return nullptr;
}

// The order in which the new-record command empties the controls.
const F::Field clearingOrder[] = {
    F::Cognome,
    F::Nome,
    F::Associa,
    F::CodPostale,
    F::Cello,
    F::Citta,
    F::Civile,
    F::CodFisc,
    F::DataNasc,
    F::EMail,
    F::Famiglia,
    F::Fax,
    F::Indirizzo,
    F::IVA,
    F::Leva,
    F::LuogoNasc,
    F::Num,
    F::Pensione,
    F::Prov,
    F::Stato,
    F::Studio,
    F::TelCasa,
    F::TelUff,
    F::Web,
    F::Albo,
};

// A toolbar picture, its caption label (null for the two arrows) and its top-left in twips;
// buildControls makes each one 480 twips square there.
struct ToolbarButton {
    const char* picture;
    const char* label;
    QPoint rest;
};

// Both buildControls and connectFeedback look up this table by picture name. A null label gives an
// arrow no caption and keeps it out of m_captions.
const ToolbarButton toolbar[] = {
    { "imgGuida", "lblGuida", { 7800, 180 } },
    { "imgNuovo", "lblNuovo", { 8580, 180 } },
    { "imgSalva", "lblSalva", { 8580, 1080 } },
    { "imgStampa", "lblStampa", { 8580, 1920 } },
    { "imgTrova", "lblTrova", { 8580, 2880 } },
    { "imgVuoto", "lblElimina", { 8580, 3840 } },
    { "imgOpen", "lblChiudi", { 8580, 4800 } },
    { "imgIndietro", nullptr, { 8100, 5700 } },
    { "imgAvanti", nullptr, { 8700, 5700 } },
};

const QColor red(255, 0, 0);
const QColor white(255, 255, 255);

// The window's Ctrl+letter commands work from inside its fields too. On Linux desktops a text box
// claims some of them for itself (Ctrl+U erases the whole line), which would both wipe the field
// and swallow "Ultimo Record": the box is told that the key is not its own.
class WindowShortcutsFirst : public QObject {
public:
    WindowShortcutsFirst(QWidget* window, QObject* parent)
        : QObject(parent)
        , m_window(window)
    {
    }

    // ShortcutOverride reaches the focused box before its key event does. Ignoring the event and
    // returning true keeps the box from claiming the key, so a matching window action fires
    // instead.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::ShortcutOverride) {
            return false;
        }
        const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
        // Only the window's own actions are compared, and buildMenus adds only those that have a
        // shortcut.
        for (const QAction* action : m_window->actions()) {
            // The whole sequence must match, so a different set of modifiers with the same letter
            // is left to the box.
            if (!action->shortcut().isEmpty() && action->shortcut() == pressed) {
                event->ignore();
                return true;
            }
        }
        return false;
    }

private:
    QWidget* m_window;
};

} // namespace

ArchiveWindow::ArchiveWindow(Windows& windows, FileOperations& files, QWidget* parent)
    : VernuboWindow(windows,
        WindowSpec { .name = QStringLiteral("frmArchivio"),
            .caption = programTitle(QStringLiteral("Archivio Dati")),
            .kind = WindowKind::FullScreen,
            .helpTopic = 1007,
            .size = QSize(9255, 6255),
            .background = Qt::black,
            .panelName = QStringLiteral("Picture1"),
            .panelBackground = Qt::black,
            .returnsToMain = true },
        parent)
    , m_editor(services().archive, files)
    , m_captions(red, white)
{
    // The font is set before the controls are built, so controls that set no font of their own
    // take this one.
    setFont(makeFont({ QStringLiteral("MS Sans Serif"), 8.25, true }, font()));
    // connectFeedback looks up the pictures and labels that buildControls made, so it must come
    // after it.
    buildControls();
    buildMenus();
    connectFeedback();

    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    // Timer1 moves the books 30 twips every 10 ms from their start at -600 until they rest at 60:
    // 22 steps of 30 twips.
    m_timer1->setInterval(10);
    connect(m_timer1, &QTimer::timeout, this, [this] { timer1Tick(); });
    m_timer2 = new QTimer(this);
    m_timer2->setObjectName(QStringLiteral("Timer2"));
    // Timer2 swaps the books for the gleam picture on one tick and back on the next, then stops,
    // so each start plays one gleam.
    m_timer2->setInterval(200);
    connect(m_timer2, &QTimer::timeout, this, [this] { timer2Tick(); });
    // Only Timer1 starts here. Timer2 starts when the books arrive, on a page switch, or when the
    // books or the title picture are clicked.
    m_timer1->start();
}

QLabel* ArchiveWindow::label(const char* name) const
{
    return m_controls.get<QLabel>(QString::fromLatin1(name));
}

void ArchiveWindow::buildControls()
{
    const FontSpec times12 { QStringLiteral("Times New Roman"), 12 };
    const FontSpec caption { QStringLiteral("MS Sans Serif"), 8.25, true };
    // The page rows come before the rows that name them as parent.
    std::vector<ControlRow> rows = {
        { .name = "lblPosizione",
            .kind = ControlKind::Label,
            .twips = QRect(7680, 1380, 1200, 285),
            .font = times12,
            .foreground = white },
        { .name = "picAnagrafe", .kind = ControlKind::Panel, .twips = QRect(180, 1020, 7575, 5175) },
        { .name = "imgSfondo01",
            .kind = ControlKind::Image,
            .twips = QRect(0, 0, 7575, 5175),
            .picture = ":/archive/sfondo_anagrafe.svg",
            .parent = "picAnagrafe" },
        { .name = "picFatti", .kind = ControlKind::Panel, .twips = QRect(180, 1020, 7575, 5175), .visible = false },
        { .name = "imgSfondo02",
            .kind = ControlKind::Image,
            .twips = QRect(0, 0, 7575, 5175),
            .picture = ":/archive/sfondo_fatti.svg",
            .parent = "picFatti" },
        // The page tabs are drawn on the pages' backgrounds; each names the page it calls.
        { .name = "lblCallFatti",
            .kind = ControlKind::Label,
            .twips = QRect(3120, 60, 3015, 315),
            .hand = true,
            .parent = "picAnagrafe",
            .accessibleName = QStringLiteral("Stati, Fatti e Qualità Personali") },
        { .name = "lblCallAnagrafe",
            .kind = ControlKind::Label,
            .twips = QRect(60, 60, 3015, 315),
            .hand = true,
            .parent = "picFatti",
            .accessibleName = QStringLiteral("Dati Anagrafici e Recapiti") },
    };
    // Each data control adds two rows: its label in a 240-twip strip right above it, then the
    // input. For txtCognome at (240, 900, 3735, 315), lblCognome gets (240, 660, 3735, 240).
    for (const DataControl& data : dataControls()) {
        const QString page = data.facts ? QStringLiteral("picFatti") : QStringLiteral("picAnagrafe");
        const QRect at = data.twips;
        rows.push_back({ .name = data.label,
            .kind = ControlKind::Label,
            .twips = QRect(at.x(), at.y() - 240, at.width(), 240),
            .caption = QString::fromUtf16(data.caption),
            .foreground = QColor(192, 0, 0),
            .parent = page });
        // Prov becomes a combo box and the facts-page fields become multi-line boxes; all the
        // others are single-line boxes.
        const ControlKind kind = data.field == F::Prov ? ControlKind::ComboBox
            : data.facts                               ? ControlKind::MultiLineTextBox
                                                       : ControlKind::TextBox;
        rows.push_back(
            { .name = data.control, .kind = kind, .twips = at, .foreground = QColor(0, 0, 128), .parent = page });
    }
    const std::pair<const char*, const char*> pictures[] = {
        { "imgGuida", ":/archive/guida.svg" },
        { "imgNuovo", ":/archive/nuovo.svg" },
        { "imgSalva", ":/archive/salva.svg" },
        { "imgStampa", ":/archive/stampa.svg" },
        { "imgTrova", ":/archive/trova.svg" },
        { "imgVuoto", ":/archive/cestino_vuoto.svg" },
        { "imgOpen", ":/archive/porta_aperta.svg" },
        { "imgIndietro", ":/archive/indietro.svg" },
        { "imgAvanti", ":/archive/avanti.svg" },
    };
    // The rest position of each picture is found in the toolbar table by its name.
    for (const auto& [name, picture] : pictures) {
        const ToolbarButton* button = nullptr;
        for (const ToolbarButton& b : toolbar) {
            if (qstrcmp(b.picture, name) == 0) {
                button = &b;
            }
        }
        rows.push_back({ .name = name,
            .kind = ControlKind::Image,
            .twips = QRect(button->rest, QSize(480, 480)),
            .picture = picture,
            .hand = true });
    }
    // imgPieno, the full bin, lies over imgVuoto, just as imgClosed lies over imgOpen; both start
    // hidden.
    rows.push_back({ .name = "imgPieno",
        .kind = ControlKind::Image,
        .twips = QRect(8580, 3840, 480, 480),
        .picture = ":/archive/cestino_pieno.svg",
        .visible = false });
    rows.push_back({ .name = "imgClosed",
        .kind = ControlKind::Image,
        .twips = QRect(8580, 4800, 480, 480),
        .picture = ":/archive/porta_chiusa.svg",
        .visible = false,
        .hand = true });
    const std::tuple<const char*, const char16_t*, QPoint> captions[] = {
        { "lblGuida", u"Guida", { 7830, 720 } },
        { "lblNuovo", u"Nuovo", { 8565, 720 } },
        { "lblSalva", u"Salva", { 8580, 1620 } },
        { "lblStampa", u"Stampa", { 8520, 2460 } },
        { "lblTrova", u"Trova", { 8580, 3420 } },
        { "lblElimina", u"Elimina", { 8535, 4380 } },
        { "lblChiudi", u"Chiudi", { 8565, 5340 } },
    };
    for (const auto& [name, text, at] : captions) {
        rows.push_back({ .name = name,
            .kind = ControlKind::Label,
            .twips = QRect(at, QSize(600, 195)),
            .caption = QString::fromUtf16(text),
            .font = caption,
            .foreground = white,
            .hand = true,
            .alignment = Qt::AlignHCenter | Qt::AlignTop });
    }
    rows.push_back({ .name = "lblScorri",
        .kind = ControlKind::Label,
        .twips = QRect(8400, 6000, 600, 225),
        .caption = " Scorri ",
        .font = caption,
        .foreground = QColor(Qt::black),
        .background = QColor(255, 255, 0),
        .visible = false,
        .hand = true,
        .alignment = Qt::AlignHCenter | Qt::AlignTop,
        .border = true });
    // imgLibri starts partly above the panel at y = -600 and Timer1 slides it down to 60, where
    // the hidden gleam picture imgLibri2 already lies.
    rows.push_back({ .name = "imgLibri",
        .kind = ControlKind::Image,
        .twips = QRect(540, -600, 855, 750),
        .picture = ":/archive/libri.svg" });
    rows.push_back({ .name = "imgLibri2",
        .kind = ControlKind::Image,
        .twips = QRect(540, 60, 855, 750),
        .picture = ":/archive/libri_luce.svg",
        .visible = false });
    rows.push_back({ .name = "Image2",
        .kind = ControlKind::Image,
        .twips = QRect(1575, 0, 5535, 810),
        .picture = ":/archive/titolo.svg" });
    m_controls = ::buildControls(panel(), rows);

    // The captions lose word wrap and take their text's own size, so the 600-twip width in their
    // rows does not bound them.
    for (const auto& [name, text, at] : captions) {
        QLabel* l = label(name);
        l->setWordWrap(false);
        l->adjustSize();
    }
    // The position stays empty until showMarker writes the editor's marker into it.
    label("lblPosizione")->setText(QString());
    label("lblPosizione")->lower(); // the pages cover its leading blank
    label("lblScorri")->setWordWrap(false);

    // Stretch the page backgrounds to their pages.
    m_controls[QStringLiteral("imgSfondo01")]->resize(m_controls[QStringLiteral("picAnagrafe")]->size());
    m_controls[QStringLiteral("imgSfondo02")]->resize(m_controls[QStringLiteral("picFatti")]->size());

    // Each input gets its length limit and input guard, the shortcut filter, and a place in the
    // tab chain, in table order.
    QWidget* previous = nullptr;
    for (const DataControl& data : dataControls()) {
        QWidget* input = m_controls[QString::fromLatin1(data.control)];
        // Prov gets no length limit. The guard below gets width 0 for it, so only the character
        // set is checked there.
        if (data.field != F::Prov) {
            // A paste longer than the field is refused before the box lays it out; the guard below
            // then counts a multi-line box's line breaks as the two characters the field gives them.
            setLengthLimit(input, F::width(data.field));
        }
        if (auto* plain = qobject_cast<QPlainTextEdit*>(input)) {
            plain->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        }
        guardInput(input, data.field == F::Prov ? 0 : F::width(data.field));
        // The filter is a child of the input, so it is destroyed with the input.
        auto* shortcutsFirst = new WindowShortcutsFirst(this, input);
        input->installEventFilter(shortcutsFirst);
        if (auto* combo = qobject_cast<QComboBox*>(input)) {
            // Typing in a combo box goes to its line edit, so the line edit gets the same filter.
            combo->lineEdit()->installEventFilter(shortcutsFirst);
        }
        if (previous) {
            setTabOrder(previous, input);
        }
        previous = input;
    }

    auto* province = m_controls.get<QComboBox>(QStringLiteral("txtProv"));
    province->clear();
    province->addItems(sortedProvinceList());
    // No province is chosen at start: index -1 and an empty edit text.
    province->setCurrentIndex(-1);
    province->setEditText(QString());
    enterMovesOn(province);
    capitalsOnly(province);
    completeProvinceOnLetters(province);
}

void ArchiveWindow::guardInput(QWidget* input, int width)
{
    // What the archive cannot hold is refused as it is typed or pasted: a character outside
    // Windows-1252, or more characters than the field (a line break counting two).
    const auto holds = [width](const QString& text) {
        // Example: with width 10, "abcd\nefgh" becomes 10 characters after toCrLf and is held; one
        // more character would be refused.
        return windows1252::canHold(text) && (width == 0 || toCrLf(text).size() <= width);
    };
    ::guardInput(input, holds, [this] { messages().beep(); });
}

void ArchiveWindow::buildMenus()
{
    m_menuBar = new QMenuBar(this);
    m_menuBar->setObjectName(QStringLiteral("menuBar"));
    // Not native, so the bar stays inside the window instead of moving to a global menu bar.
    m_menuBar->setNativeMenuBar(false);
    // The window is black; the menu bar keeps the system's own colours.
    QPalette system = QApplication::palette(m_menuBar);
    for (const QPalette::ColorRole role : { QPalette::Window, QPalette::WindowText, QPalette::Button,
             QPalette::ButtonText, QPalette::Base, QPalette::Text }) {
        system.setColor(role, system.color(role)); // set explicitly, so the black window does not show through
    }
    m_menuBar->setPalette(system);
    // With autoFillBackground the bar paints its own Window colour over the black parent.
    m_menuBar->setAutoFillBackground(true);
    const auto menu = [this](const char* name, const QString& title) {
        QMenu* m = m_menuBar->addMenu(title);
        m->setObjectName(QString::fromLatin1(name));
        return m;
    };
    const auto item = [this](QMenu* m, const char* name, const QString& text, const QKeySequence& keys,
                          std::function<void()> command) {
        QAction* action = m->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        // Only actions that have a shortcut are added to the window itself; these are the actions
        // WindowShortcutsFirst compares. WindowShortcut context lets them fire while any control
        // of the window has the focus.
        if (!keys.isEmpty()) {
            action->setShortcut(keys);
            action->setShortcutContext(Qt::WindowShortcut);
            addAction(action);
        }
        // The lambda drops triggered's checked argument, so commands take none.
        connect(action, &QAction::triggered, this, [command] { command(); });
        return action;
    };
    const auto separator
        = [](QMenu* m, const char* name) { m->addSeparator()->setObjectName(QString::fromLatin1(name)); };

    QMenu* functions = menu("mnuFunzioni", QStringLiteral("&Funzioni"));
    item(functions, "mnuNuovo", QStringLiteral("&Nuovo"), QKeySequence(Qt::CTRL | Qt::Key_N),
        [this] { clearForNewRecord(); });
    item(functions, "mnuSalva", QStringLiteral("&Salva"), QKeySequence(Qt::CTRL | Qt::Key_S), [this] { saveRecord(); });
    item(functions, "mnuStampa", QStringLiteral("Stam&pa"), QKeySequence(Qt::CTRL | Qt::Key_P),
        [this] { printPersonalDataSheet(); });
    separator(functions, "mnuLine01");
    item(functions, "mnuElimina", QStringLiteral("E&limina"), QKeySequence(Qt::CTRL | Qt::Key_L),
        [this] { deleteCurrentRecord(); });
    separator(functions, "mnuLine02");
    item(functions, "mnuChiudi", QStringLiteral("C&hiudi"), QKeySequence(Qt::CTRL | Qt::Key_H), [this] { close(); });

    QMenu* view = menu("mnuVisualizza", QStringLiteral("Visuali&zza"));
    item(view, "mnuDimensioni", QStringLiteral("&Dimensioni Archivio"), QKeySequence(Qt::CTRL | Qt::Key_D),
        [this] { showArchiveSize(); });
    separator(view, "mnuLinea03");
    item(view, "mnuPrecedente", QStringLiteral("Record P&recedente"), QKeySequence(Qt::CTRL | Qt::Key_R),
        [this] { showPreviousRecord(); });
    item(view, "mnuSuccessivo", QStringLiteral("Record Successiv&o"), QKeySequence(Qt::CTRL | Qt::Key_O),
        [this] { showNextRecord(); });
    separator(view, "mnuLinea04");
    item(view, "mnuPrimo", QStringLiteral("Pri&mo Record"), QKeySequence(Qt::CTRL | Qt::Key_M),
        [this] { showFirstRecord(); });
    item(view, "mnuUltimo", QStringLiteral("&Ultimo Record"), QKeySequence(Qt::CTRL | Qt::Key_U),
        [this] { showLastRecord(); });
    separator(view, "mnuLinea05");
    item(view, "mnuTrova", QStringLiteral("&Trova Record"), QKeySequence(Qt::CTRL | Qt::Key_T),
        [this] { showRecordList(); });
    separator(view, "mnuLinea06");
    // This item has no shortcut; it can run only from the menu.
    item(view, "mnuCaput", QStringLiteral("Elimina Archivio"), QKeySequence(), [this] { deleteArchiveFile(); });

    QMenu* help = menu("mnuHelp", QStringLiteral("&?"));
    // The spaces push "F1" out as a key hint inside the text; setSpokenName then gives screen
    // readers the name without it.
    QAction* howTo
        = item(help, "mnuHowTo", QStringLiteral("Guida di in linea") + QString(21, u' ') + QStringLiteral("F1"),
            QKeySequence(), [this] { sendF1(); });
    setSpokenName(howTo, QStringLiteral("Guida di in linea"));
    separator(help, "mnuLine07");
    item(help, "mnuInfo", QStringLiteral("Informazioni su..."), QKeySequence(), [this] { showProgramInformation(); });
    setMenuBar(m_menuBar);
}

// --- Record data in the controls -------------------------------------------------------------

QString ArchiveWindow::controlText(RubricaRecord::Field field) const
{
    const DataControl* data = controlOf(field);
    // Texts come out with CrLf line breaks, the form in which the field widths are counted.
    return inputText(data ? m_controls[QString::fromLatin1(data->control)] : nullptr, LineBreaks::CrLf);
}

void ArchiveWindow::setControlText(RubricaRecord::Field field, const QString& text)
{
    const DataControl* data = controlOf(field);
    QWidget* input = data ? m_controls[QString::fromLatin1(data->control)] : nullptr;
    // A field with no control is ignored.
    if (!input) {
        return;
    }
    // A text from the archive is shown as it is stored, even one the keyboard could not have made.
    {
        // The input's signals are held while the text is written, so handlers of its changes do
        // not run for it; acceptShownText runs after the hold ends.
        const QSignalBlocker hold(input);
        setInputText(input, text, LineBreaks::CrLf);
    }
    acceptShownText(input);
}

PersonTexts ArchiveWindow::controlTexts() const
{
    PersonTexts texts;
    for (const DataControl& data : dataControls()) {
        // The texts, keyed by field, are collected in table order.
        texts[data.field] = controlText(data.field);
    }
    return texts;
}

void ArchiveWindow::showMarker()
{
    QLabel* position = label("lblPosizione");
    position->setText(m_editor.marker());
    // adjustSize, because markers of different lengths need different widths.
    position->adjustSize();
}

void ArchiveWindow::setCurrentCaption(const QString& prefix, bool trimmed)
{
    QString nome = controlText(F::Nome);
    QString cognome = controlText(F::Cognome);
    if (trimmed) {
        nome = trimBlanks(nome);
        cognome = trimBlanks(cognome);
    }
    // The title is the prefix, then the first name, a space and the surname. With prefix "Record
    // corrente: ", Nome "A  " and Cognome "B", trimming gives "Record corrente: A B".
    setWindowTitle(programTitle(prefix + nome + u' ' + cognome));
}

void ArchiveWindow::showCurrentRecord(const QString& captionPrefix)
{
    const PersonTexts texts = m_editor.shownTexts();
    for (const DataControl& data : dataControls()) {
        setControlText(data.field, texts[data.field]);
    }
    // The editor records the texts as the controls hold them after writing, which is what
    // controlTexts will return as long as nothing is typed.
    m_editor.shownAs(controlTexts());
    showMarker();
    setCurrentCaption(captionPrefix, true);
    // Screen readers hear the record number and the name, because changing the fields says nothing
    // by itself.
    announce(this,
        QStringLiteral("Record N. %1: %2 %3")
            .arg(trimBlanks(m_editor.marker()), trimBlanks(controlText(F::Nome)), trimBlanks(controlText(F::Cognome))));
}

void ArchiveWindow::navigated(ArchiveEditor::Navigated result)
{
    switch (result) {
    case ArchiveEditor::Navigated::Record:
        showCurrentRecord(QStringLiteral("Record corrente: "));
        break;
    case ArchiveEditor::Navigated::NewRecord:
        clearForNewRecord();
        break;
    // A busy archive leaves the controls and the marker as they were.
    case ArchiveEditor::Navigated::InUse:
        tell(ArchiveNotice::archiveInUse());
        break;
    }
}

MessageAnswer ArchiveWindow::tell(const ArchiveNotice& notice)
{
    return notice.tell(messages());
}

// --- New record and saving --------------------------------------------------------------------

void ArchiveWindow::clearForNewRecord()
{
    // The editor is cleared before the fields, so showMarker then shows its new-record marker.
    m_editor.clear();
    // setControlText ignores a field with no control, and every field in the clearing order has
    // one.
    for (F::Field field : clearingOrder) {
        setControlText(field, QString());
    }
    showMarker();
    setWindowTitle(programTitle(QStringLiteral("Inserimento Nuovo Record")));
    // A new record always starts on the personal page, with the focus on the surname.
    m_controls[QStringLiteral("picAnagrafe")]->show();
    m_controls[QStringLiteral("picFatti")]->hide();
    m_controls[QStringLiteral("txtCognome")]->setFocus();
    // The fields emptied and the title changed say nothing to a screen reader by themselves.
    announce(this, QStringLiteral("Inserimento Nuovo Record"));
}

void ArchiveWindow::saveRecord()
{
    // The editor decides the outcome and its notice from the control texts alone; the window only
    // updates the marker, the notice and the title.
    const ArchiveEditor::SaveResult result = m_editor.save(controlTexts());
    using Saved = ArchiveEditor::Saved;
    // An appended record has a new marker, which is shown before the notice.
    if (result.outcome == Saved::Appended) {
        showMarker();
    }
    // tell is called for every outcome, including NothingToSave and the failures.
    tell(result.notice);
    switch (result.outcome) {
    case Saved::Appended:
    case Saved::Rewritten:
        // false keeps the blanks of the names as typed in the title.
        setCurrentCaption(QStringLiteral("Record corrente: "), false);
        break;
    case Saved::Gone:
        // Everything typed stays; the next save stores it as a new record.
        showMarker();
        setWindowTitle(programTitle(QStringLiteral("Inserimento Nuovo Record")));
        break;
    case Saved::NothingToSave:
    case Saved::Changed:
    case Saved::InUse:
    case Saved::NoSpace:
    case Saved::Failed:
        break;
    }
}

// --- Navigation -----------------------------------------------------------------------------

void ArchiveWindow::showNextRecord()
{
    navigated(m_editor.showNext());
}

void ArchiveWindow::showPreviousRecord()
{
    navigated(m_editor.showPrevious());
}

void ArchiveWindow::showFirstRecord()
{
    navigated(m_editor.showFirst());
}

void ArchiveWindow::showLastRecord()
{
    navigated(m_editor.showLast());
}

void ArchiveWindow::showListedRecord(const RubricaRecord& record, qint64 number)
{
    // The editor takes the record handed over by the record list; the title then says it was
    // selected there.
    m_editor.showListed(record, number);
    showCurrentRecord(QStringLiteral("Record selezionato: "));
}

// --- Deletion and archive maintenance ---------------------------------------------------------

void ArchiveWindow::deleteCurrentRecord()
{
    // A refusal from the editor is told, and no question is asked.
    if (const std::optional<ArchiveNotice> refused = m_editor.deletionRefused()) {
        tell(*refused);
        return;
    }
    // The record is named before the question, so the answer deletes the record that was named
    // when asking.
    const ArchiveEditor::Named asked = m_editor.named();
    if (tell(m_editor.deletionQuestion()) != MessageAnswer::Yes) {
        return;
    }
    const ArchiveEditor::DeleteResult result = m_editor.deleteNamed(asked);
    if (!result.deleted) {
        tell(result.notice);
        return;
    }
    // An empty marker means no record is left to show, so the window clears for a new record;
    // otherwise it shows the record the editor now stands on.
    navigated(m_editor.marker().isEmpty() ? ArchiveEditor::Navigated::NewRecord : ArchiveEditor::Navigated::Record);
    QWidget* empty = m_controls[QStringLiteral("imgVuoto")];
    QWidget* full = m_controls[QStringLiteral("imgPieno")];
    // The full bin shows while the deletion notice is open, and the empty bin returns once the box
    // is closed.
    empty->hide();
    full->show();
    tell(result.notice);
    empty->show();
    full->hide();
}

void ArchiveWindow::deleteArchiveFile()
{
    if (tell(m_editor.archiveRemovalQuestion()) != MessageAnswer::Yes) {
        return;
    }
    const ArchiveEditor::DeleteResult result = m_editor.removeArchive();
    tell(result.notice);
    // Only a removed archive empties the fields.
    if (result.deleted) {
        clearForNewRecord();
    }
}

void ArchiveWindow::showArchiveSize()
{
    tell(m_editor.archiveSize());
}

// --- Data sheet, record list, information -------------------------------------------------------

void ArchiveWindow::printPersonalDataSheet()
{
    MessageBoxes& messages = this->messages();
    const PersonTexts texts = controlTexts();
    // An all-blank form is turned down before the print question is asked.
    if (ArchiveEditor::allBlank(texts)) {
        messages.show(QStringLiteral("I campi di testo non contengono alcun dato."), MessageCode::OkInformation,
            programTitle(QStringLiteral("Stampa non applicabile")));
        return;
    }
    if (messages.show(QStringLiteral("Premere OK per dare inizio alla stampa."), MessageCode::OkCancel,
            programTitle(QStringLiteral("Stampa Record N.") + marker()))
        != MessageAnswer::Ok) {
        return;
    }
    try {
        // The print job is named after the sheet, the surname and the first name as they stand in
        // the controls.
        services().printer.setJobName(printJobName(
            QStringLiteral("Scheda Dati Personali"), texts[RubricaRecord::Cognome], texts[RubricaRecord::Nome]));
        composeDataSheet(services().printer, texts);
    } catch (const PrinterError& failure) {
        // Unlike the list print in the picker, no beep comes before this report, and its second
        // line is empty.
        tellPrinterFailure(messages, saveDialog(),
            { QStringLiteral("Si è verificato un errore durante la stampa della scheda dati personali."), {},
                programTitle() },
            failure);
    }
}

void ArchiveWindow::showRecordList()
{
    // The record list window is shown modally by its name.
    windows().showModal(QStringLiteral("Elenco"));
}

void ArchiveWindow::showProgramInformation()
{
    windows().showModal(QStringLiteral("frmInfoVNB"));
}

// --- Pointer feedback, page switch and animation ------------------------------------------------

void ArchiveWindow::showScrollHint(const QString& text)
{
    QLabel* hint = label("lblScorri");
    // The same hint already showing: nothing happens, so repeated moves over an arrow do not reset
    // the captions again and again.
    if (!hint->isHidden() && hint->text() == text) {
        return;
    }
    // The toolbar captions are reset before the hint appears.
    m_captions.reset();
    hint->setText(text);
    hint->adjustSize();
    hint->show();
    hint->raise();
}

void ArchiveWindow::resetToolbarHighlight()
{
    // The captions and the scroll hint go, and then a pressed door is completed.
    m_captions.reset();
    if (!label("lblScorri")->isHidden()) {
        label("lblScorri")->hide();
    }
    closeIfDoorShut();
}

void ArchiveWindow::closeIfDoorShut()
{
    if (m_door->doorShut()) {
        close();
    }
}

void ArchiveWindow::switchPage(bool toFacts)
{
    QWidget* facts = m_controls[QStringLiteral("picFatti")];
    QWidget* personal = m_controls[QStringLiteral("picAnagrafe")];
    (toFacts ? facts : personal)->show();
    (toFacts ? personal : facts)->hide();
    // A page switch also plays one gleam, unless one is running.
    if (!m_timer2->isActive()) {
        m_timer2->start();
    }
}

void ArchiveWindow::timer1Tick()
{
    QWidget* books = m_controls[QStringLiteral("imgLibri")];
    // Positions are compared in twips. Rounding on the way through pixels can leave a step off the
    // 30-twip grid, so the second test puts the books exactly at 60 and stops.
    const int top = twips::fromPixels(books->y());
    if (top < 60) {
        books->move(books->x(), twips::toPixels(top + 30));
    }
    if (twips::fromPixels(books->y()) >= 60) {
        books->move(books->x(), twips::toPixels(60));
        m_timer1->stop();
        if (!m_timer2->isActive()) {
            m_timer2->start();
        }
    }
}

void ArchiveWindow::timer2Tick()
{
    QWidget* books = m_controls[QStringLiteral("imgLibri")];
    QWidget* gleam = m_controls[QStringLiteral("imgLibri2")];
    // The first tick shows the gleam, the second brings the books back and stops the timer.
    if (gleam->isHidden()) {
        books->hide();
        gleam->show();
    } else if (books->isHidden()) {
        books->show();
        gleam->hide();
        m_timer2->stop();
    }
}

void ArchiveWindow::gleamOnRequest()
{
    // A gleam is played on request only once the books rest at 60 twips, which means Timer1 is
    // done, and only when none is running.
    if (twips::fromPixels(m_controls[QStringLiteral("imgLibri")]->y()) == 60 && !m_timer2->isActive()) {
        m_timer2->start();
    }
}

void ArchiveWindow::connectFeedback()
{
    // Each toolbar picture becomes a PictureButton. A picture with a caption in the table gives it
    // to the button, registers the button in m_captions, and hides the scroll hint on hover.
    const auto button = [this](const char* picture) {
        PictureButton* made = PictureButton::fromPicture(m_controls, QString::fromLatin1(picture));
        for (const ToolbarButton& b : toolbar) {
            if (qstrcmp(b.picture, picture) == 0 && b.label) {
                made->setCaption(label(b.label));
                m_captions.add(made);
                connect(made, &PictureButton::hovered, this, [this] { label("lblScorri")->hide(); });
            }
        }
        return made;
    };
    const std::pair<const char*, std::function<void()>> commands[] = {
        { "imgGuida", [this] { sendF1(); } },
        { "imgNuovo", [this] { clearForNewRecord(); } },
        { "imgSalva", [this] { saveRecord(); } },
        { "imgStampa", [this] { printPersonalDataSheet(); } },
        { "imgTrova", [this] { showRecordList(); } },
        { "imgVuoto", [this] { deleteCurrentRecord(); } },
    };
    // The six commands are also on the menus; the toolbar and the menus call the same methods.
    for (const auto& [picture, command] : commands) {
        connect(button(picture), &QAbstractButton::clicked, this, command);
    }

    // An arrow shows its padded hint on hover and runs its command on a click.
    const auto arrow = [this, button](const char* picture, const QString& hint, void (ArchiveWindow::*command)()) {
        PictureButton* made = button(picture);
        // An arrow has no caption: a screen reader says the hint the arrow shows.
        made->setAccessibleName(hint.trimmed());
        connect(made, &PictureButton::hovered, this, [this, hint] { showScrollHint(hint); });
        connect(made, &QAbstractButton::clicked, this, command);
        return made;
    };
    PictureButton* back = arrow("imgIndietro", QStringLiteral(" Indietro "), &ArchiveWindow::showPreviousRecord);
    PictureButton* forward = arrow("imgAvanti", QStringLiteral(" Avanti "), &ArchiveWindow::showNextRecord);
    // The hint under the arrows presses the arrow it names.
    const auto hintArrow = [this, back, forward]() -> PictureButton* {
        const QString caption = label("lblScorri")->text();
        if (caption == QLatin1String(" Indietro ")) {
            return back;
        }
        if (caption == QLatin1String(" Avanti ")) {
            return forward;
        }
        return nullptr;
    };
    // Pressing and releasing the hint sinks and raises the arrow it names, so the arrow looks
    // pressed.
    const auto sinkHinted = [hintArrow](bool down) {
        if (PictureButton* hinted = hintArrow()) {
            hinted->sink(down);
        }
    };
    onMouse(label("lblScorri"),
        { .down = [sinkHinted] { sinkHinted(true); },
            .up = [sinkHinted] { sinkHinted(false); },
            .click =
                [hintArrow] {
                    if (PictureButton* hinted = hintArrow()) {
                        hinted->click();
                    }
                } });

    // imgClosed is the door's pressed look; a click closes the window.
    m_door = button("imgOpen");
    m_door->setClosedDoor(m_controls[QStringLiteral("imgClosed")]);
    connect(m_door, &QAbstractButton::clicked, this, &QWidget::close);
    // A move over the window only completes a pressed door. Moves over the pages, their
    // backgrounds and the panel also reset the captions and hide the hint.
    onMouse(this, { .move = [this] { closeIfDoorShut(); } });
    for (const char* surface : { "picAnagrafe", "picFatti", "imgSfondo01", "imgSfondo02" }) {
        onMouse(m_controls[QString::fromLatin1(surface)], { .move = [this] { resetToolbarHighlight(); } });
    }
    onMouse(panel(), { .move = [this] { resetToolbarHighlight(); } });

    // A page tab is a button a screen reader can press; it shows nothing of a press. Pressed by the
    // keyboard, it hands the focus to the tab of the page it called, which goes back.
    PictureButton* toFacts = PictureButton::fromPicture(m_controls, QStringLiteral("lblCallFatti"));
    PictureButton* toPersonal = PictureButton::fromPicture(m_controls, QStringLiteral("lblCallAnagrafe"));
    // The tabs belong to the pages, whose fields come before the bar. The page of facts is called by
    // its tab from the first page and opens on the tab that leads back: its boxes follow that tab.
    QList<QWidget*> pageOrder { toFacts, toPersonal };
    for (const DataControl& data : dataControls()) {
        if (data.facts) {
            pageOrder.append(m_controls[QString::fromLatin1(data.control)]);
        }
    }
    // The two tabs come first, then the facts boxes in table order.
    setCommandOrder(pageOrder);
    for (const auto& [tab, back, facts] :
        { std::tuple { toFacts, toPersonal, true }, { toPersonal, toFacts, false } }) {
        // An empty press look: pressing a tab changes nothing on screen.
        tab->setPressLook([](bool) {});
        connect(tab, &QAbstractButton::clicked, this, [this, tab = tab, back = back, facts = facts] {
            // The focus is read before switchPage hides the tab's page, since hiding that page
            // takes the focus away from the tab.
            const bool byKeyboard = tab->hasFocus();
            switchPage(facts);
            if (byKeyboard) {
                back->setFocus(Qt::OtherFocusReason);
            }
        });
    }
    // A click on the books or on the title picture asks for a gleam.
    onMouse(m_controls[QStringLiteral("imgLibri")], { .click = [this] { gleamOnRequest(); } });
    onMouse(m_controls[QStringLiteral("Image2")], { .click = [this] { gleamOnRequest(); } });
}

#include "moc_ArchiveWindow.cpp"
