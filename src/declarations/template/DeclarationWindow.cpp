/*
 * Builds and runs a declaration window from its DeclarationDescription. The constructor lays out,
 * in order, the white sheet with the description's controls, the option groups, the command bar
 * and the tab order. It then wires the backgrounds, writes the date and focuses the surname. Every
 * control goes into m_controls and is found there by name from then on. Printing reads every input
 * and caption through fieldValues and hands them to the page printer. Moving the pointer over a
 * background closes the window while the door is shut, and otherwise resets the bar's captions.
 */
#include "declarations/template/DeclarationWindow.h"

#include "declarations/index/DeclarationIndex.h"
#include "declarations/index/ImportedInput.h"
#include "declarations/template/DeclarationPages.h"
#include "declarations/template/ImportedTexts.h"
#include "platform/BlankTrim.h"
#include "platform/MessageBoxes.h"
#include "platform/ProgramTitle.h"
#include "platform/Services.h"
#include "platform/Twips.h"
#include "platform/Windows1252.h"
#include "printing/Printer.h"
#include "printing/PrinterMessage.h"
#include "windowing/Announce.h"
#include "windowing/InputGuard.h"
#include "windowing/InputText.h"
#include "windowing/Keys.h"
#include "windowing/LabelFit.h"
#include "windowing/MouseHandlers.h"
#include "windowing/PasteGuard.h"
#include "windowing/PictureButton.h"
#include "windowing/Windows.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <exception>

namespace {

// Red and black go to m_captions as its two colours; Grey colours the panel Picture2.
const QColor Highlighted(0xFF, 0x00, 0x00);
const QColor Plain(0x00, 0x00, 0x00);
const QColor Grey(0xC0, 0xC0, 0xC0);
const QString Separator = QStringLiteral("\r\n\r\n");

// Every declaration opens full-screen on the grey panel Picture2 with returnsToMain set. Only the
// name, caption, help topic and the two sizes come from the description.
WindowSpec specOf(const DeclarationDescription& description)
{
    WindowSpec windowSpec;
    windowSpec.name = description.name;
    windowSpec.caption = description.caption;
    windowSpec.kind = WindowKind::FullScreen;
    windowSpec.helpTopic = description.helpTopic;
    windowSpec.size = description.panelSize;
    windowSpec.restoredSize = description.clientSize;
    windowSpec.background = QColor(0xF0, 0xF0, 0xF0);
    windowSpec.panelName = QStringLiteral("Picture2");
    windowSpec.panelBackground = Grey;
    windowSpec.returnsToMain = true;
    return windowSpec;
}

} // namespace

// The base class is built from specOf(description) before m_description takes the description by
// move, so the spec reads it whole.
DeclarationWindow::DeclarationWindow(Windows& windows, DeclarationDescription description, QWidget* parent)
    : VernuboWindow(windows, specOf(description), parent)
    , m_description(std::move(description))
    , m_captions(Highlighted, Plain)
{
    // Controls with no font of their own inherit this 12-point bold Times New Roman through Qt's
    // font propagation.
    setFont(QFont(QStringLiteral("Times New Roman"), 12, QFont::Bold));
    // The order matters. buildSheet starts a new control table, so it must come first.
    // applyTabOrder needs every input and option already built.
    buildSheet();
    buildOptions();
    buildCommandBar();
    applyTabOrder();
    // Every declaration's title bar says the same words; a screen reader, which says the window's
    // name as it opens, hears which declaration it is as well.
    setAccessibleName(windowTitle() + QStringLiteral(" - ") + documentName());

    // The window's background, the sheet and the panel reset the bar when the pointer crosses them.
    addBackground(this);
    addBackground(panel());
    // Picture1 exists only once buildSheet has run. A name from the description is checked before
    // use, since it may match no control.
    addBackground(m_controls[QStringLiteral("Picture1")]);
    for (const QString& name : m_description.backgrounds) {
        if (QWidget* control = m_controls[name]) {
            addBackground(control);
        }
    }

    // Form_Load: the date of signing is today's.
    if (auto* today = m_controls.get<QLineEdit>(QStringLiteral("txtOggi"))) {
        // Written once, at construction, as day/month/year with leading zeros; the filled page
        // prints it through {txtOggi}.
        today->setText(services().today().toString(QStringLiteral("dd/MM/yyyy")));
    }
    focusSurname();
}

void DeclarationWindow::buildSheet()
{
    // buildControls returns a new table holding only the sheet, so this runs before any other
    // control is added.
    ControlRow sheetRow { QStringLiteral("Picture1"), ControlKind::Panel, QRect(0, 0, 8055, 6255) };
    sheetRow.background = Qt::white;
    m_controls = buildControls(panel(), std::span<const ControlRow>(&sheetRow, 1));
    addControlRows(m_description.sheet);
    if (auto* title = m_controls.get<QLabel>(QStringLiteral("lblTitolo"))) {
        fitLabelFont(title, title->font().pointSizeF());
    }
}

void DeclarationWindow::addControlRows(std::span<const ControlRow> rows, const QString& parent)
{
    // The rows are copied so a row without a parent can take the one given here without changing
    // the description; a row that names its own parent keeps it.
    QList<ControlRow> placed(rows.begin(), rows.end());
    for (ControlRow& row : placed) {
        if (row.parent.isEmpty()) {
            row.parent = parent;
        }
    }
    addControls(m_controls, panel(), placed);
    // The rules run after addControls, because applyInputRules finds each widget by name in
    // m_controls.
    applyInputRules(placed);
}

void DeclarationWindow::buildOptions()
{
    for (const OptionGroup& group : m_description.optionGroups) {
        // The frame and its options are placed before they are looked up by name below.
        addControlRows(group.rows);
        auto* buttons = new QButtonGroup(this);
        // Choosing one option unchecks the other in its group. Each group has its own
        // QButtonGroup, so the groups don't affect one another.
        buttons->setExclusive(true);
        // Each name carries its masculine flag, so the handler knows which option was chosen
        // without reading the buttons.
        for (const auto& [name, masculine] : { std::pair { group.masculine, true }, { group.feminine, false } }) {
            auto* option = m_controls.get<QRadioButton>(name);
            buttons->addButton(option);
            if (group.enterMovesOn) {
                enterMovesOn(option);
            }
            // The group is captured by value, so the handler keeps its own copy of the captions
            // and words. clicked fires on a user's choice, not on setChecked.
            connect(option, &QRadioButton::clicked, this,
                [this, group, masculine = masculine] { optionChosen(group, masculine); });
        }
    }
}

void DeclarationWindow::optionChosen(const OptionGroup& group, bool masculine)
{
    // A caption changes only when its control is found as a label.
    for (const GenderedCaption& caption : group.captions) {
        if (auto* label = m_controls.get<QLabel>(caption.control)) {
            label->setText(masculine ? caption.masculine : caption.feminine);
        }
    }
    // focuses takes precedence over focusesSurname: a named input gets the focus even when
    // focusesSurname is true, and a name with no control leaves the focus where it is.
    if (!group.focuses.isEmpty()) {
        if (QWidget* input = m_controls[group.focuses]) {
            input->setFocus();
        }
    } else if (group.focusesSurname) {
        focusSurname();
    }
}

void DeclarationWindow::buildCommandBar()
{
    const FontSpec captionFont { QStringLiteral("MS Sans Serif"), 8.25, true, false, true };
    const auto icon = [](const QString& name, const QString& picture, QPoint at, int size = 480) {
        ControlRow row { name, ControlKind::Image, QRect(at, QSize(size, size)) };
        row.picture = QStringLiteral(":/declarations/") + picture;
        row.hand = true;
        return row;
    };
    const auto caption = [&](const QString& name, const QString& text, QRect at, QColor colour = {}) {
        ControlRow row { name, ControlKind::Label, at, text };
        row.font = captionFont;
        row.foreground = colour;
        row.alignment = Qt::AlignHCenter | Qt::AlignTop;
        row.hand = true;
        return row;
    };
    const QPoint door = m_description.closePosition;
    // The closed door stands where the open door does, but starts hidden and without hand;
    // setClosedDoor below pairs the two.
    ControlRow closedDoor
        = icon(QStringLiteral("picClose02"), QStringLiteral("close02.svg"), door, m_description.closedDoorSize);
    closedDoor.visible = false;
    closedDoor.hand = false;
    const QList<ControlRow> bar {
        icon(QStringLiteral("picDati"), QStringLiteral("dati.svg"), { 8400, 120 }),
        caption(QStringLiteral("lblDati"), QStringLiteral("Importa Dati"), { 8115, 600, 1065, 195 }, Plain),
        icon(QStringLiteral("picStampa"), QStringLiteral("stampa.svg"), { 8400, 1680 }),
        caption(QStringLiteral("lblStampa"), QStringLiteral("Stampa"), { 8310, 2160, 675, 195 }),
        icon(QStringLiteral("picVuota"), QStringLiteral("vuota.svg"), { 8400, 3000 }),
        caption(QStringLiteral("lblVuota"), QStringLiteral("Vuota"), { 8385, 3480, 525, 195 }),
        icon(QStringLiteral("picGuida"), QStringLiteral("guida.svg"), { 8400, 4320 }),
        caption(QStringLiteral("lblGuida"), QStringLiteral("Guida"), { 8385, 4800, 525, 195 }),
        icon(QStringLiteral("picClose01"), QStringLiteral("close01.svg"), door),
        closedDoor,
        caption(QStringLiteral("lblClose"), QStringLiteral("Chiudi"),
            QRect(m_description.closeCaptionPosition, QSize(555, 195))),
    };
    addControls(m_controls, panel(), bar);

    // picStampa runs lblStampa_Click; each other picture runs the handler named after it.
    const std::pair<const char*, std::function<void()>> commands[] = {
        { "picDati", [this] { picDati_Click(); } },
        { "picStampa", [this] { lblStampa_Click(); } },
        { "picVuota", [this] { picVuota_Click(); } },
        { "picGuida", [this] { picGuida_Click(); } },
    };
    QList<QWidget*> commandBar;
    for (const auto& [picture, command] : commands) {
        const QString name = QString::fromLatin1(picture);
        PictureButton* button = PictureButton::fromPicture(m_controls, name);
        // The caption is found by swapping "pic" for "lbl": picStampa gives lblStampa.
        button->setCaption(m_controls.get<QLabel>(QStringLiteral("lbl") + name.mid(3)));
        // Each bar button joins m_captions, which resetCaptions resets all at once.
        m_captions.add(button);
        connect(button, &QAbstractButton::clicked, this, command);
        commandBar.append(button);
    }
    // The door is kept in m_door so closeIfArmed can ask whether it is shut.
    m_door = PictureButton::fromPicture(m_controls, QStringLiteral("picClose01"));
    m_door->setCaption(m_controls.get<QLabel>(QStringLiteral("lblClose")));
    m_door->setClosedDoor(m_controls[QStringLiteral("picClose02")], true);
    m_captions.add(m_door);
    // A click on the door closes the window directly; closeIfArmed also closes it when a
    // background is crossed while the door is shut.
    connect(m_door, &QAbstractButton::clicked, this, &QWidget::close);
    // The keyboard takes the bar whole, down to "Chiudi"; a page's own arrows come after it.
    setCommandOrder(commandBar << m_door);
}

void DeclarationWindow::resetCaptions()
{
    m_captions.reset();
}

bool DeclarationWindow::closeIfArmed()
{
    // Backgrounds are wired in the constructor after buildCommandBar, so m_door is set by the time
    // a move reaches here.
    if (m_door->doorShut()) {
        close();
        return true;
    }
    return false;
}

void DeclarationWindow::addBackground(QWidget* control)
{
    MouseHandlers background;
    background.move = [this, control] { backgroundMoved(control); };
    onMouse(control, background);
}

void DeclarationWindow::backgroundMoved(QWidget*)
{
    // A shut door takes precedence: the window closes and the captions are left as they are.
    if (!closeIfArmed()) {
        resetCaptions();
    }
}

void DeclarationWindow::applyInputRules(const QList<ControlRow>& rows)
{
    for (const ControlRow& row : rows) {
        QWidget* widget = m_controls[row.name];
        // Line edits and combo boxes always move on with Enter. A multi-line box moves on only
        // when it is named in multiLineEnterMovesOn; otherwise Enter breaks its line.
        const bool singleLine = qobject_cast<QLineEdit*>(widget) || qobject_cast<QComboBox*>(widget);
        if (singleLine || m_description.multiLineEnterMovesOn.contains(row.name)) {
            enterMovesOn(widget);
        }
        if (m_description.capitals.contains(row.name)) {
            capitalsOnly(widget);
        }
        // The program's texts are Windows-1252, as the archive's are: a character it cannot hold is
        // refused as it is typed or pasted, rather than printed as something else.
        guardInput(
            widget, [](const QString& text) { return windows1252::canHold(text); }, [this] { messages().beep(); });
        // Inputs that are not listed keep their box's own limit.
        if (m_description.maxLengths.contains(row.name)) {
            setLengthLimit(widget, m_description.maxLengths.value(row.name));
        }
        if (auto* line = qobject_cast<QLineEdit*>(widget)) {
            line->setFrame(false);
        } else if (auto* text = qobject_cast<QPlainTextEdit*>(widget)) {
            // A box with only a vertical bar wraps its lines at its edge (a word too long for a
            // line included, as every multi-line box does) and never scrolls sideways.
            text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        }
    }
}

void DeclarationWindow::applyTabOrder()
{
    // The named inputs come first, in the description's order, skipping names that have no
    // control. Each group's two options follow, unless the tab order already places them.
    QList<QWidget*> order;
    for (const QString& name : m_description.tabOrder) {
        if (QWidget* input = m_controls[name]) {
            order.append(input);
        }
    }
    for (const OptionGroup& group : m_description.optionGroups) {
        for (const QString& option : { group.masculine, group.feminine }) {
            if (!m_description.tabOrder.contains(option)) {
                order.append(m_controls[option]);
            }
        }
    }
    // Each step chains one widget to the next: for the order a, b, c it sets a to b and b to c, so
    // the keyboard walks the list in turn.
    for (qsizetype i = 1; i < order.size(); ++i) {
        setTabOrder(order.at(i - 1), order.at(i));
    }
}

void DeclarationWindow::focusSurname()
{
    if (QWidget* surname = m_controls[ImportedInput::txtCognome]) {
        surname->setFocus();
    }
}

QString DeclarationWindow::controlText(const QString& name) const
{
    // Labels give their caption; any other control goes through inputText, which both fieldValues
    // and anyBlank rely on.
    QWidget* control = m_controls[name];
    if (auto* label = qobject_cast<QLabel*>(control)) {
        return label->text();
    }
    return inputText(control);
}

FieldValues DeclarationWindow::fieldValues() const
{
    // Every input and every caption, as it stands: the option handlers change captions that the
    // filled page prints (lblIo, lblNasc), and some pages print a caption of the sheet (Label14).
    // A check box decides whether lines print.
    FieldValues values;
    for (auto it = m_controls.all().cbegin(); it != m_controls.all().cend(); ++it) {
        QWidget* widget = it.value();
        if (isTextInput(widget) || qobject_cast<QLabel*>(widget)) {
            values.insert(it.key(), controlText(it.key()));
        } else if (auto* box = qobject_cast<QCheckBox*>(widget)) {
            // Check boxes give "1" or an empty string, which printLines' onlyWhen test turns into
            // printing or skipping a line.
            values.insert(it.key(), box->isChecked() ? QStringLiteral("1") : QString());
        }
    }
    // The words that follow a choice without a caption of their own, as the options stand now.
    for (const OptionGroup& group : m_description.optionGroups) {
        const auto* masculine = m_controls.get<QRadioButton>(group.masculine);
        const auto* feminine = m_controls.get<QRadioButton>(group.feminine);
        for (const GenderedWords& words : group.words) {
            // A word takes the form of the checked option, testing masculine first. With neither
            // option checked, as when the window opens, it keeps the neutral form.
            values.insert(words.name,
                masculine && masculine->isChecked()     ? words.masculine
                    : feminine && feminine->isChecked() ? words.feminine
                                                        : words.neutral);
        }
    }
    return values;
}

void DeclarationWindow::picDati_Click()
{
    // Any failure on the way to the picker ends the command silently; the inputs stay as they were.
    try {
        // With no picker set, the command does nothing.
        if (m_recordPicker) {
            m_recordPicker(*this);
        }
    } catch (const std::exception&) {
    }
}

PictureButton* DeclarationWindow::makePictureButton(const QString& picture, PictureButton::ActsOn actsOn)
{
    return PictureButton::fromPicture(m_controls, picture, actsOn);
}

bool DeclarationWindow::importPerson(const ImportedTexts& texts)
{
    // writeImportedTexts is given a lookup by name into m_controls. When it returns false, nothing
    // is announced and false is passed back.
    if (!writeImportedTexts(texts, [this](const QString& name) { return m_controls[name]; })) {
        return false;
    }
    // Surname and name are read back from the inputs after writing, so the announcement says what
    // the inputs now hold.
    announceImport(this, controlText(ImportedInput::txtCognome), controlText(ImportedInput::txtNome));
    return true;
}

bool DeclarationWindow::anyBlank(const QStringList& inputs) const
{
    // True as soon as one input is blank by isBlank. An empty list gives false, so an empty group
    // never stops the printing.
    return std::any_of(
        inputs.begin(), inputs.end(), [this](const QString& name) { return isBlank(controlText(name)); });
}

void DeclarationWindow::lblStampa_Click()
{
    MessageBoxes& messages = this->messages();
    Printer& printer = services().printer;
    const PrintMessages& texts = m_description.messages;
    // Every path runs inside one try, so a failure anywhere on the way to the printer ends in the
    // printer-failure report.
    try {
        // A window that prints another page does only that, and skips the required-data checks and
        // the confirmation.
        if (printsOtherPage()) {
            printer.setJobName(
                printJobName(documentName() + QStringLiteral(" - spazio riservato all'Ufficio ricevente")));
            printOtherPage();
            return;
        }
        // The groups are tested in order, and only the first group with a blank input raises the
        // message. OK then prints the blank model instead of the filled one.
        for (const QStringList& group : m_description.requiredGroups) {
            if (!anyBlank(group)) {
                continue;
            }
            messages.beep();
            const MessageAnswer answer = messages.show(texts.incompleteFirst + Separator
                    + QStringLiteral("Premere Annulla se si desidera completare l'inserimento dei dati.") + Separator
                    + QStringLiteral("Premere OK per stampare un modello in bianco da compilare manualmente."),
                MessageCode::OkCancelInformation, programTitle(QStringLiteral("Dati insufficienti")));
            // Any answer other than OK cancels, and nothing is printed.
            if (answer != MessageAnswer::Ok) {
                if (texts.cancelFocusesSurname) {
                    focusSurname();
                }
                return;
            }
            printer.setJobName(printJobName(documentName() + QStringLiteral(" - modello in bianco")));
            PrintBlankModel();
            return;
        }
        // When every group is filled, a last confirmation follows; Cancel here prints nothing and
        // leaves the focus alone.
        const MessageAnswer answer = messages.show(QStringLiteral("Premere OK per dare inizio alla stampa."),
            MessageCode::OkCancel, programTitle(texts.confirmationSubject));
        if (answer == MessageAnswer::Ok) {
            // The job is named from the document name together with the surname and name as typed.
            printer.setJobName(printJobName(
                documentName(), controlText(ImportedInput::txtCognome), controlText(ImportedInput::txtNome)));
            PrintFilledDeclaration();
        }
    } catch (const std::exception& failure) {
        // The job was never ended, so nothing of it reaches the printer; every input keeps its text.
        messages.beep();
        // The two lines come from the description's messages, so each window words its failure in
        // its own way.
        tellPrinterFailure(messages, saveDialog(),
            { texts.printerErrorFirst, texts.printerErrorSecond,
                programTitle(QStringLiteral("Errore nella periferica di stampa")) },
            failure);
    }
}

QString DeclarationWindow::documentName() const
{
    // The declaration as the catalogue names it, where the user chose it.
    const DeclarationEntry* entry = findDeclaration(m_description.name);
    // Without a catalogue entry, the window's own name is used. A text " - Abc " becomes "Abc":
    // the leading " - " is removed first, then the spaces around it.
    QString name = entry ? entry->catalogueText : m_description.name;
    if (name.startsWith(QStringLiteral(" - "))) {
        name.remove(0, 3);
    }
    return name.trimmed();
}

// fieldValues is read at the moment of printing, so the page prints what the window shows then.
void DeclarationWindow::PrintFilledDeclaration()
{
    ::PrintFilledDeclaration(services().printer, m_description.page, fieldValues());
}

void DeclarationWindow::PrintBlankModel()
{
    ::PrintBlankModel(services().printer, m_description.page);
}

void DeclarationWindow::picVuota_Click()
{
    // Only the inputs in resetList are emptied; captions and option choices keep their state.
    for (const QString& name : m_description.resetList) {
        clearInput(m_controls[name]);
    }
    focusSurname();
    // cleared runs last, once every listed input is empty and the surname has the focus.
    cleared();
}

void DeclarationWindow::picGuida_Click()
{
    sendF1();
}

#include "moc_DeclarationWindow.cpp"
