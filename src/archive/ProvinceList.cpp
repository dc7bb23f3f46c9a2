/*
 * Holds the fixed province codes and the type-ahead over them: one shared list built on first use,
 * a sorted copy of it, and a top-down scan of any item list for the first match.
 */
#include "archive/ProvinceList.h"

const QStringList& provinceList()
{
    static const QStringList codes = QStringLiteral(
        "AG AL AN AO AR AP AT AV BA BL BN BG BI BO BZ BS BR CA CL CB CE CT CZ CH CO CS CR KR CN EE EN FE FI FG "
        "FO FR GE GO GR IM IS AQ SP LT LE LC LI LO LU MC MN MS MT ME MI MO NA NO NU OR PD PA PR PV PG PS PE PC "
        "PI PT PN PZ PO RG RA RC RE RI RN RM RO SA SS SV SI SR SO TA TE TR TO TP TN TV TS UD VA VE VB VC VR VV "
        "VI VT")
                                         .split(u' ');
    return codes;
}

QStringList sortedProvinceList()
{
    QStringList sorted = provinceList();
    sorted.sort();
    return sorted;
}

int provinceTypeAhead(const QStringList& items, const QString& typed)
{
    // Only the typed text is raised here; each item is raised as it is compared, so "ro" finds
    // "RO" or "Ro".
    const QString wanted = typed.toUpper();
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (items.at(i).toUpper().startsWith(wanted)) {
            return int(i);
        }
    }
    return -1;
}
