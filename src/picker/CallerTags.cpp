/*
 * Holds the fixed table of declaration forms that the record picker serves, and turns a chosen
 * record into the control names and values written into one of them. Each entry pairs "Keep" plus
 * a name with the window "frm" plus that name. findCallerTag matches a text exactly against the
 * table. importedTexts then builds ten standard entries, plus a txtCodFisc entry for the forms
 * made with withCodFisc.
 */
#include "picker/CallerTags.h"

namespace {

CallerTag plain(const char* name)
{
    return { QStringLiteral("Keep") + QLatin1String(name), QStringLiteral("frm") + QLatin1String(name) };
}

CallerTag withCodFisc(const char* name, RubricaRecord::Field source, const QString& prefix = {})
{
    // Example: withCodFisc("Studio", F::Studio, "di possedere ") gives tag KeepStudio and window
    // frmStudio. Its txtCodFisc is that prefix followed by the trimmed Studio field.
    CallerTag caller = plain(name);
    caller.fillsCodFisc = true;
    caller.codFiscSource = source;
    caller.codFiscPrefix = prefix;
    return caller;
}

} // namespace

const QList<CallerTag>& callerTags()
{
    using F = RubricaRecord;
    // Built once on first call and kept for the program's life, so findCallerTag can hand out
    // pointers into it.
    static const QList<CallerTag> tags = {
        plain("Vita"),
        plain("Penale"),
        plain("Politici"),
        plain("Casaling"),
        withCodFisc("Fiscale", F::CodFisc),
        withCodFisc("Iva", F::IVA),
        withCodFisc("Citizen", F::LuogoNasc),
        plain("Nascita"),
        plain("Residenz"),
        withCodFisc("StatoCiv", F::Civile),
        withCodFisc("Leva", F::Leva),
        withCodFisc("Pensione", F::Pensione),
        withCodFisc("Albo", F::Albo),
        withCodFisc("Associa", F::Associa),
        plain("Reddito"),
        plain("Assolvo"),
        plain("Carico"),
        plain("Registri"),
        withCodFisc("Famiglia", F::Famiglia),
        withCodFisc("Studio", F::Studio, QStringLiteral("di possedere ")),
        plain("Tutore"),
        plain("Studente"),
        plain("Disoccup"),
        plain("Figlio"),
        plain("Generica"),
        plain("Morte"),
        plain("Notorio"),
        plain("Conforme"),
        plain("Giudizio"),
        plain("Commerci"),
    };
    return tags;
}

const CallerTag* findCallerTag(const QString& text)
{
    for (const CallerTag& caller : callerTags()) {
        if (caller.tag == text) {
            // The thirty names are distinct, so at most one entry can match and the order only
            // decides how soon the loop stops.
            return &caller;
        }
    }
    return nullptr;
}

QList<QPair<QString, QString>> importedTexts(const CallerTag& caller, const RubricaRecord& record)
{
    using F = RubricaRecord;
    QList<QPair<QString, QString>> texts = {
        { QStringLiteral("txtCognome"), record.trimmed(F::Cognome) },
        { QStringLiteral("txtNome"), record.trimmed(F::Nome) },
        { QStringLiteral("txtLuogoNasc"), record.trimmed(F::LuogoNasc) },
        { QStringLiteral("txtDataNasc"), record.trimmed(F::DataNasc) },
        { QStringLiteral("txtVia"), record.trimmed(F::Indirizzo) },
        { QStringLiteral("txtNum"), record.trimmed(F::Num) },
        { QStringLiteral("txtCitta"), record.trimmed(F::Citta) },
        { QStringLiteral("txtQua"), record.trimmed(F::Citta) },
        { QStringLiteral("txtProv"), record.trimmed(F::Prov) },
        { QStringLiteral("txtCAP"), record.trimmed(F::CodPostale) },
    };
    if (caller.fillsCodFisc) {
        // Appended after the address fields, so txtCodFisc is always the last pair written.
        texts.append({ QStringLiteral("txtCodFisc"), caller.codFiscPrefix + record.trimmed(caller.codFiscSource) });
    }
    return texts;
}
