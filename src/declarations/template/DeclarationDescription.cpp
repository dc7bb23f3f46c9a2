#include "declarations/template/DeclarationDescription.h"

OptionGroup sexOptions(const QString& masculineBirth, const QString& feminineBirth)
{
    OptionGroup group;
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
