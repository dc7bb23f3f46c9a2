#pragma once

#include "archive/RubricaRecord.h"

#include <QList>
#include <QPair>
#include <QString>

// A declaration form names itself to the record picker with its caller tag: "Keep" and the form's
// window name without "frm" ("KeepNascita" for frmNascita).
struct CallerTag {
    QString tag;
    QString window;
    // What the form's own field txtCodFisc receives from the record, if anything: a record field,
    // with a fixed text before it.
    bool fillsCodFisc = false;
    RubricaRecord::Field codFiscSource = RubricaRecord::CodFisc;
    QString codFiscPrefix;
};

// The thirty tags in the order the picker compares them.
const QList<CallerTag>& callerTags();

// The tag that equals `text` exactly (case and blanks count); nullptr for any other text.
const CallerTag* findCallerTag(const QString& text);

// The texts the picker writes into the calling form, in order: control name and value. Every
// value is its field without leading and trailing blanks; the town of residence also becomes the
// place of signing (txtQua).
QList<QPair<QString, QString>> importedTexts(const CallerTag& caller, const RubricaRecord& record);
