#pragma once

#include "taxcode/TaxCodeSheet.h"

#include <QString>

// The sheet the tests print, on the recording printer and on paper, and the rule that frames it.
inline TaxCodeSheet sampleSheet()
{
    using namespace Qt::StringLiterals;
    return { .person = { .surname = u"d'Angelo"_s,
                 .name = u"Nicolò"_s,
                 .sex = u"F"_s,
                 .municipality = u"Sant'Agata de' Goti"_s,
                 .province = u"bn"_s,
                 .day = u"7"_s,
                 .month = u"01"_s,
                 .year = u"80"_s },
        .code = u"DNGNCL80A47I197J"_s,
        .sentence = u"Il CAP del Comune di nascita è 82019 mentre il suo prefisso telefonico è 0823."_s };
}

inline const QString rule = QString(69, u'_');
