/*
 * Centres a panel or dialog by halving the size difference in twips.
 */
#include "platform/Centring.h"

#include <cmath>

long long halfOf(double difference)
{
    const auto whole = static_cast<long long>(std::nearbyint(difference));
    // Integer division truncates toward zero: 7 gives 3, and -7 gives -3.
    return whole / 2;
}

QPoint centredPanelOffset(QSize windowTwips, QSize panelTwips)
{
    const auto top = halfOf(double(windowTwips.height()) - panelTwips.height());
    const auto left = halfOf(double(windowTwips.width()) - panelTwips.width());
    return QPoint(int(left), int(top));
}

QPoint centredDialogOrigin(QSize screenTwips, QSize dialogTwips)
{
    return centredPanelOffset(screenTwips, dialogTwips);
}
