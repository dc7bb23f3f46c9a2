/*
 * Builds the euro information window from a table of twips rectangles: a full-screen page with the
 * euro sign, the rate table and two panes, one of banknotes and one of coins, whose pictures lie
 * stacked on one another. The constructor builds the controls and pairs each banknote with a coin
 * by name. It also wires Chiudi and Escape to close, makes the panel the first focus stop
 * describing the rate table, and starts a 3000 ms timer. Each tick reads which pictures are
 * visible in their panes, asks pairAfterStep for the next pair index, and shows that pair alone.
 * Closing asks the window list to show frmEuro.
 */
#include "euro/frmInfoEuro.h"

#include "euro/Slideshow.h"
#include "platform/ProgramTitle.h"
#include "platform/Twips.h"
#include "windowing/FocusFrame.h"
#include "windowing/IconAboveCaption.h"
#include "windowing/Keys.h"
#include "windowing/Windows.h"

#include <QPushButton>
#include <QTimer>

namespace {

// Sizes are in twips; restoredSize repeats restoredTwips below, which the constructor applies
// through resize.
WindowSpec informationSpec()
{
    WindowSpec windowSpec;
    windowSpec.name = QStringLiteral("frmInfoEuro");
    windowSpec.caption = programTitle(QStringLiteral("Informazioni sull'Euro"));
    windowSpec.kind = WindowKind::FullScreen;
    windowSpec.helpTopic = 1018;
    windowSpec.size = QSize(9435, 6255);
    windowSpec.restoredSize = QSize(9555, 6390);
    windowSpec.background = QColor(192, 192, 192);
    windowSpec.panelName = QStringLiteral("Picture1");
    windowSpec.panelBackground = QColor(192, 192, 192);
    return windowSpec;
}

// The restored window's inner area; it opens maximised.
constexpr QSize restoredTwips(9555, 6390);

// Builds an Image row whose picture is the named file under the :/euro/ resources; without a
// parent name the row's parent stays an empty string.
ControlRow picture(const char* name, QRect twips, const char* file, const char* parent = nullptr, bool visible = true)
{
    return { .name = QString::fromLatin1(name),
        .kind = ControlKind::Image,
        .twips = twips,
        .picture = QStringLiteral(":/euro/") + QString::fromLatin1(file),
        .visible = visible,
        .parent = parent ? QString::fromLatin1(parent) : QString() };
}

// The two panes, picBanco and picMonete, come before the pictures that name them as parent.
const ControlRow informationControls[] = {
    picture("imgSimbolo", { 60, 60, 1560, 1500 }, "euro-sign.svg"),
    { .name = QStringLiteral("picBanco"),
        .kind = ControlKind::Panel,
        .twips = { 2940, 60, 6450, 1530 },
        .picture = QStringLiteral(":/euro/banknote-pane.svg") },
    { .name = QStringLiteral("picMonete"),
        .kind = ControlKind::Panel,
        .twips = { 6600, 1620, 2790, 3150 },
        .picture = QStringLiteral(":/euro/coin-pane.svg") },
    picture("imgValute", { 60, 1620, 6525, 4590 }, "rates.svg"),
    { .name = QStringLiteral("cmdChiudi"),
        .kind = ControlKind::CommandButton,
        .twips = { 7320, 5160, 1395, 1035 },
        .caption = QStringLiteral("Chiudi"),
        .font = { QStringLiteral("Times New Roman"), 12 } },

    // The slideshow: the pictures of one pane lie on one another; pair 1 is on show at opening.
    picture("img05", { 3600, 240, 1995, 1035 }, "note-5.svg", "picBanco"),
    picture("img10", { 3540, 180, 2100, 1125 }, "note-10.svg", "picBanco", false),
    picture("img20", { 3480, 180, 2220, 1200 }, "note-20.svg", "picBanco", false),
    picture("img50", { 3480, 180, 2160, 1200 }, "note-50.svg", "picBanco", false),
    picture("img100", { 3540, 180, 2145, 1185 }, "note-100.svg", "picBanco", false),
    picture("img200", { 3540, 180, 2190, 1200 }, "note-200.svg", "picBanco", false),
    picture("img500", { 3420, 180, 2340, 1200 }, "note-500.svg", "picBanco", false),
    picture("imgRetro", { 3480, 180, 2220, 1200 }, "note-20-back.svg", "picBanco", false),
    picture("imgEuro01c", { 900, 1500, 1050, 1050 }, "coin-1c.svg", "picMonete"),
    picture("imgEuro02c", { 840, 1380, 1170, 1200 }, "coin-2c.svg", "picMonete", false),
    picture("imgEuro05c", { 780, 1320, 1305, 1320 }, "coin-5c.svg", "picMonete", false),
    picture("imgEuro10c", { 780, 1320, 1260, 1260 }, "coin-10c.svg", "picMonete", false),
    picture("imgEuro20c", { 720, 1260, 1395, 1410 }, "coin-20c.svg", "picMonete", false),
    picture("imgEuro50c", { 660, 1200, 1470, 1500 }, "coin-50c.svg", "picMonete", false),
    picture("imgEuro01d", { 720, 1260, 1425, 1455 }, "coin-1e.svg", "picMonete", false),
    picture("imgEuro02d", { 600, 1200, 1545, 1575 }, "coin-2e.svg", "picMonete", false),
};

// Pair i joins the i-th banknote with the i-th coin, and an index into this array is what
// pairAfterStep returns; index 2, for example, is img20 with imgEuro05c.
const std::array<std::pair<const char*, const char*>, 8> pairNames { {
    { "img05", "imgEuro01c" },
    { "img10", "imgEuro02c" },
    { "img20", "imgEuro05c" },
    { "img50", "imgEuro10c" },
    { "img100", "imgEuro20c" },
    { "img200", "imgEuro50c" },
    { "img500", "imgEuro01d" },
    { "imgRetro", "imgEuro02d" },
} };

// The fixed rates of the table in rates.svg, as a screen reader says them: the amount of each
// currency that makes one euro, with the decimal comma.
QString rateTableText()
{
    return QStringLiteral("40,3399 BEF; 1,95583 DEM; 166,386 ESP; 6,55957 FRF; 0,787564 IEP; 1936,27 ITL; "
                          "40,3399 LUF; 2,20371 NLG; 13,7603 ATS; 200,482 PTE; 5,94573 FIM; 340,750 GRD.");
}

// A picture's own visibility, whether or not the window is on the screen.
bool shownInItsPane(const QWidget* picture)
{
    return picture->isVisibleTo(picture->parentWidget());
}

} // namespace

frmInfoEuro::frmInfoEuro(Windows& windows, QWidget* parent)
    : VernuboWindow(windows, informationSpec(), parent)
{
    // The pairs are looked up by name among the built controls, so every name in pairNames must
    // match a row of informationControls.
    m_controls = buildControls(panel(), informationControls);
    for (std::size_t i = 0; i < pairNames.size(); ++i) {
        m_pairs[i] = { m_controls[QString::fromLatin1(pairNames[i].first)],
            m_controls[QString::fromLatin1(pairNames[i].second)] };
    }

    auto* chiudi = m_controls.get<QPushButton>(QStringLiteral("cmdChiudi"));
    IconAboveCaption::apply(chiudi, QStringLiteral(":/euro/door.svg"));
    connect(chiudi, &QPushButton::clicked, this, &QWidget::close);
    escapeCloses(this);

    // A strong focus policy lets the panel take the keyboard focus, and Tab then moves from it to
    // Chiudi.
    panel()->setFocusPolicy(Qt::StrongFocus);
    setTabOrder(panel(), chiudi);
    // The window opens on its panel, which says what the rate table shows only as a picture: its
    // heading as its name and its rates, in the order they are drawn, as its description.
    panel()->setAccessibleName(QStringLiteral("Valore di 1 Euro nelle diverse valute europee."));
    panel()->setAccessibleDescription(rateTableText());
    // The panel stands for the rate table, so the focus frame shows around the table.
    showFocusOn(panel(), m_controls[QStringLiteral("imgValute")]);

    // The restored size, converted from twips to pixels.
    resize(twips::toPixels(restoredTwips.width()), twips::toPixels(restoredTwips.height()));

    // The timer is a child of the window, so it goes with the window; it starts at construction,
    // so the slideshow runs from the first moment.
    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(3000);
    connect(m_timer, &QTimer::timeout, this, &frmInfoEuro::Timer1_Timer);
    m_timer->start();
}

void frmInfoEuro::Timer1_Timer()
{
    // The current pair is not stored anywhere: the widgets' own visibility is the slideshow's
    // state, read afresh on every tick.
    std::array<SlidePair, 8> seen {};
    for (std::size_t i = 0; i < m_pairs.size(); ++i) {
        seen[i] = { shownInItsPane(m_pairs[i].first), shownInItsPane(m_pairs[i].second) };
    }
    const std::optional<int> next = pairAfterStep(seen);
    // When pairAfterStep gives no next pair, this tick leaves every picture as it is.
    if (!next) {
        return;
    }
    // Shows both pictures of the chosen pair and hides every other picture; with next equal to 3,
    // img50 and imgEuro10c alone stay visible.
    for (std::size_t i = 0; i < m_pairs.size(); ++i) {
        const bool shown = static_cast<int>(i) == *next;
        m_pairs[i].first->setVisible(shown);
        m_pairs[i].second->setVisible(shown);
    }
}

void frmInfoEuro::formUnload()
{
    // Leaving this window brings the converter back through the shared window list.
    windows().show(QStringLiteral("frmEuro"));
}

#include "moc_frmInfoEuro.cpp"
