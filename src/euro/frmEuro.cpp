/*
 * Builds the euro/lire converter dialog from a table of controls and binds each of its two panels
 * to one ConverterPanel record. A panel holds an entry box, a convert button, a result label, and
 * pictures that clear the panel or copy its result. Each key typed or pasted into an entry goes
 * through that direction's rule, which takes the key, converts on Enter, or refuses it with a
 * message. A conversion hands the entry's text to convertEntry and shows either the refusal or the
 * fitted result. A result label that shows its placeholder counts as having no result. Copying,
 * the change handler and clearing all rely on that. Leaving writes the destination into the hidden
 * label lblTieni and closes the window, and formUnload reads it back to choose the window to open
 * next.
 */
#include "euro/frmEuro.h"

#include "platform/BlankTrim.h"
#include "platform/Clipboard.h"
#include "platform/MessageBoxes.h"
#include "platform/ProgramTitle.h"
#include "platform/Services.h"
#include "windowing/Announce.h"
#include "windowing/IconAboveCaption.h"
#include "windowing/KeyRules.h"
#include "windowing/LabelFit.h"
#include "windowing/PictureButton.h"
#include "windowing/Windows.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <utility>

namespace {

// Besides being shown, these texts are compared with a label's text to tell whether its result is
// current. The text set and the text compared must stay one and the same string.
const QString euroToLirePlaceholder = QStringLiteral("Risultato in Lire");
const QString lireToEuroPlaceholder = QStringLiteral("Risultato in Euro");
// leave writes one of these into lblTieni, and formUnload compares the label's text with them to
// pick the next window.
const QString goingBack = QStringLiteral("Indietro");
const QString goingToInfo = QStringLiteral("Info");

WindowSpec converterSpec()
{
    WindowSpec windowSpec;
    windowSpec.name = QStringLiteral("frmEuro");
    windowSpec.caption = programTitle(QStringLiteral("Convertitore Euro/Lire"));
    windowSpec.kind = WindowKind::Dialog;
    windowSpec.helpTopic = 1009;
    windowSpec.size = QSize(7650, 5490);
    windowSpec.background = QColor(192, 192, 192);
    return windowSpec;
}

// The full size of the entry boxes and of the results; showCaption starts fitting from it.
constexpr double resultPoints = 12;
const FontSpec entryFont { QStringLiteral("Times New Roman"), resultPoints };

// Controls are looked up by these names, for the panels, the handlers and the tab order. Renaming
// a row means changing every lookup of that name. A row with .parent is placed inside the panel of
// that name.
const ControlRow converterControls[] = {
    { .name = QStringLiteral("imgFrame01"),
        .kind = ControlKind::Image,
        .twips = { 180, 180, 7305, 1245 },
        .picture = QStringLiteral(":/euro/banner.svg") },

    { .name = QStringLiteral("picToEuro"),
        .kind = ControlKind::Panel,
        .twips = { 180, 1620, 3660, 3240 },
        .picture = QStringLiteral(":/euro/panel-to-euro.svg") },
    { .name = QStringLiteral("Text2"),
        .kind = ControlKind::TextBox,
        .twips = { 300, 720, 2775, 375 },
        .font = entryFont,
        .parent = QStringLiteral("picToEuro") },
    { .name = QStringLiteral("lblLire"),
        .kind = ControlKind::Label,
        .twips = { 3180, 900, 255, 195 },
        .caption = QStringLiteral("Lire"),
        .parent = QStringLiteral("picToEuro") },
    { .name = QStringLiteral("Command2"),
        .kind = ControlKind::CommandButton,
        .twips = { 1020, 1440, 1635, 915 },
        .caption = QStringLiteral("Converti in Euro"),
        .parent = QStringLiteral("picToEuro") },
    { .name = QStringLiteral("imgNewEuro"),
        .kind = ControlKind::Image,
        .twips = { 420, 1800, 240, 225 },
        .picture = QStringLiteral(":/euro/new.svg"),
        .hand = true,
        .parent = QStringLiteral("picToEuro"),
        .toolTip = QStringLiteral(" Nuovo "),
        .accessibleName = QStringLiteral("Nuovo, conversione in Euro") },
    { .name = QStringLiteral("imgCopyEuro"),
        .kind = ControlKind::Image,
        .twips = { 2940, 1800, 240, 225 },
        .picture = QStringLiteral(":/euro/copy.svg"),
        .hand = true,
        .parent = QStringLiteral("picToEuro"),
        .toolTip = QStringLiteral(" Copia "),
        .accessibleName = QStringLiteral("Copia, conversione in Euro") },
    { .name = QStringLiteral("Label2"),
        .kind = ControlKind::Label,
        .twips = { 1095, 2640, 1515, 285 },
        .caption = lireToEuroPlaceholder,
        .font = entryFont,
        .foreground = QColor(192, 0, 0),
        .background = Qt::white,
        .parent = QStringLiteral("picToEuro"),
        .alignment = Qt::AlignCenter },

    { .name = QStringLiteral("picToLire"),
        .kind = ControlKind::Panel,
        .twips = { 3840, 1620, 3660, 3240 },
        .picture = QStringLiteral(":/euro/panel-to-lire.svg") },
    { .name = QStringLiteral("Text1"),
        .kind = ControlKind::TextBox,
        .twips = { 300, 720, 2715, 375 },
        .font = entryFont,
        .parent = QStringLiteral("picToLire") },
    { .name = QStringLiteral("lblEuro"),
        .kind = ControlKind::Label,
        .twips = { 3120, 900, 330, 195 },
        .caption = QStringLiteral("Euro"),
        .parent = QStringLiteral("picToLire") },
    { .name = QStringLiteral("Command1"),
        .kind = ControlKind::CommandButton,
        .twips = { 1020, 1440, 1635, 915 },
        .caption = QStringLiteral("Converti in Lire"),
        .parent = QStringLiteral("picToLire") },
    { .name = QStringLiteral("imgNewLire"),
        .kind = ControlKind::Image,
        .twips = { 420, 1800, 240, 225 },
        .picture = QStringLiteral(":/euro/new.svg"),
        .hand = true,
        .parent = QStringLiteral("picToLire"),
        .toolTip = QStringLiteral(" Nuovo "),
        .accessibleName = QStringLiteral("Nuovo, conversione in Lire") },
    { .name = QStringLiteral("imgCopyLire"),
        .kind = ControlKind::Image,
        .twips = { 2940, 1800, 240, 225 },
        .picture = QStringLiteral(":/euro/copy.svg"),
        .hand = true,
        .parent = QStringLiteral("picToLire"),
        .toolTip = QStringLiteral(" Copia "),
        .accessibleName = QStringLiteral("Copia, conversione in Lire") },
    { .name = QStringLiteral("Label1"),
        .kind = ControlKind::Label,
        .twips = { 1140, 2640, 1425, 285 },
        .caption = euroToLirePlaceholder,
        .font = entryFont,
        .foreground = QColor(0, 0, 255),
        .background = Qt::white,
        .parent = QStringLiteral("picToLire"),
        .alignment = Qt::AlignCenter },

    { .name = QStringLiteral("imgGuida"),
        .kind = ControlKind::Image,
        .twips = { 240, 4920, 480, 480 },
        .picture = QStringLiteral(":/euro/help.svg"),
        .hand = true,
        .toolTip = QStringLiteral(" Guida ") },
    { .name = QStringLiteral("cmdChiudi"),
        .kind = ControlKind::CommandButton,
        .twips = { 3240, 4980, 1275, 375 },
        .caption = QStringLiteral("Chiudi") },
    { .name = QStringLiteral("lblTieni"),
        .kind = ControlKind::Label,
        .twips = { 4800, 5040, 45, 195 },
        .visible = false },
    { .name = QStringLiteral("imgInfoEur"),
        .kind = ControlKind::Image,
        .twips = { 6960, 4920, 480, 480 },
        .picture = QStringLiteral(":/euro/info.svg"),
        .hand = true,
        .toolTip = QStringLiteral(" Informazioni sull'Euro ") },
};

// A result keeps the entry boxes' size when it fits its label, is drawn smaller down to the smallest
// readable size when it does not, and beyond that runs on over more lines as the label grows
// downwards inside its panel: every digit stays readable and nothing is cut off.
void showCaption(QLabel* label, const QString& text)
{
    // The starting size is the entry boxes' size, and the label may grow down to the height of the
    // panel that holds it.
    showFitted(label, text, resultPoints, label->parentWidget()->height());
}

// What an entry box does with a character: takes it, converts (Enter), or refuses it with a message.
struct KeyVerdict {
    enum class Action { Take, Convert, Refuse };
    Action action = Action::Take;
    QString message;
    QString subject;
};

// These are shared verdicts. A refusal carries its message and the subject that programTitle turns
// into the box's title.
const KeyVerdict taken {};
const KeyVerdict converting { KeyVerdict::Action::Convert };
const KeyVerdict notNumeric { KeyVerdict::Action::Refuse, QStringLiteral("Digitare solo caratteri numerici."),
    QStringLiteral("Dati non validi") };

// Only the ASCII digits count; other digit characters get the notNumeric refusal.
bool isDigit(int code)
{
    return code >= '0' && code <= '9';
}

// The euro box takes digits and the point: decimals of a euro are typed as on a calculator.
KeyVerdict euroKey(int code)
{
    // The comma is checked first, so that it gets its own message rather than the generic one.
    if (code == ',') {
        return { KeyVerdict::Action::Refuse,
            QStringLiteral("Utilizzare il punto (e NON la virgola) per separare i centesimi di Euro, come in una "
                           "comune calcolatrice."),
            QStringLiteral("Attenzione!") };
    }
    // Code 8 is backspace and code 13 is Enter. A point is taken every time, even a second one;
    // convertEntry then refuses a text such as "1.2.3" as not a number.
    if (code == '.' || code == 8) {
        return taken;
    }
    if (code == 13) {
        return converting;
    }
    return isDigit(code) ? taken : notNumeric;
}

// The lire box takes whole numbers only.
KeyVerdict lireKey(int code)
{
    // Both separators get the whole-number message, so a lire entry can never hold decimals that
    // were typed.
    if (code == ',' || code == '.') {
        return { KeyVerdict::Action::Refuse,
            QStringLiteral("Digitare solo caratteri numerici e utilizzare unicamente numeri interi."),
            QStringLiteral("Attenzione!") };
    }
    if (code == 13) {
        return converting;
    }
    // Besides the digits, only backspace is taken; anything else, letters included, gets the
    // generic refusal.
    return code == 8 || isDigit(code) ? taken : notNumeric;
}

} // namespace

frmEuro::frmEuro(Windows& windows, QString decimalSeparator, QWidget* parent)
    : VernuboWindow(windows, converterSpec(), parent)
    , m_separator(std::move(decimalSeparator))
{
    // The font is set before the controls are built, so the controls without a font of their own
    // take this one from the window.
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    m_controls = buildControls(panel(), converterControls);
    // The unit labels stand on the system's window colour, not on the panel picture. Their font
    // sets the unit a pixel wider than the labels were drawn for: a label grows rather than cut it.
    for (const QString& unit : { QStringLiteral("lblLire"), QStringLiteral("lblEuro") }) {
        auto* label = m_controls.get<QLabel>(unit);
        label->setAutoFillBackground(true);
        label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
    }
    // This must follow buildControls, because buildPanels fetches its controls by name from
    // m_controls.
    buildPanels();
    for (const ConverterPanel* side : { &m_toLire, &m_toEuro }) {
        side->result->setWordWrap(false);
        // The placeholder, too, is wider than its label at full size.
        showCaption(side->result, side->placeholder);
    }

    auto* chiudi = m_controls.get<QPushButton>(QStringLiteral("cmdChiudi"));
    // Each way out goes through leave, so that formUnload knows where to go.
    connect(chiudi, &QPushButton::clicked, this, [this] { leave(goingBack); });
    PictureButton::actingOnRelease(m_controls, QStringLiteral("imgInfoEur"), [this] { leave(goingToInfo); });
    PictureButton::actingOnRelease(m_controls, QStringLiteral("imgGuida"), [this] { sendF1(); });

    // Tab order runs through the lire-to-euro panel first, then its button, then the euro-to-lire
    // panel and its button, then Chiudi. Focus starts in that first entry.
    setTabOrder(m_toEuro.entry, m_controls[QStringLiteral("Command2")]);
    setTabOrder(m_controls[QStringLiteral("Command2")], m_toLire.entry);
    setTabOrder(m_toLire.entry, m_controls[QStringLiteral("Command1")]);
    setTabOrder(m_controls[QStringLiteral("Command1")], chiudi);
    m_toEuro.entry->setFocus();
}

void frmEuro::buildPanels()
{
    // m_toLire is the panel whose box takes euro and shows lire; its controls are the ones named
    // with 1. m_toEuro uses the ones named with 2.
    m_toLire = {
        .conversion = Conversion::EuroToLire,
        .entry = m_controls.get<QLineEdit>(QStringLiteral("Text1")),
        .result = m_controls.get<QLabel>(QStringLiteral("Label1")),
        .placeholder = euroToLirePlaceholder,
        .nothingToCopy = QStringLiteral("Impossibile copiare negli Appunti. Nessuna conversione in Lire "
                                        "corrente."),
        .copied = QStringLiteral("Il risultato della conversione in Lire è stato copiato negli Appunti "
                                 "con successo."),
        .copyFailed = QStringLiteral("Impossibile copiare negli Appunti. Il risultato della conversione "
                                     "in Lire non è stato copiato."),
    };
    m_toEuro = {
        .conversion = Conversion::LireToEuro,
        .entry = m_controls.get<QLineEdit>(QStringLiteral("Text2")),
        .result = m_controls.get<QLabel>(QStringLiteral("Label2")),
        .placeholder = lireToEuroPlaceholder,
        .nothingToCopy = QStringLiteral("Impossibile copiare negli Appunti. Nessuna conversione in Euro "
                                        "corrente."),
        .copied = QStringLiteral("Il risultato della conversione in Euro è stato copiato negli Appunti "
                                 "con successo."),
        .copyFailed = QStringLiteral("Impossibile copiare negli Appunti. Il risultato della conversione "
                                     "in Euro non è stato copiato."),
    };

    for (const ConverterPanel* side : { &m_toLire, &m_toEuro }) {
        // Both rules have the same signature, so the choice is a plain function pointer that the
        // lambda can copy.
        const auto verdictOf = side->conversion == Conversion::EuroToLire ? euroKey : lireKey;
        // A pasted text goes through the same rule, character by character, and is refused whole at the
        // first character a key could not type, with its message: pasted, "1.000" would be one lira,
        // not a thousand. A pasted line break or tab arrives as a blank (the other control characters
        // are left out before), which no key of an amount types.
        onKeyPress(side->entry, [this, side, verdictOf](int code) -> KeyAnswer {
            const KeyVerdict verdict = verdictOf(code);
            if (verdict.action == KeyVerdict::Action::Refuse) {
                // A refusal answers 0 in place of the code, and the message is shown through the
                // returned action, not here. A conversion keeps the code and converts through its
                // action. Any other key passes its code unchanged.
                return { 0, [this, verdict] { inform(verdict.message, verdict.subject); } };
            }
            if (verdict.action == KeyVerdict::Action::Convert) {
                return { code, [this, side] { convert(*side); } };
            }
            return code;
        });
    }

    auto* command1 = m_controls.get<QPushButton>(QStringLiteral("Command1"));
    auto* command2 = m_controls.get<QPushButton>(QStringLiteral("Command2"));
    IconAboveCaption::apply(command1, QStringLiteral(":/euro/convert-to-lire.svg"));
    IconAboveCaption::apply(command2, QStringLiteral(":/euro/convert-to-euro.svg"));
    // Command1 belongs to the euro-to-lire panel and Command2 to the lire-to-euro panel.
    connect(command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(command2, &QPushButton::clicked, this, [this] { Command2_Click(); });

    for (const ConverterPanel* side : { &m_toLire, &m_toEuro }) {
        // A result stops being current as soon as its entry changes, however it changes.
        connect(side->entry, &QLineEdit::textChanged, this, [side] {
            if (side->result->text() != side->placeholder) {
                showCaption(side->result, side->placeholder);
            }
        });
    }
    PictureButton::actingOnRelease(m_controls, QStringLiteral("imgCopyLire"), [this] { copyResult(m_toLire); });
    PictureButton::actingOnRelease(m_controls, QStringLiteral("imgCopyEuro"), [this] { copyResult(m_toEuro); });
    PictureButton::actingOnRelease(m_controls, QStringLiteral("imgNewLire"), [this] { clearPanel(m_toLire); });
    PictureButton::actingOnRelease(m_controls, QStringLiteral("imgNewEuro"), [this] { clearPanel(m_toEuro); });
}

void frmEuro::Command1_Click()
{
    convert(m_toLire);
}

void frmEuro::Command2_Click()
{
    convert(m_toEuro);
}

void frmEuro::convert(const ConverterPanel& panel)
{
    // On a refusal the result label is left as it is. Any edit of the entry has already reset it,
    // and the same text always gives the same outcome, so a stale result never stands beside a
    // refused entry.
    const ConversionOutcome outcome = convertEntry(panel.conversion, panel.entry->text(), m_separator);
    if (outcome.refusal != Refusal::None) {
        messages().show(refusalText(panel.conversion, outcome.refusal), MessageCode::OkInformation, refusalTitle());
        // Focus goes back to the entry so the amount can be corrected at once.
        panel.entry->setFocus();
        return;
    }
    showCaption(panel.result, outcome.caption);
    announce(this, outcome.caption);
}

void frmEuro::copyResult(const ConverterPanel& panel)
{
    // A label showing its placeholder holds no conversion, so there is nothing to copy.
    if (panel.result->text() == panel.placeholder) {
        inform(panel.nothingToCopy, QStringLiteral("Operazione non applicabile"));
        return;
    }
    // The clipboard service reports failure through its return value, and then the result is not
    // copied and the user is told so.
    if (!services().clipboard.setText(panel.result->text())) {
        inform(panel.copyFailed, QStringLiteral("Operazione non riuscita"));
        return;
    }
    // The success message has an empty subject, which is passed to programTitle as it is.
    inform(panel.copied, QString());
}

void frmEuro::clearPanel(const ConverterPanel& panel)
{
    // Focus returns to the cleared entry so a new amount can be typed straight away.
    panel.entry->setText(QString());
    showCaption(panel.result, panel.placeholder);
    panel.entry->setFocus();
}

void frmEuro::leave(const QString& where)
{
    // The label is hidden, so the destination travels in its text.
    m_controls.get<QLabel>(QStringLiteral("lblTieni"))->setText(where);
    close();
}

void frmEuro::formUnload()
{
    // The label starts without a caption. A close that does not pass through leave therefore
    // leaves it blank and, like Chiudi, returns to the main window. "Info" opens the euro
    // information window instead. Goingback is never blank, so at most one window is opened.
    const QString flag = m_controls.get<QLabel>(QStringLiteral("lblTieni"))->text();
    if (flag == goingBack) {
        windows().showMainWindow();
    }
    if (trimBlanks(flag).isEmpty()) {
        windows().showMainWindow();
    }
    if (flag == goingToInfo) {
        windows().show(QStringLiteral("frmInfoEuro"));
    }
}

void frmEuro::inform(const QString& text, const QString& subject)
{
    // The subject becomes the message box's title through programTitle, in the same way as the
    // refusals' title.
    messages().show(text, MessageCode::OkInformation, programTitle(subject));
}

#include "moc_frmEuro.cpp"
