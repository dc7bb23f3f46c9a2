#include "legislation/LegislationWindow.h"

#include "legislation/RegulationTexts.h"
#include "platform/BlankTrim.h"
#include "platform/Clipboard.h"
#include "platform/MessageBoxes.h"
#include "platform/ProgramTitle.h"
#include "platform/Services.h"
#include "platform/Twips.h"
#include "windowing/Announce.h"
#include "windowing/CoveringPanel.h"
#include "windowing/MouseHandlers.h"
#include "windowing/PictureButton.h"
#include "windowing/Pictures.h"
#include "windowing/ReadOnlyText.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>

#include <algorithm>
#include <array>
#include <vector>

struct LegislationWindow::ChapterRow {
    QString label;
    QString cover;
    QString idlePicture;
    QString pressedPicture;
    RegulationChapter chapter;
    int top;
    int labelWidth;
    QString caption;
};

namespace {

const QColor white(255, 255, 255);
const QColor red(255, 0, 0);
const QColor yellow(255, 255, 0);

// The numbers in the control names do not follow the chapter order: the names are the window's own.
const std::array<LegislationWindow::ChapterRow, 4>& chapterRows();

struct TopicPictures {
    GuidanceTopic topic;
    QString word;
    QString unselected;
    QString selected;
    QString name; // the word its picture shows, for a screen reader
};

// The order in which the topic icons are set, every time they are set.
const std::array<TopicPictures, 4> topicPictures { {
    { GuidanceTopic::Chi, QStringLiteral("imgChi"), QStringLiteral("imgChiVuoto"), QStringLiteral("imgChiPieno"),
        QStringLiteral("CHI") },
    { GuidanceTopic::Dove, QStringLiteral("imgDove"), QStringLiteral("imgDoveVuoto"), QStringLiteral("imgDovePieno"),
        QStringLiteral("DOVE") },
    { GuidanceTopic::Quando, QStringLiteral("imgQuando"), QStringLiteral("imgQuandoVuoto"),
        QStringLiteral("imgQuandoPieno"), QStringLiteral("QUANDO") },
    { GuidanceTopic::Cosa, QStringLiteral("imgCosa"), QStringLiteral("imgCosaVuoto"), QStringLiteral("imgCosaPieno"),
        QStringLiteral("COSA") },
} };

const QStringList hoverOrder { QStringLiteral("lblDpr"), QStringLiteral("lblMia"), QStringLiteral("lblCir"),
    QStringLiteral("lblCapo4") };
const QStringList panelResetOrder { QStringLiteral("lblDpr"), QStringLiteral("lblCir"), QStringLiteral("lblMia"),
    QStringLiteral("lblCapo4") };
// A move over the regulation's title leaves the underline of Capo I alone.
const QStringList titleResetOrder { QStringLiteral("lblDpr"), QStringLiteral("lblCir"), QStringLiteral("lblMia") };

const QString copiedMessage = QStringLiteral("Il testo corrente è stato copiato negli Appunti con successo.");
const QString notCopiedMessage
    = QStringLiteral("Impossibile copiare negli Appunti. Il testo corrente non è stato copiato.");

// The text box lays its text out inside a rectangle that starts 20 pixels in from its left and top.
constexpr int textMargin = 20;

QString picture(const char* file)
{
    return QStringLiteral(":/legislation/") + QLatin1String(file);
}

WindowSpec guidaSpec()
{
    WindowSpec windowSpec;
    windowSpec.name = QStringLiteral("frmGuida");
    windowSpec.caption = programTitle(QStringLiteral("Normativa sull'Autocertificazione"));
    windowSpec.kind = WindowKind::FullScreen;
    windowSpec.helpTopic = 1001;
    windowSpec.size = QSize(9135, 6435);
    windowSpec.restoredSize = QSize(9420, 6750);
    windowSpec.background = Qt::black;
    windowSpec.panelName = QStringLiteral("Picture1");
    windowSpec.panelBackground = Qt::black;
    windowSpec.returnsToMain = true;
    return windowSpec;
}

ControlRow line(const char* name, int x1, int y1, int x2, int y2, QColor colour = white)
{
    ControlRow row { QString::fromLatin1(name), ControlKind::Line, QRect(x1, y1, x2 - x1, y2 - y1) };
    row.foreground = colour;
    return row;
}

ControlRow image(const char* name, QRect twips, const char* file, bool visible = true, bool hand = false)
{
    ControlRow row { QString::fromLatin1(name), ControlKind::Image, twips };
    row.picture = picture(file);
    row.visible = visible;
    row.hand = hand;
    return row;
}

std::vector<ControlRow> guidaControls()
{
    std::vector<ControlRow> rows {
        image("Image1", QRect(60, 60, 1710, 1845), "emblem.svg"),
        image("imgBreve", QRect(1500, 120, 1920, 330), "heading_breve.svg"),
        image("imgChiVuoto", QRect(2400, 540, 540, 525), "topic_ring.svg", true, true),
        image("imgChiPieno", QRect(2400, 540, 540, 525), "topic_ring_selected.svg", false, true),
        image("imgChi", QRect(3120, 600, 825, 435), "word_chi.svg", true, true),
        image("imgDoveVuoto", QRect(5940, 540, 540, 525), "topic_ring.svg", true, true),
        image("imgDovePieno", QRect(5940, 540, 540, 525), "topic_ring_selected.svg", false, true),
        image("imgDove", QRect(6660, 600, 1380, 450), "word_dove.svg", true, true),
        image("imgQuandoVuoto", QRect(2400, 1320, 540, 525), "topic_ring.svg", true, true),
        image("imgQuandoPieno", QRect(2400, 1320, 540, 525), "topic_ring_selected.svg", false, true),
        image("imgQuando", QRect(3060, 1380, 2145, 450), "word_quando.svg", true, true),
        image("imgCosaVuoto", QRect(5940, 1320, 540, 525), "topic_ring.svg", true, true),
        image("imgCosaPieno", QRect(5940, 1320, 540, 525), "topic_ring_selected.svg", false, true),
        image("imgCosa", QRect(6660, 1380, 1425, 465), "word_cosa.svg", true, true),
        image("imgTitle01", QRect(1020, 2340, 7095, 270), "heading_semplificazione.svg"),
        image("imgTitolo", QRect(1020, 2760, 7155, 450), "title_dpr.svg"),
    };
    const FontSpec chapterFont { QStringLiteral("Times New Roman"), 12 };
    for (const auto& chapter : chapterRows()) {
        // The diamond and its cover are centred on the label's line.
        const int pictureTop = chapter.top - 45;
        ControlRow idle { chapter.idlePicture, ControlKind::Image, QRect(1620, pictureTop, 360, 360) };
        idle.picture = picture("diamond.svg");
        ControlRow pressed { chapter.pressedPicture, ControlKind::Image, QRect(1620, pictureTop, 360, 360) };
        pressed.picture = picture("diamond_lit.svg");
        pressed.visible = false;
        ControlRow cover { chapter.cover, ControlKind::Cover, QRect(1620, pictureTop, 375, 375) };
        cover.hand = true;
        ControlRow label { chapter.label, ControlKind::Label, QRect(2100, chapter.top, chapter.labelWidth, 285),
            chapter.caption, {}, chapterFont, white };
        label.hand = true;
        rows.insert(rows.end(), { idle, pressed, cover, label });
    }

    ControlRow text { QStringLiteral("txtExpla"), ControlKind::MultiLineTextBox, QRect(300, 2220, 8655, 3435) };
    text.font = FontSpec { QStringLiteral("Arial"), 12 };
    text.foreground = white;
    text.background = Qt::black;
    text.visible = false;
    text.accessibleName = QStringLiteral("Testo della normativa"); // no caption stands by it
    rows.push_back(text);

    ControlRow print = image("imgPrint", QRect(180, 5820, 480, 480), "clipboard.svg", false, true);
    print.toolTip = QStringLiteral(" Copia negli Appunti ");
    rows.push_back(print);

    ControlRow chiudi { QStringLiteral("lblChiudi"), ControlKind::Label, QRect(7740, 5880, 735, 285),
        QStringLiteral(" Chiudi "), {}, FontSpec { QStringLiteral("Times New Roman"), 12 }, red };
    chiudi.hand = true;
    rows.push_back(chiudi);
    rows.push_back(image("imgOpen", QRect(8520, 5760, 480, 480), "door_open.svg", true, true));
    rows.push_back(image("imgClosed", QRect(8520, 5760, 480, 480), "door_closed.svg", false));

    rows.insert(rows.end(),
        {
            line("Line1", 1980, 480, 1980, 1920),
            line("Line2", 1980, 1920, 9060, 1920),
            line("Line3", 9060, 420, 9060, 1920),
            line("Line4", 3540, 420, 9060, 420),
            line("Line5", 5520, 420, 5520, 1920),
            line("Line6", 1980, 1200, 9060, 1200),
            line("Line7", 180, 2100, 9060, 2100),
            line("Line8", 180, 2100, 180, 5700),
            line("Line9", 180, 5700, 9060, 5700, QColor(224, 224, 224)),
            line("Line10", 9060, 2100, 9060, 5700),
        });
    return rows;
}

const std::array<LegislationWindow::ChapterRow, 4>& chapterRows()
{
    static const std::array<LegislationWindow::ChapterRow, 4> rows { {
        { QStringLiteral("lblCapo4"), QStringLiteral("cvr04"), QStringLiteral("imgRec04a"), QStringLiteral("imgRec04b"),
            RegulationChapter::CapoI, 3480, 5265,
            QStringLiteral("Capo I - Disposizioni in materia di dichiarazioni sostitutive.") },
        { QStringLiteral("lblDpr"), QStringLiteral("cvr01"), QStringLiteral("imgRec01a"), QStringLiteral("imgRec01b"),
            RegulationChapter::CapoII, 4020, 4560,
            QStringLiteral("Capo II - Acquisizione ed esibizione di documenti.") },
        { QStringLiteral("lblMia"), QStringLiteral("cvr02"), QStringLiteral("imgRec02a"), QStringLiteral("imgRec02b"),
            RegulationChapter::CapoIII, 4560, 6060,
            QStringLiteral("Capo III - Attestazioni di soggetti privati e certificati non sostituibili.") },
        { QStringLiteral("lblCir"), QStringLiteral("cvr03"), QStringLiteral("imgRec03a"), QStringLiteral("imgRec03b"),
            RegulationChapter::CapoIV, 5100, 2625, QStringLiteral("Capo IV - Disposizioni finali.") },
    } };
    return rows;
}

void setTextColour(QLabel* label, const QColor& colour)
{
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, colour);
    label->setPalette(colours);
}

void setUnderline(QLabel* label, bool underline)
{
    QFont font = label->font();
    font.setUnderline(underline);
    label->setFont(font);
}

} // namespace

LegislationWindow::LegislationWindow(Windows& windows)
    : VernuboWindow(windows, guidaSpec())
{
    const std::vector<ControlRow> rows = guidaControls();
    m_controls = buildControls(panel(), rows);
    // Restored, the window's inner area is a little larger than the panel.
    resize(twips::toPixels(9420), twips::toPixels(6750));

    m_text = m_controls.get<QPlainTextEdit>(QStringLiteral("txtExpla"));
    // Only the program writes the box, so what is copied is always what is shown; the keys move a
    // caret through it, which a screen reader reads from.
    readByKeys(m_text);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text->document()->setDocumentMargin(textMargin);
    // White on black is the text's colouring, not the scroll bar's: the bar keeps the system's
    // colours. Every role is set explicitly, or the bar would inherit the box's black again.
    QPalette barColours = QApplication::palette(m_text->verticalScrollBar());
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto colourGroup = static_cast<QPalette::ColorGroup>(group);
            const auto colourRole = static_cast<QPalette::ColorRole>(role);
            barColours.setBrush(colourGroup, colourRole, barColours.brush(colourGroup, colourRole));
        }
    }
    m_text->verticalScrollBar()->setPalette(barColours);

    // The close label shows its yellow ground only while it is hovered.
    auto* chiudi = label(QStringLiteral("lblChiudi"));
    QPalette chiudiColours = chiudi->palette();
    chiudiColours.setColor(QPalette::Window, yellow);
    chiudi->setPalette(chiudiColours);
    chiudi->setAutoFillBackground(false);
    // The captions stand on one line. Their font sets them a little wider than the labels were
    // drawn for, so a label grows to its caption rather than cut it.
    QList<QLabel*> captions { chiudi };
    for (const auto& chapter : chapterRows()) {
        captions.append(label(chapter.label));
    }
    for (QLabel* caption : captions) {
        caption->setWordWrap(false);
        caption->resize(std::max(caption->width(), caption->sizeHint().width()), caption->height());
    }

    wireMouse();
    // The text lies over the chapter list while it shows: the rows are out of the keyboard's reach
    // then, and a row pressed by the keyboard hands the focus to the text it showed.
    CoveringPanel::watch(m_text);
}

QLabel* LegislationWindow::label(const QString& name) const
{
    return m_controls.get<QLabel>(name);
}

void LegislationWindow::wireMouse()
{
    onMouse(this, { .move = [this] { resetHover(panelResetOrder); }, .click = [this] { clearDisplay(); } });
    onMouse(panel(), { .move = [this] { resetHover(panelResetOrder); }, .click = [this] { clearDisplay(); } });
    onMouse(control(QStringLiteral("Image1")), { .click = [this] { clearDisplay(); } });
    onMouse(control(QStringLiteral("imgTitolo")), { .move = [this] { resetHover(titleResetOrder); } });
    onMouse(m_text, { .move = [this] { resetHover({}); } });

    // A chapter's cover and its title answer as one button, named by the title: a press lights the
    // row, and the release, wherever it happens, puts the row out and shows the chapter. A screen
    // reader's press shows the chapter too.
    for (const ChapterRow& row : chapterRows()) {
        const ChapterRow* chapter = &row;
        auto* button = PictureButton::fromPicture(m_controls, row.cover, PictureButton::ActsOn::Release);
        button->setCaption(label(row.label));
        button->setPressLook([this, chapter](bool down) { lightChapter(*chapter, down); });
        connect(button, &PictureButton::hovered, this, [this, chapter] { hoverChapter(*chapter); });
        connect(button, &QAbstractButton::clicked, this, [this, chapter] { showChapterText(chapter->chapter); });
    }

    // A topic's word and its empty ring answer a click alike, with no press of their own; the word
    // names the button.
    QList<QWidget*> readingOrder;
    for (const TopicPictures& topic : topicPictures) {
        const GuidanceTopic shown = topic.topic;
        QWidget* ring = control(topic.unselected);
        auto* word = PictureButton::fromPicture(m_controls, topic.word);
        word->setPartner(ring, topic.name);
        word->setPressLook([](bool) {});
        connect(word, &QAbstractButton::clicked, this, [this, shown] { showTopicText(shown); });
        readingOrder.append(word);
    }
    // The text comes as it is read, under the topics and before the commands under it.
    setCommandOrder(readingOrder << m_text);

    m_door = PictureButton::fromPicture(m_controls, QStringLiteral("imgOpen"));
    m_door->setCaption(label(QStringLiteral("lblChiudi")));
    m_door->setClosedDoor(control(QStringLiteral("imgClosed")));
    connect(m_door, &PictureButton::hovered, this, [this] {
        setChiudiHighlighted(true);
        closeIfDoorShut();
    });
    connect(m_door, &QAbstractButton::clicked, this, &QWidget::close);

    // The copy picture wears a border while it is held, and copies at the release wherever it is.
    auto* picture = qobject_cast<PictureBox*>(control(QStringLiteral("imgPrint")));
    auto* print = PictureButton::actingOnRelease(m_controls, QStringLiteral("imgPrint"), [this] { copyText(); });
    print->setPressLook([picture](bool down) { picture->setBorder(down); });
}

void LegislationWindow::showText(const QString& text)
{
    m_shownText = text;
    m_text->setPlainText(fromCrLf(text));
}

void LegislationWindow::setTopicPictures(const GuidanceTopic* selected)
{
    for (const TopicPictures& topic : topicPictures) {
        const bool isSelected = selected && *selected == topic.topic;
        control(topic.selected)->setVisible(isSelected);
        control(topic.unselected)->setVisible(!isSelected);
    }
}

void LegislationWindow::showChapterText(RegulationChapter chapter)
{
    m_text->hide();
    setTopicPictures(nullptr);
    control(QStringLiteral("imgPrint"))->show();
    showText(RegulationTexts::chapterText(chapter));
    m_text->show();
    announce(this, RegulationTexts::chapterParagraphs(chapter).value(0));
}

void LegislationWindow::showTopicText(GuidanceTopic topic)
{
    m_text->hide();
    setTopicPictures(&topic);
    control(QStringLiteral("imgPrint"))->show();
    showText(RegulationTexts::topicText(topic));
    m_text->show();
    announce(this, RegulationTexts::topicBlocks(topic).value(0));
}

void LegislationWindow::clearDisplay()
{
    m_text->hide();
    showText(QString());
    setTopicPictures(nullptr);
    control(QStringLiteral("imgPrint"))->hide();
}

void LegislationWindow::lightChapter(const ChapterRow& row, bool pressed)
{
    setTextColour(label(row.label), pressed ? red : white);
    control(row.pressedPicture)->setVisible(pressed);
}

void LegislationWindow::hoverChapter(const ChapterRow& row)
{
    if (label(row.label)->font().underline()) {
        return;
    }
    for (const QString& name : hoverOrder) {
        setUnderline(label(name), name == row.label);
    }
}

void LegislationWindow::resetHover(const QStringList& underlinedLabels)
{
    setChiudiHighlighted(false);
    if (m_door->doorShut()) {
        close();
        return;
    }
    for (const QString& name : underlinedLabels) {
        QLabel* chapter = label(name);
        if (chapter->font().underline()) {
            setUnderline(chapter, false);
        }
    }
}

void LegislationWindow::setChiudiHighlighted(bool highlighted)
{
    QLabel* chiudi = label(QStringLiteral("lblChiudi"));
    if (chiudi->autoFillBackground() != highlighted) {
        chiudi->setAutoFillBackground(highlighted);
        chiudi->update();
    }
}

void LegislationWindow::closeIfDoorShut()
{
    if (m_door->doorShut()) {
        close();
    }
}

void LegislationWindow::copyText()
{
    // The clipboard gets the text as it was assigned, CR LF pairs and all; a copy that did not
    // arrive is said to have failed.
    if (services().clipboard.setText(m_shownText)) {
        messages().show(copiedMessage, MessageCode::OkInformation, programTitle());
    } else {
        messages().show(notCopiedMessage, MessageCode::OkExclamation, programTitle());
    }
}

#include "moc_LegislationWindow.cpp"
