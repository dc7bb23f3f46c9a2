#pragma once

#include <QString>

// The inputs an import writes, by their names: the ten every declaration has, then the form's own.
// The sheets, the pages and the window name these inputs through them, so an input and what an
// import writes into it cannot drift apart.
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
