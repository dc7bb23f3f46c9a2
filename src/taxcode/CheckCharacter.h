#pragma once

#include <QString>
#include <QStringView>

class MessageBoxes;

// The check character of a tax code. Given fifteen (or any number other than sixteen) characters
// it answers the check letter; given sixteen it answers "Esatto" or "Errato"; a code that fails
// the format test (six letters, two digits, a letter, two digits, a letter) answers "*****".
// The code is upper-cased in the caller's variable. Mode 1 reports the outcome in message boxes
// instead and answers empty text; every other mode is the plain one.
QString CHKFISC(QString& Codice, int S, MessageBoxes& messages);
// The plain mode, which shows nothing.
QString CHKFISC(QString& Codice);

// The plain answer for a code already in upper case, without copying it.
QStringView checkResult(QStringView upperCasedCode);
