#pragma once

#include "archive/RubricaRecord.h"
#include "declarations/index/ImportedInput.h"

#include <QList>
#include <QPair>
#include <QString>

// The thirty declarations in the order the catalogue shows them, one row each: the window, whose
// description is the function of that name (template/DeclarationForms.h); the class of its window,
// DeclarationWindow or a subclass where the window really differs; the catalogue text; and what
// the form's own field txtCodFisc receives from an imported record, if anything: a record field,
// with a fixed text before it. The index reads the rows without the functions and the classes, so
// it needs no widgets; the registry reads them to build each window.
// clang-format off
#define VERNUBO_DECLARATIONS(ROW) \
    ROW(frmNascita, DeclarationWindow, " - Nascita") \
    ROW(frmResidenz, DeclarationWindow, " - Residenza") \
    ROW(frmCitizen, DeclarationWindow, " - Cittadinanza", RubricaRecord::LuogoNasc) \
    ROW(frmPolitici, DeclarationWindow, " - Godimento dei diritti politici") \
    ROW(frmStatoCiv, frmStatoCivWindow, " - Stato civile", RubricaRecord::Civile) \
    ROW(frmDisoccup, DeclarationWindow, " - Stato di disoccupazione") \
    ROW(frmPensione, DeclarationWindow, " - Stato di pensionato e categoria di pensione", RubricaRecord::Pensione) \
    ROW(frmStudente, DeclarationWindow, " - Stato di studente") \
    ROW(frmCasaling, DeclarationWindow, " - Stato di casalinga") \
    ROW(frmTutore, DeclarationWindow, \
        " - Qualità di legale rappresentante di persone fisiche o giuridiche, ecc.") \
    ROW(frmVita, DeclarationWindow, " - Esistenza in vita") \
    ROW(frmFiglio, DeclarationWindow, " - Nascita del figlio") \
    ROW(frmMorte, frmMorteWindow, " - Decesso del coniuge, dell'ascendente o discendente") \
    ROW(frmLeva, DeclarationWindow, " - Posizione agli effetti degli obblighi militari", RubricaRecord::Leva) \
    ROW(frmPenale, DeclarationWindow, " - Di non aver riportato condanne penali") \
    ROW(frmAlbo, DeclarationWindow, \
        " - Iscrizione in albi o elenchi tenuti dalla pubblica amministrazione", RubricaRecord::Albo) \
    ROW(frmAssocia, DeclarationWindow, \
        " - Iscrizione presso associazioni o formazioni sociali di qualsiasi tipo", RubricaRecord::Associa) \
    ROW(frmStudio, DeclarationWindow, \
        " - Titolo di studio o qualifica professionale, esami sostenuti ecc.", RubricaRecord::Studio, \
        "di possedere ") \
    ROW(frmReddito, DeclarationWindow, " - Situazione reddituale o economica") \
    ROW(frmAssolvo, DeclarationWindow, " - Assolvimento di specifici obblighi contributivi") \
    ROW(frmFiscale, DeclarationWindow, " - Possesso e numero del codice fiscale", RubricaRecord::CodFisc) \
    ROW(frmIva, DeclarationWindow, " - Possesso e numero della partita IVA", RubricaRecord::IVA) \
    ROW(frmFamiglia, DeclarationWindow, " - Stato di famiglia", RubricaRecord::Famiglia) \
    ROW(frmCarico, DeclarationWindow, " - Qualità di vivenza a carico") \
    ROW(frmRegistri, DeclarationWindow, " - Dati contenuti nei registri dello stato civile") \
    ROW(frmGenerica, DeclarationWindow, " - Dichiarazione generica sostitutiva di certificazione") \
    ROW(frmNotorio, NotorietyWindow, " - Dichiarazione generica sostitutiva dell'atto di notorietà") \
    ROW(frmConforme, NotorietyWindow, " - Atto di notorietà: Conformità di documento all'originale") \
    ROW(frmGiudizio, NotorietyWindow, " - Atto di notorietà: Casellario giudiziale") \
    ROW(frmCommerci, CommerciWindow, " - Atto di notorietà: Iscrizione alla Camera di Commercio")
// clang-format on

// One declaration of the program, as its row gives it. The window name is the one the registry
// builds; the catalogue text is the only link between the catalogue's list and that window; the
// caller tag is "Keep" and the window name without "frm", the text the record picker shows.
struct DeclarationEntry {
    QString window;
    QString catalogueText;
    QString callerTag;
    // What the form's own field txtCodFisc receives from an imported record, if anything: a record
    // field, with a fixed text before it.
    bool fillsCodFisc = false;
    RubricaRecord::Field codFiscSource = RubricaRecord::CodFisc;
    QString codFiscPrefix;
};

// The thirty declarations in the order the catalogue shows them.
const QList<DeclarationEntry>& declarationIndex();

// The declaration built as this window; nullptr for any other name.
const DeclarationEntry* findDeclaration(const QString& window);

// The declaration whose caller tag equals `text` exactly (case and blanks count); nullptr for any
// other text.
const DeclarationEntry* findCallerTag(const QString& text);

// The window of the catalogue entry whose text equals the chosen text exactly (case, accents and
// the leading " - " included); empty when none does.
QString declarationWindowFor(const QString& chosenText);

// Input name and value, in the order they are written.
using ImportedTexts = QList<QPair<QString, QString>>;

// The texts an import writes into the declaration's form. Every value is its field without leading
// and trailing blanks; the town of residence also becomes the place of signing (txtQua).
ImportedTexts importedTexts(const DeclarationEntry& declaration, const RubricaRecord& record);
