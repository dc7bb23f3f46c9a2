#pragma once

#include "declarations/template/DeclarationDescription.h"
#include "declarations/template/SheetRows.h"

#include <QList>
#include <QRect>
#include <QString>

// What tells the declarations in lieu of the act of notoriety apart on their common frame: the
// title band, what stands under "DICHIARA" and what the two pages declare. The frame itself (the
// declarant's data, the arrow to the side reserved to the receiving office and that side, the
// texts, the messages and the pages' common lines) is the same for all.
struct NotorietyForm {
    QString banner; // the title band's picture, in the notoriety pictures
    int sanctionsTop = 3540; // Label21
    QRect headingBox { 3405, 4020, 1245, 285 }; // Label13 "DICHIARA"
    QList<ControlRow> body; // txtCodFisc and the labels around it, or a whole page more
    QList<ControlRow> signing = sheet::signing(); // the place and date of signing
    PageLines facts; // the filled page under "DICHIARA³", 14 points unless a line says otherwise
    PageLines blankFacts; // the blank model's, to write on by hand
};

// The bold labels of the notoriety sheets and their forms' own rows.
inline const FontSpec NotorietyLabelFont { QStringLiteral("MS Sans Serif"), 8.25, true };

// An arrow of the notoriety pictures that turns a page or a side: 480 twips square, under the hand.
ControlRow notorietyArrow(const QString& name, const QString& file, QPoint at, const QString& parent = {});

DeclarationDescription notorietyDeclaration(const NotorietyForm& form);
