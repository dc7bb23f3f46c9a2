/*
 * Builds the tax-code calculator from a table of controls laid on one picture panel, then fills
 * its lists and wires its inputs, keys and buttons. Every change of an input runs
 * InvalidateResult, so lblCodice holds a code only while the inputs that produced it stay
 * unchanged. CALCOLA hands the eight inputs to ComputeTaxCode and writes back only the captions
 * the outcome sets. Printing, copying and the announcement all read the code back from lblCodice
 * and take the placeholder as no code. The constructor fills the lists before connecting any
 * signal, so filling them withdraws nothing.
 */
#include "taxcode/frmBrimol.h"

#include "archive/ProvinceCompletion.h"
#include "archive/ProvinceList.h"
#include "platform/Clipboard.h"
#include "platform/MessageBoxes.h"
#include "platform/ProgramTitle.h"
#include "platform/Services.h"
#include "printing/Printer.h"
#include "printing/PrinterMessage.h"
#include "taxcode/TaxCodeComputation.h"
#include "taxcode/TaxCodeSheet.h"
#include "windowing/Announce.h"
#include "windowing/IconAboveCaption.h"
#include "windowing/KeyRules.h"
#include "windowing/Keys.h"
#include "windowing/PasteGuard.h"
#include "windowing/PictureButton.h"
#include "windowing/Windows.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

namespace {

// The title of every refusal box shown through refuse.
const QString invalidData = QStringLiteral("Dati non validi");
const QString twoDigitsOnly = QStringLiteral("Digitare solo caratteri numerici (massimo due cifre).");
const QString yearDigitsOnly = QStringLiteral("Digitare solo caratteri numerici (due o quattro cifre).");
const QString provinceLettersOnly = QStringLiteral("Indicare la sigla della provincia con due lettere dell'alfabeto.");

const FontSpec timesTwelve { QStringLiteral("Times New Roman"), 12 };
const QString panel = QStringLiteral("picBrimol");

// The inputs' captions are printed on the card picture, so each names itself for screen readers.
ControlRow input(
    const char* name, ControlKind kind, QRect twips, const QString& accessibleName, const QString& caption = {})
{
    // Every input is a child of the picture panel. Its caption stays empty unless one is given, as
    // for day, month and year.
    return { .name = QString::fromLatin1(name),
        .kind = kind,
        .twips = twips,
        .caption = caption,
        .parent = panel,
        .accessibleName = accessibleName };
}

ControlRow imageButton(const char* name, QRect twips, const char* picture, const char* toolTip)
{
    // The picture is looked up under the taxcode resource prefix, so "guida.svg" becomes
    // ":/taxcode/guida.svg".
    return { .name = QString::fromLatin1(name),
        .kind = ControlKind::Image,
        .twips = twips,
        .picture = QStringLiteral(":/taxcode/") + QString::fromLatin1(picture),
        .hand = true,
        .parent = panel,
        .toolTip = QString::fromLatin1(toolTip) };
}

ControlRow commandButton(const char* name, QRect twips, const char* caption, FontSpec font = {})
{
    return { .name = QString::fromLatin1(name),
        .kind = ControlKind::CommandButton,
        .twips = twips,
        .caption = QString::fromLatin1(caption),
        .font = font,
        .parent = panel };
}

// The panel row comes first, and every other row names it as its parent. lblCodice starts on the
// placeholder. lblGiorno is hidden and has no size: it only keeps the day part that a computation
// returns.
const ControlRow calculatorControls[] = {
    { .name = panel,
        .kind = ControlKind::Panel,
        .twips = { 60, 60, 7290, 6045 },
        .picture = QStringLiteral(":/taxcode/card.svg"),
        .background = QColor(192, 192, 192) },
    input("txtCognome", ControlKind::TextBox, { 1680, 3180, 3555, 315 }, QStringLiteral("Cognome")),
    input("txtNome", ControlKind::TextBox, { 1680, 3540, 3555, 345 }, QStringLiteral("Nome")),
    input("txtSesso", ControlKind::DropDownList, { 6180, 3540, 615, 315 }, QStringLiteral("Sesso")),
    input("txtComune", ControlKind::TextBox, { 1680, 4020, 3555, 315 }, QStringLiteral("Luogo di nascita")),
    input("txtProv", ControlKind::ComboBox, { 1680, 4380, 915, 315 }, QStringLiteral("Provincia")),
    input("txtGiorno", ControlKind::ComboBox, { 4440, 4380, 675, 315 }, QStringLiteral("Giorno di nascita"),
        QStringLiteral("GG")),
    input("txtMese", ControlKind::ComboBox, { 5160, 4380, 675, 315 }, QStringLiteral("Mese di nascita"),
        QStringLiteral("MM")),
    input("txtAnno", ControlKind::TextBox, { 5880, 4380, 735, 285 }, QStringLiteral("Anno di nascita"),
        QStringLiteral("ANNO")),
    commandButton("cmdCalcola", { 2760, 5040, 1635, 855 }, "CALCOLA", timesTwelve),
    commandButton("cmdStampa", { 180, 5040, 1155, 855 }, "Stampa"),
    commandButton("cmdChiudi", { 5880, 5040, 1155, 855 }, "Chiudi"),
    { .name = QStringLiteral("lblCodice"),
        .kind = ControlKind::Label,
        .twips = { 1680, 2640, 5400, 345 },
        .caption = taxCodePlaceholder,
        .font = { QStringLiteral("Times New Roman"), 15.75 },
        .foreground = QColor(0, 0, 0),
        .parent = panel },
    { .name = QStringLiteral("lblRisulta"),
        .kind = ControlKind::Label,
        .twips = { 4680, 780, 1815, 1635 },
        .font = timesTwelve,
        .foreground = QColor(255, 255, 128),
        .parent = panel },
    { .name = QStringLiteral("Label1"),
        .kind = ControlKind::Label,
        .twips = { 720, 60, 5400, 195 },
        .caption = QStringLiteral("Inserire i dati nelle caselle sottostanti e premere Calcola."),
        .foreground = QColor(255, 0, 0),
        .parent = panel },
    { .name = QStringLiteral("lblGiorno"),
        .kind = ControlKind::Label,
        .twips = { 0, 0, 0, 0 },
        .visible = false,
        .parent = panel },
    imageButton("imgGuida", { 60, 60, 480, 480 }, "guida.svg", " Guida "),
    imageButton("imgImport", { 6660, 120, 480, 480 }, "importa.svg", " Importa Dati "),
    imageButton("imgNuovo", { 1920, 5340, 240, 225 }, "nuovo.svg", " Nuovo "),
    imageButton("imgCopia", { 4980, 5340, 285, 270 }, "copia.svg", " Copia "),
};

// Runs a function on one kind of event of a widget, leaving the event to the widget.
class EventHook : public QObject {
public:
    // The hook is a child of the watched object, so Qt deletes it with that object and it needs no
    // other owner.
    EventHook(QObject* target, QEvent::Type type, std::function<void(QEvent*)> action)
        : QObject(target)
        , m_type(type)
        , m_action(std::move(action))
    {
        target->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == m_type) {
            m_action(event);
        }
        // Returning false lets the widget handle the event as usual once the action has run.
        return false;
    }

private:
    QEvent::Type m_type;
    std::function<void(QEvent*)> m_action;
};

WindowSpec calculatorSpec()
{
    WindowSpec windowSpec;
    windowSpec.name = QStringLiteral("frmBrimol");
    windowSpec.caption = programTitle(QStringLiteral("Calcola Codice Fiscale"));
    windowSpec.kind = WindowKind::Dialog;
    windowSpec.helpTopic = 1008;
    windowSpec.size = QSize(7395, 6165);
    windowSpec.background = QColor(192, 192, 192);
    windowSpec.returnsToMain = true;
    return windowSpec;
}

// Labels whose width follows their text.
void fitWidth(QLabel* label)
{
    // Keeps the current height and takes the width the text asks for. The labels this is used on
    // have word wrap off, so their text stays on one line.
    label->resize(label->sizeHint().width(), label->height());
}

} // namespace

frmBrimol::frmBrimol(Windows& windows, QWidget* parent)
    : VernuboWindow(windows, calculatorSpec(), parent)
{
    // Builds, fills, then connects: the signals connected last do not fire while the lists are
    // filled.
    buildWindow();
    fillLists();
    connectInputs();
}

QLineEdit* frmBrimol::edit(const char* name) const
{
    return m_controls.get<QLineEdit>(QString::fromLatin1(name));
}

QComboBox* frmBrimol::combo(const char* name) const
{
    return m_controls.get<QComboBox>(QString::fromLatin1(name));
}

QLabel* frmBrimol::label(const char* name) const
{
    return m_controls.get<QLabel>(QString::fromLatin1(name));
}

void frmBrimol::buildWindow()
{
    m_controls = buildControls(this->panel(), calculatorControls);
    // Both labels stay on one line and are widened to their text. setCode refits lblCodice after
    // every change of code.
    for (const char* name : { "lblCodice", "Label1" }) {
        label(name)->setWordWrap(false);
        fitWidth(label(name));
    }
    // The year's four digits keep their limit silently, as any box without words of its own does.
    setLengthLimit(edit("txtAnno"), 4);

    IconAboveCaption::apply(
        m_controls.get<QPushButton>(QStringLiteral("cmdCalcola")), QStringLiteral(":/taxcode/calcola.svg"));
    IconAboveCaption::apply(
        m_controls.get<QPushButton>(QStringLiteral("cmdStampa")), QStringLiteral(":/taxcode/stampa.svg"));
    IconAboveCaption::apply(
        m_controls.get<QPushButton>(QStringLiteral("cmdChiudi")), QStringLiteral(":/taxcode/chiudi.svg"));

    // Chains the tab order. Each setTabOrder(previous, current) puts current right after previous,
    // so Tab runs through the eight inputs and then the three buttons, in this list's order.
    QWidget* previous = nullptr;
    for (const char* name : { "txtCognome", "txtNome", "txtSesso", "txtComune", "txtProv", "txtGiorno", "txtMese",
             "txtAnno", "cmdCalcola", "cmdStampa", "cmdChiudi" }) {
        QWidget* current = m_controls[QString::fromLatin1(name)];
        if (previous) {
            setTabOrder(previous, current);
        }
        previous = current;
    }
}

void frmBrimol::fillLists()
{
    QComboBox* sex = combo("txtSesso");
    sex->clear();
    sex->addItems({ QStringLiteral("M"), QStringLiteral("F") });
    // Index -1 leaves the sex unchosen until M or F is picked.
    sex->setCurrentIndex(-1);

    QStringList days;
    // Two digits with a leading zero: day 7 becomes "07". The months are the first twelve of
    // these, "01" to "12".
    for (int day = 1; day <= 31; ++day) {
        days.append(QStringLiteral("%1").arg(day, 2, 10, QLatin1Char('0')));
    }
    const QStringList months = days.mid(0, 12);
    const auto fill = [](QComboBox* box, const QStringList& items, const QString& text) {
        box->addItems(items);
        // An editable list takes its first item as its text when filled: the placeholder stays.
        box->setCurrentIndex(-1);
        box->setEditText(text);
    };
    fill(combo("txtGiorno"), days, QStringLiteral("GG"));
    fill(combo("txtMese"), months, QStringLiteral("MM"));
    QComboBox* province = combo("txtProv");
    // The province list is emptied first, as the sex list is. The sorted provinces then go in with
    // an empty text, not a placeholder.
    province->clear();
    fill(province, sortedProvinceList(), QString());
}

void frmBrimol::connectInputs()
{
    // textChanged also fires on a setText from code, so an import or a clearing withdraws the
    // result just as typing does. The sex list withdraws it when its chosen item changes.
    for (const char* name : { "txtCognome", "txtNome", "txtComune", "txtAnno" }) {
        connect(edit(name), &QLineEdit::textChanged, this, &frmBrimol::InvalidateResult);
    }
    connect(combo("txtSesso"), &QComboBox::currentIndexChanged, this, &frmBrimol::InvalidateResult);
    // Two characters at most, judged before a text goes in by every road (a key, a paste, a drop, a
    // screen reader): a text that would make more is refused whole, with the box's message, and the
    // box keeps what it held.
    const std::pair<const char*, QString> twoCharacterBoxes[] = {
        { "txtProv",
            QStringLiteral("Inserire soltanto le due lettere indicanti la sigla della Provincia di nascita.") },
        { "txtGiorno", QStringLiteral("Utilizzare non più di due cifre per indicare il giorno di nascita.") },
        { "txtMese", QStringLiteral("Utilizzare non più di due cifre per indicare il mese di nascita.") },
    };
    // Each box refuses with its own message when its limit is passed, and withdraws the result on
    // any change of its edit text.
    for (const auto& [name, message] : twoCharacterBoxes) {
        QComboBox* box = combo(name);
        // An init-capture: clang 14 cannot capture a structured binding by name.
        setLengthLimit(box, 2, [this, message = message] { refuse(message); });
        connect(box, &QComboBox::editTextChanged, this, &frmBrimol::InvalidateResult);
    }

    for (const char* name :
        { "txtCognome", "txtNome", "txtSesso", "txtComune", "txtProv", "txtGiorno", "txtMese", "txtAnno" }) {
        // Applied to the eight inputs only, not to the three buttons.
        enterMovesOn(m_controls[QString::fromLatin1(name)]);
    }

    // Makes one key filter per message. Backspace (8), Enter (13) and the digits 0 to 9 (48 to 57)
    // pass unchanged. Any other code is answered with 0 and a call that shows the message.
    const auto digitFilter = [this](const QString& message) {
        return [this, message](int code) -> KeyAnswer {
            if (code == 8 || code == 13 || (code >= 48 && code <= 57)) {
                return code;
            }
            return { 0, [this, message] { refuse(message); } };
        };
    };
    onKeyPress(combo("txtGiorno"), digitFilter(twoDigitsOnly));
    onKeyPress(combo("txtMese"), digitFilter(twoDigitsOnly));
    onKeyPress(edit("txtAnno"), digitFilter(yearDigitsOnly));
    // Lower-case a to z (97 to 122) is raised by 32, so "m" (109) goes on as "M" (77) and passes.
    // Codes 32 to 64 (space, digits, signs up to '@'), 91 to 126, every code from 160, and 145 and
    // 146 are refused. Codes below 32 and the rest of 127 to 159 pass unchanged.
    onKeyPress(combo("txtProv"), [this](int code) -> KeyAnswer {
        if (code >= 97 && code <= 122) {
            code -= 32;
        }
        // A character outside Windows-1252 (256 and up) is no letter of a province code either.
        if ((code >= 32 && code <= 64) || (code >= 91 && code <= 126) || code >= 160 || code == 145 || code == 146) {
            return { 0, [this] { refuse(provinceLettersOnly); } };
        }
        return code;
    });
    completeProvinceOnLetters(combo("txtProv"));

    // A placeholder gives way when its field receives the focus.
    const auto dropPlaceholder = [](QWidget* field, QLineEdit* text, const QString& placeholder) {
        const auto rule = [text, placeholder](QEvent*) {
            if (text->text() == placeholder) {
                text->setText(QString());
            }
        };
        new EventHook(field, QEvent::FocusIn, rule);
        if (field != text) {
            new EventHook(text, QEvent::FocusIn, rule);
        }
    };
    dropPlaceholder(combo("txtGiorno"), combo("txtGiorno")->lineEdit(), QStringLiteral("GG"));
    dropPlaceholder(combo("txtMese"), combo("txtMese")->lineEdit(), QStringLiteral("MM"));
    dropPlaceholder(edit("txtAnno"), edit("txtAnno"), QStringLiteral("ANNO"));

    connect(m_controls.get<QPushButton>(QStringLiteral("cmdCalcola")), &QPushButton::clicked, this,
        &frmBrimol::cmdCalcola_Click);
    connect(m_controls.get<QPushButton>(QStringLiteral("cmdStampa")), &QPushButton::clicked, this,
        &frmBrimol::cmdStampa_Click);
    connect(m_controls.get<QPushButton>(QStringLiteral("cmdChiudi")), &QPushButton::clicked, this, &QWidget::close);
    // The picture buttons act when the mouse is released. Guida sends F1.
    PictureButton::actingOnRelease(m_controls, QStringLiteral("imgNuovo"), [this] { imgNuovo_MouseUp(); });
    PictureButton::actingOnRelease(m_controls, QStringLiteral("imgCopia"), [this] { imgCopia_MouseUp(); });
    PictureButton::actingOnRelease(m_controls, QStringLiteral("imgImport"), [this] { imgImport_MouseUp(); });
    PictureButton::actingOnRelease(m_controls, QStringLiteral("imgGuida"), [this] { sendF1(); });
}

void frmBrimol::inform(const QString& text, const QString& subject)
{
    // Every box here is an information box with an OK button, titled by programTitle from the
    // subject.
    messages().show(text, MessageCode::OkInformation, programTitle(subject));
}

void frmBrimol::refuse(const QString& message)
{
    inform(message, invalidData);
}

void frmBrimol::setCode(const QString& code)
{
    // Refitted on every change, since the label does not wrap and the code is wider or narrower
    // than the placeholder.
    QLabel* codice = label("lblCodice");
    codice->setText(code);
    fitWidth(codice);
}

void frmBrimol::InvalidateResult()
{
    // Nothing is withdrawn while the placeholder already shows. Otherwise the code goes back to
    // the placeholder and the sentence is emptied with it.
    if (label("lblCodice")->text() == taxCodePlaceholder) {
        return;
    }
    setCode(taxCodePlaceholder);
    label("lblRisulta")->setText(QString());
}

TaxCodeInputs frmBrimol::inputs() const
{
    // For an editable list, currentText is what its text box holds. A day or month box still
    // showing "GG" or "MM" therefore hands that text on as it is.
    return {
        .surname = edit("txtCognome")->text(),
        .name = edit("txtNome")->text(),
        .sex = combo("txtSesso")->currentText(),
        .municipality = edit("txtComune")->text(),
        .province = combo("txtProv")->currentText(),
        .day = combo("txtGiorno")->currentText(),
        .month = combo("txtMese")->currentText(),
        .year = edit("txtAnno")->text(),
    };
}

void frmBrimol::cmdCalcola_Click()
{
    // Qt keeps override cursors on a stack, so each busy(true) needs one matching busy(false), or
    // the hourglass would stay up.
    const TaxCodeOutcome outcome = ComputeTaxCode(inputs(), messages(), [](bool busy) {
        if (busy) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
        } else {
            QApplication::restoreOverrideCursor();
        }
    });
    if (outcome.dayPart) {
        label("lblGiorno")->setText(*outcome.dayPart);
    }
    if (outcome.code) {
        setCode(*outcome.code);
    }
    if (outcome.sentence) {
        label("lblRisulta")->setText(*outcome.sentence);
    }
    // The focus is moved last, after every caption is written. The outcome names a control of the
    // table, and m_controls looks it up by that name.
    if (!outcome.focus.isEmpty()) {
        m_controls[outcome.focus]->setFocus();
    }
    // A computation that stops puts the placeholder back and has told its message.
    if (outcome.code && *outcome.code != taxCodePlaceholder) {
        // A code "X" with no sentence is announced as "X. ". An unset code, or the placeholder,
        // announces nothing.
        announce(this, *outcome.code + QStringLiteral(". ") + outcome.sentence.value_or(QString()));
    }
}

void frmBrimol::cmdStampa_Click()
{
    Services& services = this->services();
    const QString code = label("lblCodice")->text();
    // The code is read from the label, not computed again. The placeholder means there is no
    // current code, so nothing is printed.
    if (code == taxCodePlaceholder) {
        inform(QStringLiteral("Nessun Codice Fiscale corrente."), QStringLiteral("Stampa non applicabile"));
        return;
    }
    // Any answer but OK, closing the box included, cancels the print.
    if (messages().show(QStringLiteral("Premere OK per dare inizio alla stampa."), MessageCode::OkCancel,
            programTitle(QStringLiteral("Stampa Scheda Codice Fiscale")))
        != MessageAnswer::Ok) {
        return;
    }
    // The sheet takes the inputs as they stand now. Since every change of an input withdraws the
    // code, a code on show was computed from these same inputs.
    const TaxCodeSheet sheet {
        .person = inputs(),
        .code = code,
        .sentence = label("lblRisulta")->text(),
    };
    // Naming the job and printing share one try, so a failure in either is told through
    // tellPrinterFailure with the sheet's message and the program title.
    try {
        services.printer.setJobName(
            printJobName(QStringLiteral("Scheda Codice Fiscale"), sheet.person.surname, sheet.person.name));
        PrintTaxCodeSheet(services.printer, sheet);
    } catch (const std::exception& failure) {
        tellPrinterFailure(messages(), saveDialog(),
            { QStringLiteral("Si è verificato un errore durante la stampa della scheda Codice Fiscale."), {},
                programTitle() },
            failure);
    }
}

void frmBrimol::imgNuovo_MouseUp()
{
    // The same clearing as an import of a person with nothing in these fields.
    importPerson(QString(), QString(), QString());
    // The focus goes to the surname, the first input in tab order.
    edit("txtCognome")->setFocus();
}

void frmBrimol::imgCopia_MouseUp()
{
    // Three outcomes, each with its own box: no current code, a clipboard that refuses the text
    // (setText returns false), or success.
    const QString code = label("lblCodice")->text();
    if (code == taxCodePlaceholder) {
        inform(QStringLiteral("Impossibile copiare negli Appunti. Nessun Codice Fiscale corrente."),
            QStringLiteral("Operazione non applicabile"));
        return;
    }
    if (!services().clipboard.setText(code)) {
        inform(QStringLiteral("Impossibile copiare negli Appunti. Il Codice Fiscale corrente non è stato "
                              "copiato."),
            QStringLiteral("Operazione non riuscita"));
        return;
    }
    inform(QStringLiteral("Il Codice Fiscale corrente è stato copiato negli Appunti con successo."), QString());
}

void frmBrimol::imgImport_MouseUp()
{
    // Only a registered FindCode window is shown. Without one, the import button does nothing.
    if (windows().isRegistered(QStringLiteral("FindCode"))) {
        windows().showModal(QStringLiteral("FindCode"));
    }
}

void frmBrimol::importPerson(const QString& surname, const QString& name, const QString& placeOfBirth)
{
    // These setText calls fire the boxes' signals and so InvalidateResult. The reset below
    // withdraws the result whichever boxes changed. The sex list is left alone, and the province,
    // day and month boxes are emptied, not set back to "GG" and "MM".
    edit("txtCognome")->setText(surname);
    edit("txtNome")->setText(name);
    edit("txtComune")->setText(placeOfBirth);
    for (const char* box : { "txtProv", "txtGiorno", "txtMese" }) {
        combo(box)->setEditText(QString());
    }
    edit("txtAnno")->setText(QString());
    setCode(taxCodePlaceholder);
    label("lblRisulta")->setText(QString());
    announceImport(this, surname, name);
}

#include "moc_frmBrimol.cpp"
