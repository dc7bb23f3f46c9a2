#pragma once

#include <QPoint>
#include <QSize>

// "Half of" a difference: rounded to the nearest whole number with halves going to the even
// neighbour, then halved as whole numbers with the remainder dropped towards zero. Offsets may be
// negative (a window smaller than its panel) and are not limited to 16 bits.
long long halfOf(double difference);

// Where a full-screen window puts its main panel, in twips.
QPoint centredPanelOffset(QSize windowTwips, QSize panelTwips);

// Where a dialog puts itself on the screen, in twips.
QPoint centredDialogOrigin(QSize screenTwips, QSize dialogTwips);
