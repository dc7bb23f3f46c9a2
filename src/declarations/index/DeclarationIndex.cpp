#include "declarations/index/DeclarationIndex.h"

namespace {

DeclarationEntry plain(const char* window, const char* catalogueText, const char* callerTag)
{
    return { QString::fromUtf8(window), QString::fromUtf8(catalogueText), QString::fromUtf8(callerTag) };
}

DeclarationEntry withCodFisc(const char* window, const char* catalogueText, const char* callerTag,
    RubricaRecord::Field source, const QString& prefix = {})
{
    DeclarationEntry entry = plain(window, catalogueText, callerTag);
    entry.fillsCodFisc = true;
    entry.codFiscSource = source;
    entry.codFiscPrefix = prefix;
    return entry;
}

} // namespace

const QList<DeclarationEntry>& declarationIndex()
{
    using F = RubricaRecord;
    static const QList<DeclarationEntry> entries = {
        plain("frmNascita", " - Nascita", "KeepNascita"),
        plain("frmResidenz", " - Residenza", "KeepResidenz"),
        withCodFisc("frmCitizen", " - Cittadinanza", "KeepCitizen", F::LuogoNasc),
        plain("frmPolitici", " - Godimento dei diritti politici", "KeepPolitici"),
        withCodFisc("frmStatoCiv", " - Stato civile", "KeepStatoCiv", F::Civile),
        plain("frmDisoccup", " - Stato di disoccupazione", "KeepDisoccup"),
        withCodFisc("frmPensione", " - Stato di pensionato e categoria di pensione", "KeepPensione", F::Pensione),
        plain("frmStudente", " - Stato di studente", "KeepStudente"),
        plain("frmCasaling", " - Stato di casalinga", "KeepCasaling"),
        plain("frmTutore", " - Qualità di legale rappresentante di persone fisiche o giuridiche, ecc.", "KeepTutore"),
        plain("frmVita", " - Esistenza in vita", "KeepVita"),
        plain("frmFiglio", " - Nascita del figlio", "KeepFiglio"),
        plain("frmMorte", " - Decesso del coniuge, dell'ascendente o discendente", "KeepMorte"),
        withCodFisc("frmLeva", " - Posizione agli effetti degli obblighi militari", "KeepLeva", F::Leva),
        plain("frmPenale", " - Di non aver riportato condanne penali", "KeepPenale"),
        withCodFisc(
            "frmAlbo", " - Iscrizione in albi o elenchi tenuti dalla pubblica amministrazione", "KeepAlbo", F::Albo),
        withCodFisc("frmAssocia", " - Iscrizione presso associazioni o formazioni sociali di qualsiasi tipo",
            "KeepAssocia", F::Associa),
        withCodFisc("frmStudio", " - Titolo di studio o qualifica professionale, esami sostenuti ecc.", "KeepStudio",
            F::Studio, QStringLiteral("di possedere ")),
        plain("frmReddito", " - Situazione reddituale o economica", "KeepReddito"),
        plain("frmAssolvo", " - Assolvimento di specifici obblighi contributivi", "KeepAssolvo"),
        withCodFisc("frmFiscale", " - Possesso e numero del codice fiscale", "KeepFiscale", F::CodFisc),
        withCodFisc("frmIva", " - Possesso e numero della partita IVA", "KeepIva", F::IVA),
        withCodFisc("frmFamiglia", " - Stato di famiglia", "KeepFamiglia", F::Famiglia),
        plain("frmCarico", " - Qualità di vivenza a carico", "KeepCarico"),
        plain("frmRegistri", " - Dati contenuti nei registri dello stato civile", "KeepRegistri"),
        plain("frmGenerica", " - Dichiarazione generica sostitutiva di certificazione", "KeepGenerica"),
        plain("frmNotorio", " - Dichiarazione generica sostitutiva dell'atto di notorietà", "KeepNotorio"),
        plain("frmConforme", " - Atto di notorietà: Conformità di documento all'originale", "KeepConforme"),
        plain("frmGiudizio", " - Atto di notorietà: Casellario giudiziale", "KeepGiudizio"),
        plain("frmCommerci", " - Atto di notorietà: Iscrizione alla Camera di Commercio", "KeepCommerci"),
    };
    return entries;
}

namespace {

const DeclarationEntry* findBy(QString DeclarationEntry::*column, const QString& text)
{
    for (const DeclarationEntry& entry : declarationIndex()) {
        if (entry.*column == text) {
            return &entry;
        }
    }
    return nullptr;
}

} // namespace

const DeclarationEntry* findDeclaration(const QString& window)
{
    return findBy(&DeclarationEntry::window, window);
}

const DeclarationEntry* findCallerTag(const QString& text)
{
    return findBy(&DeclarationEntry::callerTag, text);
}

QString declarationWindowFor(const QString& chosenText)
{
    const DeclarationEntry* entry = findBy(&DeclarationEntry::catalogueText, chosenText);
    return entry ? entry->window : QString();
}

ImportedTexts importedTexts(const DeclarationEntry& declaration, const RubricaRecord& record)
{
    using F = RubricaRecord;
    namespace I = ImportedInput;
    ImportedTexts texts = {
        { I::txtCognome, record.trimmed(F::Cognome) },
        { I::txtNome, record.trimmed(F::Nome) },
        { I::txtLuogoNasc, record.trimmed(F::LuogoNasc) },
        { I::txtDataNasc, record.trimmed(F::DataNasc) },
        { I::txtVia, record.trimmed(F::Indirizzo) },
        { I::txtNum, record.trimmed(F::Num) },
        { I::txtCitta, record.trimmed(F::Citta) },
        { I::txtQua, record.trimmed(F::Citta) },
        { I::txtProv, record.trimmed(F::Prov) },
        { I::txtCAP, record.trimmed(F::CodPostale) },
    };
    if (declaration.fillsCodFisc) {
        texts.append({ I::txtCodFisc, declaration.codFiscPrefix + record.trimmed(declaration.codFiscSource) });
    }
    return texts;
}
