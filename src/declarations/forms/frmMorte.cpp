#include "declarations/forms/frmMorteWindow.h"
#include "declarations/index/ImportedInput.h"
#include "declarations/template/DeclarationForms.h"
#include "declarations/template/SheetRows.h"

#include <QComboBox>

namespace {

const QString DeceasedMale = QStringLiteral("FM");
const QString DeceasedFemale = QStringLiteral("FF");
const QString Relationship = QStringLiteral("cboParente");

// The relatives one may declare dead, each word with its word for the other sex.
struct Relative {
    QString masculine;
    QString feminine;
};

const QList<Relative>& relatives()
{
    static const QList<Relative> words {
        { QStringLiteral("marito"), QStringLiteral("moglie") },
        { QStringLiteral("figlio"), QStringLiteral("figlia") },
        { QStringLiteral("padre"), QStringLiteral("madre") },
        { QStringLiteral("nonno"), QStringLiteral("nonna") },
        { QStringLiteral("nipote"), QStringLiteral("nipote") },
    };
    return words;
}

// Before the deceased's sex is chosen the list offers every word, each pair side by side.
QStringList everyRelative()
{
    QStringList words;
    for (const Relative& relative : relatives()) {
        words.append(relative.masculine);
        if (relative.feminine != relative.masculine) {
            words.append(relative.feminine);
        }
    }
    return words;
}

QStringList relativesOfSex(bool masculine)
{
    QStringList words;
    for (const Relative& relative : relatives()) {
        words.append(masculine ? relative.masculine : relative.feminine);
    }
    return words;
}

// The word for the chosen sex of the relative named by text; empty when text is none of the words
// exactly as the list writes them.
QString counterpart(const QString& text, bool masculine)
{
    for (const Relative& relative : relatives()) {
        if (text == relative.masculine || text == relative.feminine) {
            return masculine ? relative.masculine : relative.feminine;
        }
    }
    return QString();
}

// The box with the deceased's sex: "M", a black arrow pointing down at the list of relatives, "F". It
// answers no mouse move of its own.
OptionGroup deceasedSex()
{
    OptionGroup group;
    group.masculine = DeceasedMale;
    group.feminine = DeceasedFemale;
    group.rows = OptionGroup::arrowBox(DeceasedMale, DeceasedFemale,
        { .box = QRect(240, 3420, 1635, 495),
            .background = QColor(0xF0, 0xF0, 0xF0), // the window's own background
            .arrowLeft = 540,
            .masculine = QRect(60, 60, 495, 375),
            .feminine = QRect(1140, 60, 435, 375),
            .arrow = QStringLiteral(":/declarations/freccia-nera.svg"),
            .spokenBox = QStringLiteral("sesso della persona deceduta"),
            .spokenMasculine = QStringLiteral("M, deceduto"),
            .spokenFeminine = QStringLiteral("F, deceduta") });
    group.captions = {
        { QStringLiteral("lblChe"), QStringLiteral("che il"), QStringLiteral("che la") },
        { QStringLiteral("lblNato"), QStringLiteral("nato a"), QStringLiteral("nata a") },
        { QStringLiteral("lblDataMorte"), QStringLiteral("è morto in data"), QStringLiteral("è morta in data") },
    };
    group.focusesSurname = false;
    group.enterMovesOn = false;
    return group;
}

} // namespace

void frmMorteWindow::optionChosen(const OptionGroup& group, bool masculine)
{
    auto* list = controls().get<QComboBox>(Relationship);
    const QString named = list->currentText();
    DeclarationWindow::optionChosen(group, masculine);
    if (group.masculine != DeceasedMale) {
        return;
    }
    // Emptying the list empties its text too: the relative named before is put back in its word for
    // the chosen sex, and no entry is chosen.
    list->clear();
    list->addItems(relativesOfSex(masculine));
    list->setCurrentIndex(-1);
    list->setEditText(counterpart(named, masculine));
}

// The death of a spouse, ascendant or descendant: the declarant's sex and the deceased's are chosen
// apart, and the deceased's block is a second wrapped paragraph under "DICHIARA".
DeclarationDescription frmMorte()
{
    using namespace sheet;
    DeclarationDescription form;
    form.optionGroups.append(deceasedSex());
    form.addOwnInputs({ Relationship, ImportedInput::txtCodFisc, QStringLiteral("txtNato"), QStringLiteral("txtData"),
        QStringLiteral("txtDataMorte"), QStringLiteral("txtLuogoMorte") });

    form.sheet = { title(QStringLiteral("Dichiarazione sostitutiva della certificazione di decesso del coniuge, "
                                        "dell'ascendente o discendente"),
        QRect(240, 60, 6735, 615)) };
    form.sheet += legalBasis(600);
    form.sheet += identityBlock({ .birthTop = 1740, .residenceTop = 2280, .addressTop = 2820 });
    form.sheet << heading(3540, 2400, 3255);

    form.sheet << words(QStringLiteral("lblChe"), QStringLiteral("che il/la"), 240, 4020)
               << choiceList(Relationship, everyRelative(), QRect(1020, 4020, 2115, 405))
               << words(QStringLiteral("Label14"), QStringLiteral("di nome"), 3240, 4020);
    form.sheet += input(ImportedInput::txtCodFisc, 4020, 4020, 3675, QStringLiteral("Label34"));
    form.sheet << words(QStringLiteral("lblNato"), QStringLiteral("nato/a a"), 240, 4440);
    form.sheet += input(QStringLiteral("txtNato"), 1140, 4440, 4395, QStringLiteral("Label41"));
    form.sheet << words(QStringLiteral("Label39"), QStringLiteral("il"), 5760, 4440);
    form.sheet += input(QStringLiteral("txtData"), 6060, 4440, 1635, QStringLiteral("Label40"));
    form.sheet << words(QStringLiteral("lblDataMorte"), QStringLiteral("è morto/a in data"), 240, 4860);
    form.sheet += input(QStringLiteral("txtDataMorte"), 1800, 4860, 1635, QStringLiteral("Label42"));
    form.sheet << words(QStringLiteral("Label43"), QStringLiteral("a"), 3540, 4860);
    form.sheet
        += input(QStringLiteral("txtLuogoMorte"), 3780, 4860, 3915, QStringLiteral("Label44"), QStringLiteral("."));
    // The deceased's name and date of birth stand in taller boxes than the declarant's.
    sheet::setInputHeights(form.sheet, { { ImportedInput::txtCodFisc, 315 }, { QStringLiteral("txtData"), 315 } });
    // Where the words before an input say too little of it, the input names itself.
    sheet::rowNamed(form.sheet, Relationship).accessibleName = QStringLiteral("grado di parentela");
    sheet::rowNamed(form.sheet, QStringLiteral("txtData")).accessibleName
        = QStringLiteral("data di nascita della persona deceduta");
    sheet::rowNamed(form.sheet, QStringLiteral("txtLuogoMorte")).accessibleName = QStringLiteral("luogo del decesso");
    form.closePosition = { 8415, 5490 };
    form.sheet += signing();

    DeclarationPage& page = form.page;
    page.titleLines = {
        { QStringLiteral("Dichiarazione sostitutiva della certificazione di decesso"), 10 },
        { QStringLiteral("del coniuge, dell'ascendente o discendente"), 17 },
    };
    page.identity = IdentityFull;
    page.facts = { { QStringLiteral("{lblChe} {cboParente} di nome {%1} {lblNato} {txtNato} il {txtData} "
                                    "{lblDataMorte} {txtDataMorte} a {txtLuogoMorte}.")
                         .arg(ImportedInput::txtCodFisc),
        0, 0, 1, true } };
    page.filledSignatureGap = 7;

    const QString date = QStringLiteral(" il ") + dots(7) + u'/' + dots(7) + u'/' + dots(12);
    page.blankFacts = marginLines({
        QStringLiteral("che il/la² ") + dots(35) + QStringLiteral(" di nome ") + dots(78),
        QStringLiteral("nato/a a ") + dots(71) + QStringLiteral(" Prov. ") + dots(16) + date,
        QStringLiteral("è morto/a a ") + dots(63) + QStringLiteral(" Prov. ") + dots(16) + date + QStringLiteral(" ."),
    });
    page.blankSignatureGap = 4;
    page.blankExtraFootnotes = marginLines(
        { QStringLiteral("² Indicare il rapporto di parentela del/la deceduto/a con il dichiarante.") }, 0);
    return form;
}

#include "moc_frmMorteWindow.cpp"
