/*
 * Gives the one person the page tests print, with some fields filled and the rest left empty. Nome
 * starts with blanks, and Famiglia holds two lines joined by CR LF, which the PDF test reads back
 * as the separate lines "Moglie" and "Figlio".
 */
#pragma once

#include "archive/DataSheetPage.h"

// The person whose data sheet the page tests print, on the recording printer and on paper.
inline PersonTexts sampleTexts()
{
    PersonTexts texts;
    texts[RubricaRecord::Cognome] = QStringLiteral("ROSSI");
    texts[RubricaRecord::Nome] = QStringLiteral("  MARIO");
    texts[RubricaRecord::LuogoNasc] = QStringLiteral("ROMA");
    texts[RubricaRecord::DataNasc] = QStringLiteral("01/02/1960");
    texts[RubricaRecord::Indirizzo] = QStringLiteral("Via Garibaldi");
    texts[RubricaRecord::Num] = QStringLiteral("12");
    texts[RubricaRecord::Citta] = QStringLiteral("ROMA");
    texts[RubricaRecord::Prov] = QStringLiteral("RM");
    texts[RubricaRecord::CodPostale] = QStringLiteral("00184");
    texts[RubricaRecord::Web] = QStringLiteral("www.example.it");
    texts[RubricaRecord::Famiglia] = QStringLiteral("Moglie\r\nFiglio");
    texts[RubricaRecord::Pensione] = QStringLiteral("Vecchiaia");
    return texts;
}
