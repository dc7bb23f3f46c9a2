#pragma once

#include <QStringList>

// The 104 province codes in the order the choice lists receive them; "EE" is a foreign state.
const QStringList& provinceList();

// The codes as a sorted choice list shows them and the type-ahead scans them.
QStringList sortedProvinceList();

// The type-ahead of a province box: the index of the first item, from the top, that begins with
// the typed text (both taken in capitals); -1 when none does. An empty text finds the first item.
int provinceTypeAhead(const QStringList& items, const QString& typed);
