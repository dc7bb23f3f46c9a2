/*
 * Builds the description shared by the declarations in lieu of the act of notoriety: caption, help
 * topic, sizes, the sex options, txtCodFisc and the print messages. Its sheet rows come in drawing
 * order: the front top, identity block, sanctions, heading, the form's body and signing, and the
 * office side last. The page is notorietyPage() with the form's own facts. Small row makers fill
 * in font, colours and parent, and every row of the office side names picRetro as its parent.
 */
#include "declarations/notoriety/NotorietyForm.h"

#include "declarations/index/ImportedInput.h"

#include "declarations/notoriety/NotorietyPage.h"
#include "platform/ProgramTitle.h"

namespace {

// Picture files are joined to this resource prefix, so "fuoco.svg" becomes
// ":/notoriety/fuoco.svg".
const QString Pictures = QStringLiteral(":/notoriety/");

ControlRow picture(const QString& name, const QString& file, const QRect& twips, const QString& parent = {})
{
    ControlRow row { name, ControlKind::Image, twips };
    row.picture = Pictures + file;
    row.parent = parent;
    return row;
}

// A caption the window shows like a tooltip of its own: red on yellow in a single border, hidden
// until the pointer comes over its picture.
ControlRow hint(const QString& name, const QString& text, const QRect& twips, const QString& parent = {})
{
    ControlRow row { name, ControlKind::Label, twips, text };
    row.font = NotorietyLabelFont;
    row.foreground = sheet::Red;
    row.background = sheet::Yellow;
    row.border = true;
    row.alignment = Qt::AlignCenter;
    row.visible = false;
    row.parent = parent;
    return row;
}

// Alignment defaults to left and top, and the parent is always picRetro.
ControlRow officeLabel(const QString& name, const QString& text, const QRect& twips, const QColor& colour,
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop)
{
    ControlRow row { name, ControlKind::Label, twips, text };
    row.font = NotorietyLabelFont;
    row.foreground = colour;
    row.alignment = alignment;
    row.parent = QStringLiteral("picRetro");
    return row;
}

ControlRow officeLine(const QString& name, const QRect& twips)
{
    ControlRow row { name, ControlKind::Line, twips };
    row.foreground = sheet::Yellow;
    row.parent = QStringLiteral("picRetro");
    return row;
}

// The front side's top: the title band, the legal basis under it and the arrow to the other side
// with its caption.
QList<ControlRow> frontTop(const QString& banner)
{
    ControlRow basis { QStringLiteral("Label35"), ControlKind::Label, QRect(900, 720, 6690, 225),
        QStringLiteral("(art. 4, legge 4 gennaio 1968, n. 15, come modificato dal d.p.r. 20 ottobre 1998, n. 403)") };
    // A little smaller than the sheet's 9.75 points, so that the whole line shows in its box.
    basis.font = FontSpec { QStringLiteral("Times New Roman"), 9, false };
    basis.foreground = sheet::Navy;
    basis.alignment = Qt::AlignHCenter | Qt::AlignTop;
    // A horizontal rule of zero height at 1020 twips. It lies just below the legal basis, whose
    // box ends at 720 + 225 = 945.
    ControlRow rule { QStringLiteral("Line1"), ControlKind::Line, QRect(120, 1020, 7680, 0) };
    rule.foreground = QColor(0x00, 0x00, 0xFF);
    // The caption lblSpazio ends at 5460 + 1815 = 7275, just left of the arrow it describes at
    // 7320.
    return {
        picture(QStringLiteral("Image5"), banner, { 900, 120, 6315, 645 }),
        basis,
        rule,
        notorietyArrow(QStringLiteral("imgFuoco"), QStringLiteral("fuoco.svg"), { 7320, 240 }),
        hint(QStringLiteral("lblSpazio"), QStringLiteral("Mostra Spazio Ufficio Ricevente"), { 5460, 240, 1815, 495 }),
    };
}

// The side reserved to the receiving office: what its printed page holds, drawn on black. It covers
// the whole sheet when it shows.
QList<ControlRow> officeSide()
{
    // Starts hidden and covers the sheet from its origin, 8055 by 6255 twips. NotorietyWindow
    // shows it through showOnly when the arrow is clicked.
    ControlRow side { QStringLiteral("picRetro"), ControlKind::Panel, QRect(0, 0, 8055, 6255) };
    side.background = Qt::black;
    side.visible = false;
    ControlRow backArrow = notorietyArrow(
        QStringLiteral("Image3"), QStringLiteral("indietro-ufficio.svg"), { 7260, 240 }, QStringLiteral("picRetro"));
    backArrow.toolTip = QStringLiteral(" Indietro ");
    // The frame surrounds the back arrow. It spans 7140 to 7875 across and 180 to 855 down, while
    // the arrow fills 7260 to 7740 and 240 to 720.
    ControlRow frame { QStringLiteral("shpBack"), ControlKind::Shape, QRect(7140, 180, 735, 675) };
    frame.foreground = sheet::Yellow;
    frame.visible = false;
    frame.parent = QStringLiteral("picRetro");

    // Line3 to Line6 draw a border inset 60 twips. The top and bottom lie at 60 and 6180, and the
    // sides at 60 and 7980.
    QList<ControlRow> rows {
        side,
        officeLine(QStringLiteral("Line3"), { 60, 60, 7920, 0 }),
        officeLine(QStringLiteral("Line4"), { 7980, 60, 0, 6120 }),
        officeLine(QStringLiteral("Line5"), { 60, 6180, 7920, 0 }),
        officeLine(QStringLiteral("Line6"), { 60, 60, 0, 6120 }),
        picture(QStringLiteral("Image2"), QStringLiteral("ufficio.svg"), { 1380, 180, 5370, 930 },
            QStringLiteral("picRetro")),
        backArrow,
        frame,
        officeLine(QStringLiteral("Line7"), { 1440, 1260, 5280, 0 }),
        officeLabel(QStringLiteral("Label14"), QStringLiteral("(INTESTAZIONE DELL'UFFICIO)"), { 2640, 1380, 2805, 195 },
            sheet::Yellow, Qt::AlignHCenter | Qt::AlignTop),
        picture(QStringLiteral("Image4"), QStringLiteral("attestazione.svg"), { 660, 1800, 6735, 1035 },
            QStringLiteral("picRetro")),
        officeLabel(
            QStringLiteral("Label41"), QStringLiteral("Luogo e data."), { 660, 3000, 1200, 195 }, sheet::Yellow),
        picture(QStringLiteral("Image1"), QStringLiteral("bollo.svg"), { 675, 3375, 2205, 2610 },
            QStringLiteral("picRetro")),
        hint(QStringLiteral("lblBollo"), QStringLiteral("Marca da bollo da lire 20.000 (annullata con timbro Ufficio)"),
            { 2340, 4275, 1755, 855 }, QStringLiteral("picRetro")),
        officeLabel(
            QStringLiteral("Label32"), QStringLiteral("IL FUNZIONARIO"), { 5580, 3060, 1515, 195 }, sheet::Yellow),
    };
    // Each entry yields a rule and, 60 twips under it, its white caption, both at x 5340 and 2040
    // wide. For "(qualifica)" the rule is at 3600 and the caption at 3660.
    const struct {
        const char* line;
        const char* label;
        const char* caption;
        int top;
    } official[] = {
        { "Line8", "Label34", "(qualifica)", 3600 },
        { "Line9", "Label39", "(cognome e nome)", 4200 },
        { "Line10", "Label40", "(firma per esteso)", 4740 },
    };
    for (const auto& row : official) {
        rows << officeLine(QString::fromLatin1(row.line), { 5340, row.top, 2040, 0 })
             << officeLabel(QString::fromLatin1(row.label), QString::fromUtf8(row.caption),
                    { 5340, row.top + 60, 2040, 195 }, Qt::white);
    }
    return rows;
}

} // namespace

// The size is fixed at 480 square, so only the top-left corner is given. imgFuoco at (7320, 240)
// reaches (7800, 720).
ControlRow notorietyArrow(const QString& name, const QString& file, QPoint at, const QString& parent)
{
    ControlRow row = picture(name, file, QRect(at, QSize(480, 480)), parent);
    row.hand = true;
    return row;
}

DeclarationDescription notorietyDeclaration(const NotorietyForm& form)
{
    DeclarationDescription description;
    description.caption = programTitle(QStringLiteral("Dichiarazione Sostitutiva dell'Atto di Notorietà"));
    description.helpTopic = 1006;
    description.panelSize = { 9255, 6330 };
    description.closePosition = { 8415, 5490 };
    description.closeCaptionPosition = { 8370, 5985 };
    description.optionGroups = { sexOptions(QStringLiteral("nato a"), QStringLiteral("nata a"), { 120, 60 }) };
    description.addOwnInputs({ ImportedInput::txtCodFisc });

    // A reference, so the message texts land in the description itself.
    PrintMessages& messages = description.messages;
    messages.incompleteFirst = QStringLiteral("Per stampare la dichiarazione sostitutiva dell'atto di notorietà è "
                                              "necessario riempire il modello in tutte le sue parti.");
    messages.confirmationSubject = QStringLiteral("Stampa Dichiarazione");
    messages.printerErrorFirst
        = QStringLiteral("Impossibile stampare la dichiarazione sostitutiva dell'atto di notorietà.");

    description.sheet = frontTop(form.banner);
    // Fields not named keep their defaults. The four rows stand 600 twips apart: 1080, 1680, 2280
    // and 2880.
    description.sheet += sheet::identityBlock({ .nameTop = 1080,
        .birthTop = 1680,
        .residenceTop = 2280,
        .addressTop = 2880,
        .placeOfBirthX = 1140,
        .placeOfBirthWidth = 3435,
        .provinceWidth = 615,
        .closingBracketX = 5640,
        .provinceCommaX = 5760,
        .numberCommaX = 6540 });
    // Only the top, left and width of headingBox are passed. The default box {3405, 4020, 1245,
    // 285} gives top 4020, left 3405 and width 1245, and its height is not used.
    description.sheet << sheet::sanctions(form.sanctionsTop)
                      << sheet::heading(form.headingBox.top(), form.headingBox.left(), form.headingBox.width());
    description.sheet += form.body;
    description.sheet += form.signing;
    // Last, so that it lies over everything on the front side.
    description.sheet += officeSide();

    // Assigning notorietyPage() replaces the whole page. The facts are set after it, or that
    // assignment would wipe them.
    DeclarationPage& page = description.page;
    page = notorietyPage();
    page.facts = form.facts;
    page.blankFacts = form.blankFacts;
    return description;
}
