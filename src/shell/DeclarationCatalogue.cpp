/*
 * Holds the fixed catalogue of the thirty declarations and maps a text chosen in the list to the
 * window it opens. The catalogue is built once, in the order the list shows it. Lookup walks a
 * copy of it sorted by comparison order, also built once, and returns the window of the first
 * entry whose text matches.
 */
#include "shell/DeclarationCatalogue.h"

#include <algorithm>

const QList<CatalogueEntry>& declarationCatalogue()
{
    // Built on the first call and kept for the program's life. The third value of each row is its
    // place in the lookup order; the thirty values are distinct and run from 1 to 30, so frmVita
    // is tried first and frmCommerci last.
    static const QList<CatalogueEntry> entries {
        { QStringLiteral(" - Nascita"), QStringLiteral("frmNascita"), 7 },
        { QStringLiteral(" - Residenza"), QStringLiteral("frmResidenz"), 8 },
        { QStringLiteral(" - Cittadinanza"), QStringLiteral("frmCitizen"), 9 },
        { QStringLiteral(" - Godimento dei diritti politici"), QStringLiteral("frmPolitici"), 3 },
        { QStringLiteral(" - Stato civile"), QStringLiteral("frmStatoCiv"), 10 },
        { QStringLiteral(" - Stato di disoccupazione"), QStringLiteral("frmDisoccup"), 23 },
        { QStringLiteral(" - Stato di pensionato e categoria di pensione"), QStringLiteral("frmPensione"), 12 },
        { QStringLiteral(" - Stato di studente"), QStringLiteral("frmStudente"), 22 },
        { QStringLiteral(" - Stato di casalinga"), QStringLiteral("frmCasaling"), 4 },
        { QStringLiteral(" - Qualità di legale rappresentante di persone fisiche o giuridiche, ecc."),
            QStringLiteral("frmTutore"), 21 },
        { QStringLiteral(" - Esistenza in vita"), QStringLiteral("frmVita"), 1 },
        { QStringLiteral(" - Nascita del figlio"), QStringLiteral("frmFiglio"), 24 },
        { QStringLiteral(" - Decesso del coniuge, dell'ascendente o discendente"), QStringLiteral("frmMorte"), 26 },
        { QStringLiteral(" - Posizione agli effetti degli obblighi militari"), QStringLiteral("frmLeva"), 11 },
        { QStringLiteral(" - Di non aver riportato condanne penali"), QStringLiteral("frmPenale"), 2 },
        { QStringLiteral(" - Iscrizione in albi o elenchi tenuti dalla pubblica amministrazione"),
            QStringLiteral("frmAlbo"), 13 },
        { QStringLiteral(" - Iscrizione presso associazioni o formazioni sociali di qualsiasi tipo"),
            QStringLiteral("frmAssocia"), 14 },
        { QStringLiteral(" - Titolo di studio o qualifica professionale, esami sostenuti ecc."),
            QStringLiteral("frmStudio"), 20 },
        { QStringLiteral(" - Situazione reddituale o economica"), QStringLiteral("frmReddito"), 15 },
        { QStringLiteral(" - Assolvimento di specifici obblighi contributivi"), QStringLiteral("frmAssolvo"), 16 },
        { QStringLiteral(" - Possesso e numero del codice fiscale"), QStringLiteral("frmFiscale"), 5 },
        { QStringLiteral(" - Possesso e numero della partita IVA"), QStringLiteral("frmIva"), 6 },
        { QStringLiteral(" - Stato di famiglia"), QStringLiteral("frmFamiglia"), 19 },
        { QStringLiteral(" - Qualità di vivenza a carico"), QStringLiteral("frmCarico"), 17 },
        { QStringLiteral(" - Dati contenuti nei registri dello stato civile"), QStringLiteral("frmRegistri"), 18 },
        { QStringLiteral(" - Dichiarazione generica sostitutiva di certificazione"), QStringLiteral("frmGenerica"),
            25 },
        { QStringLiteral(" - Dichiarazione generica sostitutiva dell'atto di notorietà"), QStringLiteral("frmNotorio"),
            27 },
        { QStringLiteral(" - Atto di notorietà: Conformità di documento all'originale"), QStringLiteral("frmConforme"),
            28 },
        { QStringLiteral(" - Atto di notorietà: Casellario giudiziale"), QStringLiteral("frmGiudizio"), 29 },
        { QStringLiteral(" - Atto di notorietà: Iscrizione alla Camera di Commercio"), QStringLiteral("frmCommerci"),
            30 },
    };
    return entries;
}

QString declarationWindowFor(const QString& chosenText)
{
    // A sorted copy, made on the first lookup, so the list order that declarationCatalogue returns
    // stays untouched. Since every text is distinct, the order only decides which entry would win
    // if two texts were ever equal: the lower comparison order.
    static const QList<CatalogueEntry> inComparisonOrder = [] {
        QList<CatalogueEntry> sorted = declarationCatalogue();
        // std::sort is not stable, so entries sharing a comparison order would come out in no
        // fixed order; here every value is unique.
        std::sort(sorted.begin(), sorted.end(),
            [](const CatalogueEntry& a, const CatalogueEntry& b) { return a.comparisonOrder < b.comparisonOrder; });
        return sorted;
    }();
    // A linear scan with exact comparison. For example, " - Esistenza in vita" is found first, at
    // order 1, and gives frmVita. "Esistenza in vita" without the leading " - " matches nothing.
    for (const CatalogueEntry& entry : inComparisonOrder) {
        if (entry.text == chosenText) {
            return entry.window;
        }
    }
    // No match, and so also an empty text, gives an empty string, which callers take as nothing to
    // open.
    return {};
}
