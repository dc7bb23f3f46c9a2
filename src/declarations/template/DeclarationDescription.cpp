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

QStringList commonRequiredInputs()
{
    return {
        QStringLiteral("txtCognome"),
        QStringLiteral("txtNome"),
        QStringLiteral("txtLuogoNasc"),
        QStringLiteral("txtDataNasc"),
        QStringLiteral("txtCitta"),
        QStringLiteral("txtProv"),
        QStringLiteral("txtCAP"),
        QStringLiteral("txtVia"),
        QStringLiteral("txtNum"),
        QStringLiteral("txtQua"),
        QStringLiteral("txtOggi"),
    };
}

QStringList commonResetInputs()
{
    return {
        QStringLiteral("txtCognome"),
        QStringLiteral("txtNome"),
        QStringLiteral("txtCitta"),
        QStringLiteral("txtProv"),
        QStringLiteral("txtCAP"),
        QStringLiteral("txtVia"),
        QStringLiteral("txtNum"),
        QStringLiteral("txtLuogoNasc"),
        QStringLiteral("txtDataNasc"),
        QStringLiteral("txtQua"),
        QStringLiteral("txtOggi"),
    };
}

QStringList commonTabOrder(const QStringList& ownInputs)
{
    QStringList order {
        QStringLiteral("txtCognome"),
        QStringLiteral("txtNome"),
        QStringLiteral("txtLuogoNasc"),
        QStringLiteral("txtDataNasc"),
        QStringLiteral("txtCitta"),
        QStringLiteral("txtProv"),
        QStringLiteral("txtCAP"),
        QStringLiteral("txtVia"),
        QStringLiteral("txtNum"),
    };
    order += ownInputs;
    order << QStringLiteral("txtQua") << QStringLiteral("txtOggi");
    return order;
}
