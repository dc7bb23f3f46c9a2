/*
 * Sets up the Elenco picker with four phone icons and drives which list it shows. Each icon has a
 * hidden frame: while the name list is shown, hovering an icon shows its frame alone and moving
 * over the background hides them all; clicking an icon fills that phone list and keeps its frame
 * shown in red. A chosen record is handed to the open archive window.
 */
#include "archive/RecordListWindow.h"

#include "archive/ArchiveWindow.h"
#include "platform/ProgramTitle.h"
#include "platform/Twips.h"
#include "windowing/MouseHandlers.h"
#include "windowing/PictureButton.h"
#include "windowing/Pictures.h"
#include "windowing/Windows.h"

#include <QLabel>
#include <QLineEdit>

namespace {

// One phone icon: its control name, the name of its frame, the list it opens, its place in twips
// and its picture resource.
struct PhoneIcon {
    const char* icon;
    const char* frame;
    ShownList list;
    QRect twips;
    int frameLeft; // the frames are 735 twips square, at top 600
    const char* picture;
};

// A row's index is the icon index that the hover and click handlers capture, so this order is the
// one every loop uses.
const PhoneIcon phoneIcons[] = {
    { "picCasa", "Shape1", ShownList::TelCasa, { 600, 720, 495, 495 }, 480, ":/archive/tel_casa.svg" },
    { "picUfficio", "Shape2", ShownList::TelUff, { 2280, 720, 495, 495 }, 2160, ":/archive/tel_ufficio.svg" },
    { "picFax", "Shape3", ShownList::Fax, { 3960, 720, 495, 495 }, 3840, ":/archive/fax.svg" },
    { "picCello", "Shape4", ShownList::Cello, { 5700, 720, 375, 495 }, 5520, ":/archive/cellulare.svg" },
};

} // namespace

PickerDesign RecordListWindow::design()
{
    PickerDesign design = PickerDesign::dialog(
        QStringLiteral("Elenco"), programTitle(QStringLiteral("Trova Record")), QSize(6810, 4965));
    design.layout = {
        .label3 = QRect(360, 1560, 6015, 375),
        .text1 = QRect(360, 1920, 6015, 420),
        .list1 = QRect(360, 2520, 6015, 1455),
        .lblClick = QRect(1440, 4080, 3855, 375),
        .picture2 = QRect(360, 4080, 495, 495),
        .label2 = QRect(270, 4560, 675, 195),
        .picture1 = QRect(5880, 4080, 495, 495),
        .picture3 = QRect(5880, 4080, 495, 495),
        .label1 = QRect(5760, 4560, 735, 255),
        .label3Colour = QColor(0, 255, 255),
    };
    design.listMoveIsBackgroundMove = true;
    design.hintMoveCloses = true;
    return design;
}

RecordListWindow::RecordListWindow(Windows& windows, QWidget* parent)
    : ArchiveRecordPicker(windows, design(), parent)
{
    const FontSpec times { QStringLiteral("Times New Roman"), 12 };
    std::vector<ControlRow> rows = {
        { .name = "Label4",
            .kind = ControlKind::Label,
            .twips = QRect(360, 120, 5535, 375),
            .caption = "Selezionare un'icona per visualizzare l'elenco corrispondente:",
            .font = times,
            .foreground = QColor(255, 255, 0) },
        { .name = "Shape5",
            .kind = ControlKind::Shape,
            .twips = QRect(360, 480, 6015, 975),
            .foreground = QColor(255, 255, 0) },
    };
    for (const PhoneIcon& icon : phoneIcons) {
        rows.push_back({ .name = icon.frame,
            .kind = ControlKind::Shape,
            .twips = QRect(icon.frameLeft, 600, 735, 735),
            .foreground = QColor(0, 255, 0),
            .visible = false,
            .lineWidth = 2 });
        rows.push_back({ .name = icon.icon,
            .kind = ControlKind::Image,
            .twips = icon.twips,
            .picture = icon.picture,
            .hand = true });
    }
    addControlRows(rows);
    auto* choose = controls().get<QLabel>(QStringLiteral("Label4"));
    choose->setWordWrap(false);
    // Turning wrapping off and then resizing fits the label to its text on one line.
    choose->adjustSize();

    for (int i = 0; i < 4; ++i) {
        PictureButton* button = makePictureButton(QString::fromLatin1(phoneIcons[i].icon));
        // An icon has no caption: a screen reader says the phone its list shows (" - Tel. Casa: ").
        button->setAccessibleName(phoneLabel(phoneIcons[i].list).remove(QStringLiteral(" - ")).remove(u':').trimmed());
        connect(button, &PictureButton::hovered, this, [this, i] { showHoverFrame(i); });
        connect(button, &QAbstractButton::clicked, this, [this, i] { fillPhoneList(phoneIcons[i].list); });
    }
}

void RecordListWindow::showHoverFrame(int index)
{
    // Once a phone list is shown its red frame stays put; hovering no longer moves any frame.
    if (m_shown != ShownList::Names) {
        return;
    }
    for (int i = 0; i < 4; ++i) {
        controls()[QString::fromLatin1(phoneIcons[i].frame)]->setVisible(i == index);
    }
}

void RecordListWindow::fillPhoneList(ShownList list)
{
    // On failure the window keeps its current list and m_shown, so in the name list the hover
    // frames go on working.
    if (!fillList(list)) {
        tellArchiveInUse();
        return;
    }
    for (const PhoneIcon& icon : phoneIcons) {
        // Only the chosen list's frame stays visible, recoloured red to mark it; the other three
        // are hidden.
        auto* frame = controls().get<ShapeOutline>(QString::fromLatin1(icon.frame));
        frame->setVisible(icon.list == list);
        if (icon.list == list) {
            frame->setColour(QColor(255, 0, 0));
        }
    }
    m_shown = list;
    // Clearing the text and searching again starts the new list from an empty surname prefix.
    text1()->setText(QString());
    searchBySurnamePrefix();
    text1()->setFocus();
}

void RecordListWindow::backgroundMoved()
{
    // In a phone list the red frame marks the choice, so it is kept.
    if (m_shown == ShownList::Names) {
        for (const PhoneIcon& icon : phoneIcons) {
            controls()[QString::fromLatin1(icon.frame)]->hide();
        }
    }
}

bool RecordListWindow::copyToTarget(const RubricaRecord& record, qint64 number)
{
    // Nothing is copied when no frmArchivio window is found; false tells the picker so.
    auto* target = windows().find<ArchiveWindow>(QStringLiteral("frmArchivio"));
    if (!target) {
        return false;
    }
    target->showListedRecord(record, number);
    return true;
}

#include "moc_RecordListWindow.cpp"
