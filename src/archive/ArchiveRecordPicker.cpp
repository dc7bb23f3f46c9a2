/*
 * Runs the modal picker that lists archived persons and hands one chosen record to a subclass. The
 * constructor builds the common controls from a table, then reads the name list from the archive
 * into m_list and List1; a busy archive is only recorded there and reported by showWindow, which
 * then closes the window. Typing in Text1 selects the first entry that starts with the text. A
 * double click or Enter reads the chosen entry's record again from the archive and passes it to
 * copyToTarget. Pointer moves hide the button captions and complete a pressed close door.
 */
#include "archive/ArchiveRecordPicker.h"

#include "archive/ArchiveNotice.h"
#include "archive/RecordListPage.h"
#include "platform/MessageBoxes.h"
#include "platform/ProgramTitle.h"
#include "platform/Services.h"
#include "platform/Twips.h"
#include "printing/Printer.h"
#include "printing/PrinterMessage.h"
#include "windowing/Keys.h"
#include "windowing/LabelFit.h"
#include "windowing/MouseHandlers.h"
#include "windowing/OpenedByKeys.h"
#include "windowing/PictureButton.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

// Fills only the window part of the design; the layout is left default-constructed, so every
// caller has to fill it, as singleList does.
PickerDesign PickerDesign::dialog(const QString& name, const QString& caption, QSize size)
{
    PickerDesign design;
    design.window.name = name;
    design.window.caption = caption;
    design.window.kind = WindowKind::Dialog;
    design.window.helpTopic = 1013;
    design.window.size = size;
    design.window.background = Qt::black;
    return design;
}

PickerDesign PickerDesign::singleList(const QString& name)
{
    // All rectangles are in twips. Picture3, the closed door, has the same top-left as Picture1,
    // so the pressed look lies over the open door.
    PickerDesign design = dialog(name, programTitle(QStringLiteral("Lista Record")), QSize(6810, 3690));
    design.layout = {
        .label3 = QRect(240, 240, 5925, 285),
        .text1 = QRect(240, 600, 6255, 420),
        .list1 = QRect(240, 1200, 6255, 1455),
        .lblClick = QRect(1200, 2760, 4335, 375),
        .picture2 = QRect(240, 2760, 480, 480),
        .label2 = QRect(120, 3240, 675, 195),
        .picture1 = QRect(6000, 2760, 495, 495),
        .picture3 = QRect(6000, 2760, 480, 480),
        .label1 = QRect(5970, 3240, 555, 195),
        .label3Colour = QColor(255, 255, 0),
    };
    return design;
}

ArchiveRecordPicker::ArchiveRecordPicker(Windows& windows, PickerDesign design, QWidget* parent)
    : VernuboWindow(windows, design.window, parent)
    , m_design(std::move(design))
{
    // The controls must exist first: fillList writes into List1 through list1().
    buildCommonControls();
    // The archive is read here, not when the window is shown, so a caller may write into the
    // window before showing it. A busy archive is only remembered here; it is told when the window
    // is shown.
    m_archiveInUse = !fillList(ShownList::Names);
    list1()->setFocus();
}

void ArchiveRecordPicker::showWindow()
{
    // A picker made while another program held the archive tells the notice and closes at once, so
    // it never shows an empty list.
    if (m_archiveInUse) {
        tellArchiveInUse();
        close();
        return;
    }
    showCurrentEntry(list1());
    VernuboWindow::showWindow();
}

void ArchiveRecordPicker::tellArchiveInUse()
{
    ArchiveNotice::archiveInUse().tell(messages());
}

QListWidget* ArchiveRecordPicker::list1() const
{
    return m_controls.get<QListWidget>(QStringLiteral("List1"));
}

QLineEdit* ArchiveRecordPicker::text1() const
{
    return m_controls.get<QLineEdit>(QStringLiteral("Text1"));
}

ArchiveFile ArchiveRecordPicker::archive() const
{
    // A new ArchiveFile is made from services().archive on each call; the const_cast is what lets
    // this const method reach services().
    return ArchiveFile(const_cast<ArchiveRecordPicker*>(this)->services().archive);
}

void ArchiveRecordPicker::buildCommonControls()
{
    const PickerLayout& at = m_design.layout;
    const FontSpec times { QStringLiteral("Times New Roman"), 12 };
    const FontSpec caption { QStringLiteral("MS Sans Serif"), 8.25, true, false, true };
    const ControlRow rows[] = {
        { .name = "Label3",
            .kind = ControlKind::Label,
            .twips = at.label3,
            .caption = "Digitare le prime lettere del COGNOME nel riquadro sottostante:",
            .font = times,
            .foreground = at.label3Colour },
        { .name = "Text1", .kind = ControlKind::TextBox, .twips = at.text1, .font = times },
        { .name = "List1",
            .kind = ControlKind::ListBox,
            .twips = at.list1,
            .font = times,
            .foreground = QColor(0, 0, 128),
            .background = QColor(255, 255, 224),
            // No caption stands by the list: it names itself.
            .accessibleName = "Elenco dei nominativi" },
        { .name = "lblClick",
            .kind = ControlKind::Label,
            .twips = at.lblClick,
            .caption = "Fare doppio clic sulla voce selezionata",
            .font = times,
            .foreground = QColor(255, 255, 0),
            .visible = false,
            .alignment = Qt::AlignHCenter | Qt::AlignTop },
        { .name = "Picture2",
            .kind = ControlKind::Image,
            .twips = at.picture2,
            .picture = ":/archive/stampa.svg",
            .hand = true },
        { .name = "Label2",
            .kind = ControlKind::Label,
            .twips = at.label2,
            .caption = "Stampa",
            .font = caption,
            .foreground = Qt::white,
            .visible = false,
            .hand = true,
            .alignment = Qt::AlignHCenter | Qt::AlignTop },
        { .name = "Picture1",
            .kind = ControlKind::Image,
            .twips = at.picture1,
            .picture = ":/archive/porta_aperta.svg",
            .hand = true },
        { .name = "Picture3",
            .kind = ControlKind::Image,
            .twips = at.picture3,
            .picture = ":/archive/porta_chiusa.svg",
            .visible = false,
            .hand = true },
        { .name = "Label1",
            .kind = ControlKind::Label,
            .twips = at.label1,
            .caption = "Chiudi",
            .font = caption,
            .foreground = Qt::white,
            .visible = false,
            .hand = true,
            .alignment = Qt::AlignHCenter | Qt::AlignTop },
    };
    // m_controls becomes the name-to-widget table that list1(), text1() and every m_controls[...]
    // lookup below rely on, so nothing that looks up a control may run before this line.
    m_controls = buildControls(panel(), rows);
    // The instruction keeps to its width, on one line, in a smaller size where it needs one.
    auto* instruction = m_controls.get<QLabel>(QStringLiteral("Label3"));
    instruction->setWordWrap(false);
    // The 12-point Times size is the starting point; fitLabelFont may choose a smaller size so the
    // one-line instruction fits.
    fitLabelFont(instruction, times.points);
    list1()->setSortingEnabled(false); // the entries come sorted, case ignored
    list1()->setSelectionMode(QAbstractItemView::SingleSelection);
    list1()->setUniformItemSizes(true);
    // Text1 follows List1 in the tab order; List1 is the control that gets the focus in the
    // constructor.
    setTabOrder(list1(), text1());

    QWidget* label1 = m_controls[QStringLiteral("Label1")];
    QWidget* label2 = m_controls[QStringLiteral("Label2")];
    QWidget* hint = m_controls[QStringLiteral("lblClick")];

    // One open action is shared by the double clicks on the list and the hint, and by Enter in
    // both boxes.
    const auto open = [this] { openSelectedEntry(); };
    connect(text1(), &QLineEdit::textChanged, this, [this] { searchBySurnamePrefix(); });
    // By keyboard: Enter in the list, or in the box whose type-ahead chose the entry.
    enterOpens(list1(), open);
    enterOpens(text1(), open);
    // The hint appears on the first selection. Selecting never hides it again; only
    // searchBySurnamePrefix does that, when a search leaves nothing selected.
    connect(list1(), &QListWidget::itemSelectionChanged, this, [this, hint] {
        if (!list1()->selectedItems().isEmpty()) {
            hint->show();
        }
    });
    // The design flags choose what a move over the list does; singleList leaves both flags false,
    // so there a move over the list only completes a pressed close button.
    onMouse(list1(),
        { .move =
                [this] {
                    if (m_design.listMoveIsBackgroundMove) {
                        backgroundMove();
                    } else {
                        closeIfPressed();
                    }
                },
            .doubleClick = open });
    onMouse(hint,
        { .move =
                [this] {
                    if (m_design.hintMoveCloses) {
                        closeIfPressed();
                    }
                },
            .doubleClick = open });
    // Label2, the print caption, starts hidden and appears on hover; backgroundMove hides it
    // again.
    auto* print = makePictureButton(QStringLiteral("Picture2"));
    print->setCaption(m_controls.get<QLabel>(QStringLiteral("Label2")));
    connect(print, &PictureButton::hovered, label2, &QWidget::show);
    connect(print, &QAbstractButton::clicked, this, [this] { printRecordList(); });
    // m_door is kept because closeIfPressed asks it whether the door was pressed, so it must be
    // set before any pointer move can reach closeIfPressed.
    m_door = makePictureButton(QStringLiteral("Picture1"));
    m_door->setCaption(m_controls.get<QLabel>(QStringLiteral("Label1")));
    m_door->setClosedDoor(m_controls[QStringLiteral("Picture3")]);
    connect(m_door, &PictureButton::hovered, label1, &QWidget::show);
    connect(m_door, &QAbstractButton::clicked, this, &QWidget::close);
    escapeCloses(this);
    // A move over the window itself always follows the background rule, whatever the design flags
    // say.
    onMouse(this, { .move = [this] { backgroundMove(); } });
}

PictureButton* ArchiveRecordPicker::makePictureButton(const QString& picture)
{
    return PictureButton::fromPicture(m_controls, picture);
}

void ArchiveRecordPicker::closeIfPressed(bool* closed)
{
    // The result also goes out through closed, so that backgroundMove skips backgroundMoved() on a
    // window that is closing.
    const bool pressed = m_door->doorShut();
    if (closed) {
        *closed = pressed;
    }
    if (pressed) {
        close();
    }
}

void ArchiveRecordPicker::backgroundMove()
{
    QWidget* label1 = m_controls[QStringLiteral("Label1")];
    QWidget* label2 = m_controls[QStringLiteral("Label2")];
    // The two captions are hidden together, and only when at least one of them shows.
    if (!label1->isHidden() || !label2->isHidden()) {
        label1->hide();
        label2->hide();
    }
    bool closed = false;
    closeIfPressed(&closed);
    // A subclass's own background handling runs only when the window stays open.
    if (!closed) {
        backgroundMoved();
    }
}

bool ArchiveRecordPicker::fillList(ShownList list)
{
    // A list that cannot be read stays empty or partial, without a message.
    bool busy = false;
    // List1 is cleared only after the read has succeeded, so a busy archive leaves the entries
    // already shown in place.
    m_list.fill(archive(), list, &busy);
    if (busy) {
        return false;
    }
    QListWidget* view = list1();
    // Updates are held around clear and addItems, so a long list repaints only once.
    view->setUpdatesEnabled(false);
    view->clear();
    view->addItems(m_list.entries());
    view->setUpdatesEnabled(true);
    return true;
}

void ArchiveRecordPicker::searchBySurnamePrefix()
{
    QListWidget* view = list1();
    // The index refers to m_list's entries. It matches the rows of List1 because both come from
    // the same fill and List1 does not sort. A negative value means no entry starts with the text.
    const int found = m_list.findPrefix(text1()->text());
    if (found >= 0) {
        // ClearAndSelect keeps exactly one selected row, and scrolling brings the match into view.
        view->setCurrentRow(found, QItemSelectionModel::ClearAndSelect);
        view->scrollToItem(view->item(found));
    } else {
        // No match leaves no selection and no current row, so Enter then opens nothing.
        view->clearSelection();
        view->setCurrentRow(-1);
    }
    // Only here is the hint hidden. A match keeps it, or shows it through itemSelectionChanged.
    if (selectedEntry().isEmpty()) {
        m_controls[QStringLiteral("lblClick")]->hide();
    }
}

QString ArchiveRecordPicker::selectedEntry() const
{
    const QList<QListWidgetItem*> selected = list1()->selectedItems();
    // With single selection there is at most one selected item. An entry whose text is empty reads
    // the same as no selection.
    return selected.isEmpty() ? QString() : selected.first()->text();
}

void ArchiveRecordPicker::openSelectedEntry()
{
    const QString entry = selectedEntry();
    // An empty selection returns before acceptsChoice, so a subclass is asked only about a real
    // choice.
    if (entry.isEmpty() || !acceptsChoice()) {
        return;
    }
    bool busy = false;
    // The record is found again by the entry's text in the list being shown, not by its row, so
    // the archive is read anew at the moment of choice.
    const std::optional<RecordList::Located> found = RecordList::locate(archive(), entry, shownList(), nullptr, &busy);
    if (busy) {
        tellArchiveInUse();
        return;
    }
    if (!found) {
        // The archive could not be read, or no record makes this entry any more (the file was
        // changed from outside): the list stays open.
        ArchiveNotice::error(QStringLiteral("Impossibile aprire l'archivio.")).tell(messages());
        return;
    }
    // The picker closes only when the target accepts the record; on false it stays open for
    // another choice.
    if (copyToTarget(found->record, found->number)) {
        close();
    }
}

void ArchiveRecordPicker::printRecordList()
{
    MessageBoxes& messages = this->messages();
    // Any answer but OK cancels the print.
    if (messages.show(QStringLiteral("Premere OK per dare inizio alla stampa."), MessageCode::OkCancel,
            programTitle(QStringLiteral("Stampa Lista Record")))
        != MessageAnswer::Ok) {
        return;
    }
    QStringList entries;
    // The print takes the rows of List1 as they stand, not a fresh read of the archive.
    for (int i = 0; i < list1()->count(); ++i) {
        entries.append(list1()->item(i)->text());
    }
    try {
        services().printer.setJobName(printJobName(QStringLiteral("Lista Record")));
        // The time line comes from m_clock, so a test can fix it through setClock; the date comes
        // from services().
        composeRecordList(services().printer, entries, services().today(), m_clock());
    } catch (const PrinterError& failure) {
        // The beep comes first, then a report built from the three texts and the caught error.
        messages.beep();
        tellPrinterFailure(messages, saveDialog(),
            { QStringLiteral("Si è verificato un errore durante l'operazione di stampa."),
                QStringLiteral("Accertarsi che la stampante sia configurata correttamente."),
                programTitle(QStringLiteral("Operazione non eseguibile")) },
            failure);
    }
}

#include "moc_ArchiveRecordPicker.cpp"
