#pragma once

#include "archive/RubricaRecord.h"

#include <QList>
#include <QPair>
#include <QString>

// One declaration of the program. The window name is the one the registry builds; the catalogue
// text is the only link between the catalogue's list and that window; the caller tag is "Keep"
// and the window name without "frm", the text the window leaves in the record picker.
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

// The inputs an import writes, by their names: the ten every declaration has, then the form's own.
namespace ImportedInput {
inline const QString txtCognome = QStringLiteral("txtCognome");
inline const QString txtNome = QStringLiteral("txtNome");
inline const QString txtLuogoNasc = QStringLiteral("txtLuogoNasc");
inline const QString txtDataNasc = QStringLiteral("txtDataNasc");
inline const QString txtVia = QStringLiteral("txtVia");
inline const QString txtNum = QStringLiteral("txtNum");
inline const QString txtCitta = QStringLiteral("txtCitta");
inline const QString txtQua = QStringLiteral("txtQua");
inline const QString txtProv = QStringLiteral("txtProv");
inline const QString txtCAP = QStringLiteral("txtCAP");
inline const QString txtCodFisc = QStringLiteral("txtCodFisc");
} // namespace ImportedInput

// Input name and value, in the order they are written.
using ImportedTexts = QList<QPair<QString, QString>>;

// The texts an import writes into the declaration's form. Every value is its field without leading
// and trailing blanks; the town of residence also becomes the place of signing (txtQua).
ImportedTexts importedTexts(const DeclarationEntry& declaration, const RubricaRecord& record);
