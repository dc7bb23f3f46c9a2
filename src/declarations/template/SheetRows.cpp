/*
 * Builds the control rows that declaration sheets are assembled from, in twips on the sheet. Each
 * row builder takes the top of a row's inputs and places that row's words, punctuation, guides and
 * hints relative to it. Inputs look up their guide and hint names in the table in marksOf; an
 * input missing from the table falls back to a guide of its own name. Composite pieces such as
 * identityBlock and signing chain input, words and mark. A window can then retouch the returned
 * list with setInputHeights or rowNamed before adding it.
 */
#include "declarations/template/SheetRows.h"

#include "declarations/index/ImportedInput.h"

#include <QHash>

#include <algorithm>

namespace sheet {

namespace {

    const QString SansSerif = QStringLiteral("MS Sans Serif");
    const QString Serif = QStringLiteral("Times New Roman");
    // LabelFont is the small bold sans the sheet's captions use; WindowFont is the 12-point bold
    // serif of the title, the heading and a few punctuation marks.
    const FontSpec LabelFont { SansSerif, 8.25, true };
    const FontSpec WindowFont { Serif, 12, true };
    // Usual height of a single-line box; setInputHeights replaces it per input.
    constexpr int InputHeight = 285;
    // The words and the punctuation of a row stand a little lower than its inputs, on their text line.
    constexpr int WordsBelowInputs = 120;
    // A dash and the blank after it take 7 pixels in the sheet's small bold font, a comma 3.
    constexpr int GuidePair = 105;

    // The guide label drawn under an input, plus the optional red hint label and its text.
    struct InputMarks {
        QString guide;
        QString hint; // empty: no hint
        QString hintText;
    };

    // Table lookup with a fallback: an input not in the table, such as "txtFoo", gets the guide
    // "txtFooGuide" and no hint. txtCAP, txtNum and txtCodFisc have a guide but no hint.
    InputMarks marksOf(const QString& input)
    {
        // Built once, on the first call.
        static const QHash<QString, InputMarks> marks {
            { ImportedInput::txtCognome,
                { QStringLiteral("Label22"), QStringLiteral("Label2"), QStringLiteral("(cognome)") } },
            { ImportedInput::txtNome,
                { QStringLiteral("Label23"), QStringLiteral("Label3"), QStringLiteral("(nome)") } },
            { ImportedInput::txtLuogoNasc,
                { QStringLiteral("Label24"), QStringLiteral("Label16"), QStringLiteral("(luogo di nascita)") } },
            { ImportedInput::txtDataNasc,
                { QStringLiteral("Label25"), QStringLiteral("Label15"), QStringLiteral("(data di nascita)") } },
            { ImportedInput::txtCitta,
                { QStringLiteral("Label26"), QStringLiteral("Label5"), QStringLiteral("(città)") } },
            { ImportedInput::txtProv,
                { QStringLiteral("Label27"), QStringLiteral("Label6"), QStringLiteral("(prov.)") } },
            { ImportedInput::txtCAP, { QStringLiteral("Label28"), {}, {} } },
            { ImportedInput::txtVia,
                { QStringLiteral("Label29"), QStringLiteral("Label12"), QStringLiteral("(via/piazza)") } },
            { ImportedInput::txtNum, { QStringLiteral("Label30"), {}, {} } },
            { QStringLiteral("txtOggi"),
                { QStringLiteral("Label31"), QStringLiteral("Label19"), QStringLiteral("(data)") } },
            { ImportedInput::txtQua,
                { QStringLiteral("Label36"), QStringLiteral("Label37"), QStringLiteral("(luogo)") } },
            { ImportedInput::txtCodFisc, { QStringLiteral("Label34"), {}, {} } },
        };
        return marks.value(input, { input + QStringLiteral("Guide"), {}, {} });
    }

    // Wide enough for the text in the sheet's small bold font, so that no label breaks its line.
    int widthFor(const QString& text)
    {
        // 105 twips per character plus 60 of margin; "(prov.)" has 7 characters, so 7 * 105 + 60 =
        // 795 twips.
        return int(text.size()) * 105 + 60;
    }

    // Most marks use LabelFont; the names listed here keep the serif font and size they have on
    // the sheet.
    FontSpec markFont(const QString& name)
    {
        if (name == QLatin1String("Label4") || name == QLatin1String("Label18")) {
            return { Serif, 9.75, true };
        }
        if (name == QLatin1String("Label38")) {
            return { Serif, 13.5, true };
        }
        if (name == QLatin1String("Label9") || name == QLatin1String("Label33") || name == QLatin1String("Label1")) {
            return WindowFont;
        }
        return LabelFont;
    }

    // Every caption row is built here; callers that pass no alignment get left and top.
    ControlRow label(const QString& name, const QString& text, const QRect& twips, const FontSpec& font,
        const QColor& colour, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop)
    {
        ControlRow row { name, ControlKind::Label, twips, text };
        row.font = font;
        row.foreground = colour;
        row.alignment = alignment;
        return row;
    }

} // namespace

ControlRow title(const QString& text, const QRect& twips)
{
    return label(QStringLiteral("lblTitolo"), text, twips, WindowFont, TitleBlue, Qt::AlignHCenter | Qt::AlignTop);
}

// The rule's top is passed on its own, so a sheet can move the rule without moving the text.
QList<ControlRow> legalBasis(int top, int ruleTop)
{
    ControlRow basis = label(QStringLiteral("Label35"),
        QStringLiteral("(art. 2, legge 4 gennaio 1968, n. 15, come modificato dall'art. 3, comma "
                       "10, legge 15 maggio 1997, n. 127 e dal d.p.r. 20 ottobre 1998, n. 403)"),
        QRect(120, top, 6855, 450), FontSpec { Serif, 9.75, false }, Navy, Qt::AlignHCenter | Qt::AlignTop);
    ControlRow rule { QStringLiteral("Line1"), ControlKind::Line, QRect(240, ruleTop, 7560, 0) };
    rule.foreground = QColor(0x00, 0x00, 0xFF);
    return { basis, rule };
}

ControlRow words(const QString& name, const QString& text, int x, int top)
{
    // The width follows the text, so a caption never wraps, and the caption sits WordsBelowInputs
    // lower than the inputs of its row.
    return label(name, text, QRect(x, top + WordsBelowInputs, widthFor(text), 195), LabelFont, Navy);
}

ControlRow mark(const QString& name, const QString& text, int x, int top)
{
    // A fixed 150 by 285 box, wide enough for one punctuation character.
    return label(name, text, QRect(x, top + WordsBelowInputs, 150, 285), markFont(name), Navy);
}

// A caller's guide name overrides the table's; the hint still comes from the table.
QList<ControlRow> input(const QString& name, int x, int top, int width, const QString& guide, const QString& guideEnd)
{
    InputMarks marks = marksOf(name);
    if (!guide.isEmpty()) {
        marks.guide = guide;
    }
    // The guide starts at top + 240, so it overlaps the box's last 45 twips; the hint goes at top
    // + 360.
    ControlRow box { name, ControlKind::TextBox, QRect(x, top, width, InputHeight) };
    box.font = FontSpec { Serif, 12, false };
    box.background = Qt::white;
    // The guide holds as many dashes as fit on its one line with the comma after them, so that the
    // comma shows and the guide stops before the next input's.
    const int guideWidth = width + 120;
    // With the surname's width of 2535, guideWidth is 2655 and 2655 / 105 gives 25 "- " pairs.
    // Trimming the final blank leaves 49 characters that end in a dash. The max keeps at least one
    // dash when guideWidth is under 105.
    QString dashes = QStringLiteral("- ").repeated(std::max(1, guideWidth / GuidePair)).trimmed();
    if (name == ImportedInput::txtQua) {
        dashes += u',';
    }
    dashes += guideEnd;
    QList<ControlRow> rows { box,
        label(marks.guide, dashes, QRect(x, top + 240, guideWidth, 195), LabelFont, QColor()) };
    if (!marks.hint.isEmpty()) {
        // Centred under its input, and never narrower than its text: "(prov.)" stands under a
        // box of two letters.
        const int hintWidth = std::max(width, widthFor(marks.hintText));
        // For txtProv with width 675, hintWidth is 795, so the hint starts (795 - 675) / 2 = 60
        // twips left of the box.
        rows.append(label(marks.hint, marks.hintText, QRect(x - (hintWidth - width) / 2, top + 360, hintWidth, 195),
            LabelFont, Red, Qt::AlignHCenter | Qt::AlignTop));
    }
    return rows;
}

// Only TextBox rows change. A name in heights that matches no box is ignored, and guides and hints
// keep their places.
void setInputHeights(QList<ControlRow>& rows, const QHash<QString, int>& heights)
{
    for (ControlRow& row : rows) {
        if (row.kind == ControlKind::TextBox && heights.contains(row.name)) {
            row.twips.setHeight(heights.value(row.name));
        }
    }
}

ControlRow choiceList(const QString& name, const QStringList& items, const QRect& twips)
{
    // No current entry is set here; the window fills the list with items in the given order.
    ControlRow list { name, ControlKind::ComboBox, twips };
    list.font = FontSpec { Serif, 12, false };
    list.foreground = Qt::black;
    list.background = Qt::white;
    list.items = items;
    return list;
}

// The surname and name boxes get their guides and red hints from marksOf; the name box is always
// 2895 wide.
QList<ControlRow> nameRow(int top, int surnameX, int surnameWidth, int nameX)
{
    QList<ControlRow> rows { words(QStringLiteral("lblIo"), QStringLiteral("Il/La sottoscritto/a"), 240, top) };
    rows += input(ImportedInput::txtCognome, surnameX, top, surnameWidth);
    rows += input(ImportedInput::txtNome, nameX, top, 2895);
    rows << mark(QStringLiteral("Label4"), QStringLiteral(","), 7680, top);
    return rows;
}

// The layout moves only the positions it has fields for. Other positions, such as the date of
// birth at 5040 and the street number at 5880, are the same in every window.
QList<ControlRow> identityBlock(const IdentityBlockLayout& at)
{
    QList<ControlRow> rows = nameRow(at.nameTop, at.surnameX, at.surnameWidth, at.nameX);
    rows << words(QStringLiteral("lblNasc"), QStringLiteral("nato/a a"), 240, at.birthTop);
    rows += input(ImportedInput::txtLuogoNasc, at.placeOfBirthX, at.birthTop, at.placeOfBirthWidth);
    rows << words(QStringLiteral("Label17"), QStringLiteral("il"), 4800, at.birthTop);
    rows += input(ImportedInput::txtDataNasc, 5040, at.birthTop, 1695);
    rows << mark(QStringLiteral("Label18"), QStringLiteral(","), 6720, at.birthTop);

    // The residence row reads "e residente a town ( prov ) , CAP code ,", each punctuation mark a
    // separate label placed from the layout.
    rows << words(QStringLiteral("lblRisiedi"), QStringLiteral("e residente a"), 240, at.residenceTop);
    rows += input(ImportedInput::txtCitta, at.townX, at.residenceTop, 3135);
    rows << mark(QStringLiteral("Label8"), QStringLiteral("("), 4800, at.residenceTop);
    rows += input(ImportedInput::txtProv, at.provinceX, at.residenceTop, at.provinceWidth);
    rows << mark(QStringLiteral("Label10"), QStringLiteral(")"), at.closingBracketX, at.residenceTop)
         << mark(QStringLiteral("Label33"), QStringLiteral(","), at.provinceCommaX, at.residenceTop)
         << words(QStringLiteral("Label7"), QStringLiteral("CAP"), at.capCaptionX, at.residenceTop);
    rows += input(ImportedInput::txtCAP, at.capX, at.residenceTop, 975);
    rows << mark(QStringLiteral("Label9"), QStringLiteral(","), at.capCommaX, at.residenceTop);

    rows << words(QStringLiteral("lblIndi"), QStringLiteral("al seguente indirizzo:"), 240, at.addressTop);
    rows += input(ImportedInput::txtVia, 2160, at.addressTop, 3255);
    rows << words(QStringLiteral("Label11"), QStringLiteral("n."), at.numberCaptionX, at.addressTop);
    rows += input(ImportedInput::txtNum, 5880, at.addressTop, 615);
    rows << mark(QStringLiteral("Label1"), QStringLiteral(","), at.numberCommaX, at.addressTop);
    return rows;
}

ControlRow sanctions(int top)
{
    // 435 twips high, enough for the sentence's two lines at this width.
    return label(QStringLiteral("Label21"),
        QStringLiteral("a conoscenza delle sanzioni previste dall'art. 26 della legge 15/1968 e dal 3° comma "
                       "dell'art. 11 del d.p.r. 403/1998 in caso di dichiarazioni false"),
        QRect(240, top, 7635, 435), LabelFont, Navy);
}

ControlRow heading(int top, int x, int width)
{
    return label(QStringLiteral("Label13"), QStringLiteral("DICHIARA"), QRect(x, top, width, 285), WindowFont, Navy,
        Qt::AlignHCenter | Qt::AlignTop);
}

ControlRow fact(const QString& text, int top)
{
    // The usual place of a fact: full row width at the left margin, one line high.
    return fact(text, QRect(240, top, 7500, 285));
}

ControlRow fact(const QString& text, const QRect& twips)
{
    return label(QStringLiteral("Label14"), text, twips, LabelFont, Navy);
}

ControlRow freeText(const QString& text, const QRect& twips, const QString& spokenName)
{
    // Always named txtCodFisc, whatever the sheet calls it; text is its initial contents.
    ControlRow box { ImportedInput::txtCodFisc, ControlKind::MultiLineTextBox, twips, text };
    box.font = FontSpec { Serif, 12, false };
    box.background = Qt::white;
    box.accessibleName = spokenName;
    return box;
}

// txtQua's guide ends with a comma, added inside input(), followed by the date and the full stop
// Label38.
QList<ControlRow> signing(int quaWidth, int top, int captionBelowLine)
{
    QList<ControlRow> rows = input(ImportedInput::txtQua, 240, top, quaWidth);
    rows += input(QStringLiteral("txtOggi"), 2760, top, 1335);
    rows.append(mark(QStringLiteral("Label38"), QStringLiteral("."), 4080, top));
    // The signature line runs 2520 twips from x = 5160, level with the hints at top + 360.
    ControlRow line { QStringLiteral("Line2"), ControlKind::Line, QRect(5160, top + 360, 2520, 0) };
    line.foreground = Navy;
    rows.append(line);
    rows.append(label(QStringLiteral("Label20"), QStringLiteral("(FIRMA)"),
        QRect(6060, top + 360 + captionBelowLine, 720, 195), LabelFont, Navy));
    return rows;
}

ControlRow& rowNamed(QList<ControlRow>& rows, const QString& name)
{
    // Returns the first row with that name. The name must be present, because the result of
    // find_if is dereferenced without a check.
    return *std::find_if(rows.begin(), rows.end(), [&name](const ControlRow& row) { return row.name == name; });
}

} // namespace sheet
