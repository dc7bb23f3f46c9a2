/*
 * Builds the table of declarations once from the rows of VERNUBO_DECLARATIONS and finds entries by
 * window, caller tag or catalogue text with a linear search. It also turns an archive record into
 * the texts an import writes. Lookups return pointers into the function-local static list, so they
 * stay valid for the rest of the run.
 */
#include "declarations/index/DeclarationIndex.h"

namespace {

DeclarationEntry entry(const char* window, const char* catalogueText)
{
    const QString name = QString::fromUtf8(window);
    // The caller tag is "Keep" plus the name from its fourth character on, so "frmVita" gives
    // "KeepVita".
    return { name, QString::fromUtf8(catalogueText), QStringLiteral("Keep") + name.mid(3) };
}

// Chosen when a row names a record field after its text. The prefix defaults to empty; only
// frmStudio's row passes one, "di possedere ".
DeclarationEntry entry(
    const char* window, const char* catalogueText, RubricaRecord::Field codFiscSource, const char* codFiscPrefix = "")
{
    DeclarationEntry declaration = entry(window, catalogueText);
    declaration.fillsCodFisc = true;
    declaration.codFiscSource = codFiscSource;
    declaration.codFiscPrefix = QString::fromUtf8(codFiscPrefix);
    return declaration;
}

} // namespace

const QList<DeclarationEntry>& declarationIndex()
{
// Each row becomes entry("frmX", text, ...) with the window class dropped. The trailing comma lets
// the rows stand one after another in the braced list.
#define VERNUBO_INDEX_ENTRY(window, windowClass, ...) entry(#window, __VA_ARGS__),
    static const QList<DeclarationEntry> entries = { VERNUBO_DECLARATIONS(VERNUBO_INDEX_ENTRY) };
#undef VERNUBO_INDEX_ENTRY
    return entries;
}

namespace {

// The pointer to member picks the column to compare. The first match wins, so of two equal texts
// the earlier row is returned.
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
