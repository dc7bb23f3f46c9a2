#pragma once

#include <QList>
#include <QString>

// One entry of the catalogue of declarations: the text the list shows, the window it opens and its
// place in the order in which a chosen text is compared.
struct CatalogueEntry {
    QString text;
    QString window;
    int comparisonOrder = 0;
};

// The thirty declarations in list order. The text is the only link between the list and the
// window it opens.
const QList<CatalogueEntry>& declarationCatalogue();

// The window of the entry whose text equals the chosen text exactly (case, accents and the leading
// " - " included), compared in the catalogue's comparison order; empty when none does.
QString declarationWindowFor(const QString& chosenText);
