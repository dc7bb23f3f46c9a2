#pragma once

#include <QStringView>

// The check character of a tax code already in upper case. Given fifteen (or any number other
// than sixteen) characters it answers the check letter; given sixteen it answers "Esatto" or
// "Errato"; a code that fails the format test (six letters, two digits, a letter, two digits, a
// letter) answers "*****".
QStringView checkResult(QStringView upperCasedCode);
