/*
 * Builds the description of the Chamber of Commerce declaration from two kinds of parts: control
 * rows for the sheet and printed lines for the filled page and the blank model. The rows cover the
 * capacity and company boxes under "DICHIARA" on the front and a hidden white panel named by
 * SecondPage, whose rows all name that panel as parent. The lines name inputs in braces for the
 * filled page and print dots in the blank model; the share capital lines on the filled page carry
 * the check box's name in onlyWhen. frmCommerci joins both through notorietyDeclaration, then
 * registers the twelve company inputs and sets the messages and page parts.
 */
#include "declarations/index/ImportedInput.h"
#include "declarations/notoriety/NotorietyForm.h"
#include "declarations/template/DeclarationForms.h"

#include <array>
#include <span>

namespace {

// The typed text of the company boxes and the capital check box share this font.
const FontSpec InputFont { QStringLiteral("Times New Roman"), 12, false };
// Name of the second page's panel, used as the parent of every row on it.
const QString SecondPage = QStringLiteral("picDue");
// Name of the capital check box; the filled share capital lines also carry it in onlyWhen.
const QString CompanyWithCapital = QStringLiteral("chkSoc");

// Like sheet::words but placed inside `parent`; the front's rows pass none.
ControlRow words(const QString& name, const QString& text, int x, int top, const QString& parent = {})
{
    ControlRow row = sheet::words(name, text, x, top);
    row.parent = parent;
    return row;
}

// A company field: an ordinary box with its border, on the page that names it.
ControlRow box(const QString& name, int x, int top, int width, const QString& parent = SecondPage)
{
    // Every company box is 315 twips high; txtImpresa and txtSede pass an empty parent so they
    // stay on the front.
    ControlRow row { name, ControlKind::TextBox, QRect(x, top, width, 315) };
    row.font = InputFont;
    row.background = Qt::white;
    row.parent = parent;
    return row;
}

// A flat line starting at x 240: for example, right 7740 gives a width of 7500 twips.
ControlRow rule(const QString& name, int top, int right)
{
    ControlRow row { name, ControlKind::Line, QRect(240, top, right - 240, 0) };
    row.parent = SecondPage;
    return row;
}

ControlRow list(const QString& name, const QRect& twips)
{
    // The caption is sample text in the box, two numbered entries showing what to type.
    ControlRow row { name, ControlKind::MultiLineTextBox, twips,
        QStringLiteral("1. Cognome, nome, data e luogo di nascita, qualifica;\n"
                       "2. Cognome, nome, data e luogo di nascita, qualifica; ecc.") };
    row.font = FontSpec { QStringLiteral("MS Sans Serif"), 8.25, false };
    row.background = Qt::white;
    row.parent = SecondPage;
    return row;
}

ControlRow pageArrow(const QString& name, const QString& picture, QPoint at, const QString& tip)
{
    // notorietyArrow's row with a tooltip added; the tips keep the spaces around the word as
    // given.
    ControlRow row = notorietyArrow(name, picture, at);
    row.toolTip = tip;
    return row;
}

// Under "DICHIARA" on the front: the declarant's capacity, the company and its Chamber of Commerce.
QList<ControlRow> companyOnFront()
{
    // The capacity choice list takes the name ImportedInput::txtCodFisc, the name filledCompany
    // puts in its first line's {%1}.
    return {
        words(QStringLiteral("lblQualita"), QStringLiteral("in qualità di"), 240, 4380),
        sheet::choiceList(ImportedInput::txtCodFisc,
            { QStringLiteral("titolare"), QStringLiteral("legale rappresentante"), QStringLiteral("procuratore"),
                QStringLiteral("altro (specificare)") },
            QRect(1380, 4380, 2415, 405)),
        words(QStringLiteral("lblImpresa"), QStringLiteral("dell'impresa"), 3900, 4380),
        box(QStringLiteral("txtImpresa"), 5040, 4380, 2655, {}),
        words(QStringLiteral("lblIscritta"),
            QStringLiteral(
                "che la stessa è regolarmente iscritta nel Registro delle imprese istituito presso la Camera"),
            240, 4860),
        words(QStringLiteral("lblCamera"), QStringLiteral("di Commercio, Industria, Artigianato e Agricoltura di"), 240,
            5160),
        box(QStringLiteral("txtSede"), 4740, 5280, 1875, {}),
        words(QStringLiteral("lblSegue"), QStringLiteral("come segue:"), 6720, 5160),
        pageArrow(QStringLiteral("imgGoUp"), QStringLiteral("avanti.svg"), { 7440, 5700 }, QStringLiteral(" Avanti ")),
    };
}

// The second page: the registration, the company with share capital, its people, the closing
// statement and the place and date of signing.
QList<ControlRow> secondPage()
{
    // The panel starts at the sheet's origin, 8055 by 6255 twips, and is hidden when the window
    // opens.
    ControlRow page { SecondPage, ControlKind::Panel, QRect(0, 0, 8055, 6255) };
    page.background = Qt::white;
    page.visible = false;

    // The check box caption is red; its name is the onlyWhen key of the filled share capital
    // lines.
    ControlRow capital { CompanyWithCapital, ControlKind::CheckBox, QRect(240, 1560, 7035, 375),
        QStringLiteral("Solo per le società di capitali (selezionare la casella se interessa):") };
    capital.font = InputFont;
    capital.foreground = sheet::Red;
    capital.parent = SecondPage;

    ControlRow people { QStringLiteral("Label55"), ControlKind::Label, QRect(240, 3000, 3315, 915),
        QStringLiteral("Rappresentanti legali e altri titolari o, solo per le società di persone, elenco dei soci o, "
                       "nel caso di impresa individuale, nome del titolare:") };
    people.font = NotorietyLabelFont;
    people.foreground = sheet::Navy;
    people.parent = SecondPage;
    // Copies people's font, colour and parent, then changes only the name, the place and the
    // caption.
    ControlRow standing = people;
    standing.name = QStringLiteral("Label38");
    standing.twips = QRect(240, 4020, 7575, 1275);
    standing.caption = QStringLiteral(
        "Dichiara altresì che l'impresa gode del pieno e libero esercizio dei propri diritti, non è in stato di "
        "liquidazione, fallimento o concordato preventivo, non ha in corso alcuna procedura prevista dalla legge "
        "fallimentare e tali procedure non si sono verificate nel quinquennio antecedente la data odierna. Dichiara, "
        "infine, che l'impresa non si trova  nelle situazioni di cui alle lettere c), d), e), f), g) dell'art. 18 del "
        "decreto legislativo 19 dicembre 1991, n. 406.");

    // Sits on the same row (top 1980) as lblDataAtto, prefilled with a dotted pattern to type
    // over.
    ControlRow deed = box(QStringLiteral("txtDataAtto"), 3120, 1980, 4635);
    deed.caption = QStringLiteral("Costituita con atto in data .......... a ................... .");

    QList<ControlRow> rows {
        page,
        words(QStringLiteral("lblNumIsc"), QStringLiteral("Numero di iscrizione:"), 240, 120, SecondPage),
        box(QStringLiteral("txtNumIsc"), 2220, 120, 1935),
        words(QStringLiteral("lblDataIsc"), QStringLiteral("Data di iscrizione:"), 4320, 120, SecondPage),
        box(QStringLiteral("txtDataIsc"), 6060, 120, 1695),
        words(QStringLiteral("lblForma"), QStringLiteral("Forma giuridica:"), 240, 600, SecondPage),
        box(QStringLiteral("txtForma"), 2220, 600, 1935),
        words(QStringLiteral("lblCodIsc"), QStringLiteral("Codice fiscale:"), 4320, 600, SecondPage),
        box(QStringLiteral("txtCodIsc"), 6060, 600, 1695),
        words(QStringLiteral("lblSedeLeg"), QStringLiteral("Sede legale:"), 240, 1080, SecondPage),
        box(QStringLiteral("txtSedeLeg"), 2220, 1080, 5535),
        rule(QStringLiteral("Line11"), 1500, 7740),
        capital,
        words(
            QStringLiteral("lblDataAtto"), QStringLiteral("Estremi dell'atto di costituzione:"), 240, 1980, SecondPage),
        deed,
        words(QStringLiteral("lblCapSoc"), QStringLiteral("Capitale sociale:"), 240, 2460, SecondPage),
        box(QStringLiteral("txtCapSoc"), 1800, 2460, 1935),
        words(QStringLiteral("lblDura"), QStringLiteral("Durata della società:"), 3960, 2460, SecondPage),
        box(QStringLiteral("txtDura"), 5820, 2460, 1935),
        rule(QStringLiteral("Line12"), 2880, 7740),
        people,
        list(QStringLiteral("txtSoci"), { 3600, 3000, 1935, 795 }),
        words(QStringLiteral("lblDirect"), QStringLiteral("Direttori tecnici:"), 5820, 2880, SecondPage),
        list(QStringLiteral("txtDirect"), { 5820, 3240, 1935, 615 }),
        rule(QStringLiteral("Line13"), 3960, 7800),
        standing,
    };
    // The place and date of signing and the signature line, at the foot of this page.
    QList<ControlRow> signing = sheet::input(ImportedInput::txtQua, 300, 5280, 2295);
    // sheet::input returns a list of rows, so the two inputs are appended as lists.
    signing += sheet::input(QStringLiteral("txtOggi"), 2760, 5280, 1395);
    ControlRow signature { QStringLiteral("Line2"), ControlKind::Line, QRect(5340, 5640, 2340, 0) };
    signature.foreground = sheet::Navy;
    // Label20 is given an empty parent here, but the loop below overrides it.
    signing << signature << words(QStringLiteral("Label20"), QStringLiteral("(FIRMA)"), 6150, 5580, {});
    // Moves every signing row, whatever parent sheet::input or words gave it, onto the second
    // page.
    for (ControlRow& row : signing) {
        row.parent = SecondPage;
    }
    rows += signing;
    // pageArrow sets no parent, so the back arrow gets SecondPage after it is appended, through
    // last().
    rows << pageArrow(
        QStringLiteral("imgTorna"), QStringLiteral("indietro.svg"), { 60, 5700 }, QStringLiteral(" Indietro "));
    rows.last().parent = SecondPage;
    return rows;
}

// The page's lines under "DICHIARA³" are in 12 points, where a line names no size of its own.
PageLines inTwelvePoints(PageLines lines)
{
    // Size 0 means a line named no size: the standing lines become 12, while the blank model's
    // person lines keep their 10.
    for (PageLine& line : lines) {
        if (line.size == 0) {
            line.size = 12;
        }
    }
    return lines;
}

// A printed company row: its label and the name of the input whose text fills it.
struct DataRow {
    const char* label;
    const char* input;
};

// The registration rows, in the order of the second page's top rows.
const DataRow Registration[] = {
    { "Numero di iscrizione:", "txtNumIsc" },
    { "Data di iscrizione:", "txtDataIsc" },
    { "Forma giuridica:", "txtForma" },
    { "Codice fiscale:", "txtCodIsc" },
    { "Sede legale:", "txtSedeLeg" },
};

// On the filled page these rows carry CompanyWithCapital in onlyWhen; the blank model prints them
// unconditionally.
const DataRow ShareCapital[] = {
    { "Estremi dell'atto di costituzione:", "txtDataAtto" },
    { "Capitale sociale:", "txtCapSoc" },
    { "Durata della società:", "txtDura" },
};

// Rows of company data: each label at tab 5 and, at tab 45, the input's text on the filled page or
// the dots to write it on in the blank model. An empty line follows each row but the last.
PageLines dataRows(std::span<const DataRow> rows, bool filled, const QString& onlyWhen = {})
{
    PageLines lines;
    for (const DataRow& row : rows) {
        // Tab 5, size 0 (raised to 12 later), gap 1.
        PageLine line { QString::fromUtf8(row.label), 5, 0, 1 };
        line.secondTab = 45;
        // Filled: a placeholder such as "{txtNumIsc}"; blank: 60 dots.
        line.secondText = filled ? QStringLiteral("{%1}").arg(QLatin1String(row.input)) : dots(60);
        line.onlyWhen = onlyWhen;
        lines.append(line);
    }
    // last() needs a non-empty span; both callers pass the fixed tables above.
    lines.last().gap = 0;
    return lines;
}

// An italic line at tab 0 with no size, so it ends up in 12 points.
PageLine italic(const QString& text, int gap)
{
    PageLine line { text, 0, 0, gap };
    line.italic = true;
    return line;
}

// Two italic lines broken after "nel caso di"; only the second takes the gap, 0 on the filled page
// and 1 on the blank model.
PageLines peopleHeading(int gap)
{
    return {
        italic(QStringLiteral("Rappresentanti legali e altri titolari o, solo per le società di persone, elenco dei "
                              "soci o, nel caso di"),
            0),
        italic(QStringLiteral("impresa individuale, nome del titolare:"), gap),
    };
}

// The company's standing and article 18 of d.lgs. 406/1991, in five fixed lines.
PageLines standingLines(const std::array<int, 5>& gaps)
{
    // The sheet's Label38 paragraph split into five fixed lines, including the double space after
    // "trova".
    const QStringList texts {
        QStringLiteral("Dichiara altresì che l'impresa gode del pieno e libero esercizio dei propri diritti, non è in "
                       "stato di"),
        QStringLiteral("liquidazione, fallimento o concordato preventivo, non ha in corso alcuna procedura prevista "
                       "dalla legge"),
        QStringLiteral("fallimentare e tali procedure non si sono verificate nel quinquennio antecedente la data "
                       "odierna."),
        QStringLiteral("Dichiara, infine, che l'impresa non si trova  nelle situazioni di cui alle lettere c), d), e), "
                       "f), g) dell'art. 18"),
        QStringLiteral("del decreto legislativo 19 dicembre 1991, n. 406."),
    };
    PageLines lines;
    // The index goes to std::size_t for std::array::at; each text takes the gap at its position,
    // so {0, 0, 1, 0, 1} leaves space after "odierna." and after the last line.
    for (qsizetype i = 0; i < texts.size(); ++i) {
        lines.append({ texts.at(i), 0, 0, gaps.at(std::size_t(i)) });
    }
    return lines;
}

PageLines consent(const QString& subject, int firstGap)
{
    // Size 12 is set here because these lines are not passed through inTwelvePoints; the second
    // line's gap is always 2.
    return {
        { subject
                + QStringLiteral(" autorizza il trattamento dei propri dati personali limitatamente a quanto previsto"),
            0, 12, firstGap },
        { QStringLiteral("dalla legge 675/1996."), 0, 12, 2 },
    };
}

PageLines filledCompany()
{
    const QString rule48 = underscores(48);
    // One wrapped paragraph (last flag true) with the capacity, company and Chamber city as
    // placeholders.
    PageLines lines { { QStringLiteral("in qualità di {%1} dell'impresa {txtImpresa} che la stessa è regolarmente "
                                       "iscritta nel Registro delle imprese istituito presso la Camera di Commercio, "
                                       "Industria, Artigianato e Agricoltura di {txtSede} come segue:")
                            .arg(ImportedInput::txtCodFisc),
        0, 0, 1, true } };
    lines += dataRows(Registration, true);
    // A rule of 48 underscores closes the registration block.
    lines.append({ rule48, 0, 0, 1 });
    lines += dataRows(ShareCapital, true, CompanyWithCapital);
    // The rule after the share capital rows is conditioned on the check box like the rows
    // themselves.
    PageLine capitalRule { rule48, 0, 0, 1 };
    capitalRule.onlyWhen = CompanyWithCapital;
    lines.append(capitalRule);
    lines += peopleHeading(0);
    // An empty line, the typed people list as a wrapped line, then a rule at tab 2.
    lines += PageLines { { QString() }, { QStringLiteral("{txtSoci}"), 0, 0, 0, true }, { rule48, 2, 0, 1 } };
    lines.append(italic(QStringLiteral("Direttori tecnici:"), 0));
    lines += PageLines { { QString() }, { QStringLiteral("{txtDirect}"), 0, 0, 0, true }, { rule48, 2, 0, 1 } };
    // Filled spacing: a gap after "odierna." and after the last line only.
    lines += standingLines({ 0, 0, 1, 0, 1 });
    return inTwelvePoints(lines);
}

PageLines blankCompany()
{
    const QString rule48 = underscores(48);
    // One dotted line per person: surname, name, birthplace, date split by slashes, and
    // qualification.
    const QString person = QStringLiteral("Cognome: ") + dots(29) + QStringLiteral("   Nome: ") + dots(29)
        + QStringLiteral("   Nato a: ") + dots(29) + QStringLiteral("   Il ") + dots(5) + u'/' + dots(5) + u'/'
        + dots(12) + QStringLiteral("   Qualifica ") + dots(26) + QStringLiteral("   ");
    // Five such lines, size 10 with gap 1, used for both the people and the technical directors.
    const PageLines people(5, PageLine { person, 0, 10, 1 });

    // The opening paragraph as three fixed lines with dots for capacity, company and city.
    PageLines lines = marginLines({
        QStringLiteral("in qualità di ") + dots(40) + QStringLiteral("  dell'impresa ") + dots(60)
            + QStringLiteral(" che la stessa è"),
        QStringLiteral("regolarmente iscritta nel Registro delle imprese istituito presso la Camera di Commercio, "
                       "Industria,"),
        QStringLiteral("Artigianato e Agricoltura di ") + dots(45) + QStringLiteral("  come segue:"),
    });
    lines += dataRows(Registration, false);
    lines.append({ rule48, 0, 0, 1 });
    // Where the filled page conditions the share capital rows, the blank model prints them under
    // this italic heading.
    lines.append(italic(QStringLiteral("Solo per le società di capitali:"), 1));
    lines += dataRows(ShareCapital, false);
    lines.append({ rule48, 0, 0, 1 });
    lines += peopleHeading(1);
    lines += people;
    lines.append({ rule48, 0, 0, 1 });
    lines.append(italic(QStringLiteral("Direttori tecnici:"), 1));
    lines += people;
    // The last director line gets gap 2 before the standing paragraph.
    lines.last().gap = 2;
    // Wider spacing than the filled page's {0, 0, 1, 0, 1}.
    lines += standingLines({ 1, 1, 2, 1, 2 });
    return inTwelvePoints(lines);
}

PageLines blankIdentity()
{
    // Three spaces separate each dotted field from the words around it.
    const QString gap = QStringLiteral("   ");
    return inTwelvePoints(marginLines({
        QStringLiteral("Il/La sottoscritto/a") + gap + dots(31) + gap + dots(31) + QStringLiteral(", nato/a a") + gap
            + dots(38) + QStringLiteral(", prov. ") + dots(10) + u',',
        QStringLiteral("il ") + dots(8) + u'/' + dots(8) + u'/' + dots(13) + QStringLiteral(", e residente a") + gap
            + dots(54) + QStringLiteral(", prov. ") + dots(10) + QStringLiteral(", CAP ") + dots(14)
            + QStringLiteral(", in"),
        QStringLiteral("via/piazza  ") + dots(58) + gap + QStringLiteral("n. ") + dots(12)
            + QStringLiteral(", a conoscenza delle sanzioni previste dall'art. 26"),
        QStringLiteral("della legge 15/1968 e dal 3° comma dell'art. 11 del d.p.r. 403/1998 in caso di dichiarazioni "
                       "false²,"),
    }));
}

} // namespace

// The company's registration with the Chamber of Commerce: the notoriety frame with a second page of
// company data, two groups of required inputs ("su entrambe le facciate"), and pages of its own
// under "DICHIARA³" in 12 points. The blank model runs onto a second sheet of paper.
DeclarationDescription frmCommerci()
{
    // signing is empty because the place, date and signature rows are part of the second page in
    // body.
    DeclarationDescription form = notorietyDeclaration({
        .banner = QStringLiteral("titolo-commerci.svg"),
        .body = companyOnFront() + secondPage(),
        .signing = {},
        .facts = filledCompany(),
        .blankFacts = blankCompany(),
    });
    // The twelve company inputs, front boxes first; this order is the order addOwnInputs inserts
    // them into the tab order.
    const QStringList company { QStringLiteral("txtImpresa"), QStringLiteral("txtSede"), QStringLiteral("txtNumIsc"),
        QStringLiteral("txtDataIsc"), QStringLiteral("txtForma"), QStringLiteral("txtCodIsc"),
        QStringLiteral("txtSedeLeg"), QStringLiteral("txtDataAtto"), QStringLiteral("txtCapSoc"),
        QStringLiteral("txtDura"), QStringLiteral("txtSoci"), QStringLiteral("txtDirect") };
    form.clientSize = { 9495, 6450 };
    // Inserts them before txtQua in the tab order, adds them to the first required group and to
    // the reset list.
    form.addOwnInputs(company);
    // Replaces the groups addOwnInputs extended with two: the common inputs plus the capacity
    // choice, and the company inputs.
    form.requiredGroups = { commonInputs() << ImportedInput::txtCodFisc, company };

    PrintMessages& messages = form.messages;
    messages.incompleteFirst = QStringLiteral("Per stampare la dichiarazione sostitutiva dell'atto di notorietà è "
                                              "necessario riempire il modello in tutte le sue parti su entrambe le "
                                              "facciate.");
    messages.printerErrorSecond = QStringLiteral("Accertarsi che la stampante sia configurata correttamente.");
    // Cancelling the print leaves the focus where it is instead of moving it to the surname.
    messages.cancelFocusesSurname = false;

    DeclarationPage& page = form.page;
    // The filled page's rule is 100 characters long, the blank model's 97.
    page.filledRuleLength = 100;
    page.blankRuleLength = 97;
    // "{lblIo}" takes the caption of lblIo, which the sex choice switches between "Il
    // sottoscritto" and "La sottoscritta".
    page.filledConsent = consent(QStringLiteral("{lblIo}"), 0);
    page.filledPlaceAndDate = placeAndDateLines(12);
    page.blankIdentity = blankIdentity();
    page.blankConsent = consent(QStringLiteral("Il/La sottoscritto/a"), 1);
    return form;
}
