#include "declarations/template/DeclarationDescription.h"

QList<ControlRow> OptionGroup::optionFrame(
    const QString& frame, QPoint position, const QString& masculine, const QString& feminine, const QString& caption)
{
    const FontSpec small { QStringLiteral("MS Sans Serif"), 8.25, true };
    ControlRow box { frame, ControlKind::Frame, QRect(position, QSize(735, 855)), caption };
    box.font = small;
    box.background = Qt::white;
    QList<ControlRow> rows { box };
    int top = 240;
    for (const auto& [name, text] :
        { std::pair { masculine, QStringLiteral("M") }, { feminine, QStringLiteral("F") } }) {
        ControlRow option { name, ControlKind::OptionButton, QRect(120, top, 495, 240), text };
        option.font = small;
        option.foreground = QColor(0xFF, 0x00, 0x00);
        option.parent = frame;
        rows.append(option);
        top += 240;
    }
    return rows;
}

OptionGroup sexOptions(const QString& masculineBirth, const QString& feminineBirth, QPoint position)
{
    OptionGroup group;
    group.rows = OptionGroup::optionFrame(QStringLiteral("frmSesso"), position);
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
    return { QStringLiteral("txtCognome"), QStringLiteral("txtNome") };
}

QStringList birthInputs()
{
    return { QStringLiteral("txtLuogoNasc"), QStringLiteral("txtDataNasc") };
}

QStringList residenceInputs()
{
    return { QStringLiteral("txtCitta"), QStringLiteral("txtProv"), QStringLiteral("txtCAP"), QStringLiteral("txtVia"),
        QStringLiteral("txtNum") };
}

QStringList signingInputs()
{
    return { QStringLiteral("txtQua"), QStringLiteral("txtOggi") };
}

} // namespace

QStringList commonInputs()
{
    return nameInputs() + birthInputs() + residenceInputs() + signingInputs();
}

QStringList residenceFirstInputs()
{
    return nameInputs() + residenceInputs() + birthInputs() + signingInputs();
}

void DeclarationDescription::addOwnInputs(const QStringList& inputs)
{
    qsizetype at = tabOrder.indexOf(QStringLiteral("txtQua"));
    if (at < 0) {
        at = tabOrder.size();
    }
    for (const QString& input : inputs) {
        tabOrder.insert(at++, input);
    }
    if (requiredGroups.isEmpty()) {
        requiredGroups.append(QStringList());
    }
    requiredGroups.first() += inputs;
    resetList += inputs;
}
