/*
 * Builds the rows of the two sex choices, the standard orders of identity inputs, and the way a
 * description adds its own inputs to tab order, required inputs and reset.
 */
#include "declarations/template/DeclarationDescription.h"

#include "declarations/index/ImportedInput.h"

namespace {

// An option of a sex choice: its letter in red bold MS Sans Serif, inside the box that holds it.
ControlRow sexOption(const QString& name, const QString& letter, const QRect& place, const QString& box)
{
    ControlRow option { name, ControlKind::OptionButton, place, letter };
    option.font = FontSpec { QStringLiteral("MS Sans Serif"), 8.25, true };
    // Pure red, matching the letter's role as the option caption.
    option.foreground = QColor(0xFF, 0x00, 0x00);
    option.parent = box;
    return option;
}

} // namespace

QList<ControlRow> OptionGroup::optionFrame(
    const QString& frame, QPoint position, const QString& masculine, const QString& feminine, const QString& caption)
{
    // A 735 by 855 frame; the options sit inside at x 120, M at top 240 and F at top 480.
    ControlRow box { frame, ControlKind::Frame, QRect(position, QSize(735, 855)), caption };
    box.font = FontSpec { QStringLiteral("MS Sans Serif"), 8.25, true };
    box.background = Qt::white;
    return { box, sexOption(masculine, QStringLiteral("M"), QRect(120, 240, 495, 240), frame),
        sexOption(feminine, QStringLiteral("F"), QRect(120, 480, 495, 240), frame) };
}

QList<ControlRow> OptionGroup::arrowBox(const QString& masculine, const QString& feminine, const ArrowBox& layout)
{
    // A panel named Picture3 with a 480 by 480 arrow image at arrowLeft; the layout supplies the
    // options' places and the spoken names.
    ControlRow box { QStringLiteral("Picture3"), ControlKind::Panel, layout.box };
    box.background = layout.background;
    box.accessibleName = layout.spokenBox;
    ControlRow arrow { QStringLiteral("Image1"), ControlKind::Image, QRect(layout.arrowLeft, 0, 480, 480) };
    arrow.picture = layout.arrow;
    arrow.parent = box.name;
    ControlRow male = sexOption(masculine, QStringLiteral("M"), layout.masculine, box.name);
    male.accessibleName = layout.spokenMasculine;
    ControlRow female = sexOption(feminine, QStringLiteral("F"), layout.feminine, box.name);
    female.accessibleName = layout.spokenFeminine;
    return { box, arrow, male, female };
}

OptionGroup sexOptions(const QString& masculineBirth, const QString& feminineBirth, QPoint position)
{
    OptionGroup group;
    group.rows = OptionGroup::optionFrame(QStringLiteral("frmSesso"), position);
    // Each entry names a label and its masculine and feminine captions.
    group.captions = {
        { QStringLiteral("lblIo"), QStringLiteral("Il sottoscritto"), QStringLiteral("La sottoscritta") },
        { QStringLiteral("lblNasc"), masculineBirth, feminineBirth },
    };
    return group;
}

namespace {

// The blocks of the identity, each in the order the sheet reads it.
QStringList nameInputs()
{
    return { ImportedInput::txtCognome, ImportedInput::txtNome };
}

QStringList birthInputs()
{
    return { ImportedInput::txtLuogoNasc, ImportedInput::txtDataNasc };
}

QStringList residenceInputs()
{
    return { ImportedInput::txtCitta, ImportedInput::txtProv, ImportedInput::txtCAP, ImportedInput::txtVia,
        ImportedInput::txtNum };
}

QStringList signingInputs()
{
    return { ImportedInput::txtQua, QStringLiteral("txtOggi") };
}

} // namespace

QStringList commonInputs()
{
    // Birth comes before residence here; residenceFirstInputs below swaps the two.
    return nameInputs() + birthInputs() + residenceInputs() + signingInputs();
}

QStringList residenceFirstInputs()
{
    return nameInputs() + residenceInputs() + birthInputs() + signingInputs();
}

void DeclarationDescription::addOwnInputs(const QStringList& inputs)
{
    // Own inputs go just before txtQua, or at the end without it: [txtCognome, …, txtQua, txtOggi]
    // plus [a, b] gives [txtCognome, …, a, b, txtQua, txtOggi].
    qsizetype at = tabOrder.indexOf(ImportedInput::txtQua);
    if (at < 0) {
        at = tabOrder.size();
    }
    for (const QString& input : inputs) {
        tabOrder.insert(at++, input);
    }
    // With no required group yet, an empty first group is made to take the inputs.
    if (requiredGroups.isEmpty()) {
        requiredGroups.append(QStringList());
    }
    requiredGroups.first() += inputs;
    resetList += inputs;
}
