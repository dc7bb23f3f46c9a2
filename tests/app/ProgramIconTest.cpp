#include "app/ProgramIcon.h"

#include <QIcon>
#include <QImage>

#include <gtest/gtest.h>

namespace {

// The windows' icon is drawn when the program is built: it holds the pixels of every size a window
// system asks for, so that creating a window draws no SVG (an icon read from an SVG holds no sizes
// of its own, and a window system then has it drawn at four sizes as the window is created).
TEST(ProgramIconTest, HoldsDrawnPixelsOfEverySizeAWindowShows)
{
    const QIcon icon = programIcon();
    const QList<QSize> sizes = icon.availableSizes();
    for (const int side : { 16, 32, 48, 64 }) {
        SCOPED_TRACE(side);
        const QSize size(side, side);
        EXPECT_TRUE(sizes.contains(size));
        const QImage image = icon.pixmap(size).toImage();
        ASSERT_EQ(image.size(), size);
        // The sheet and the pen on a transparent ground.
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
        int opaque = 0;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                opaque += qAlpha(image.pixel(x, y)) == 255;
            }
        }
        EXPECT_GT(opaque, side * side / 3);
    }
}

} // namespace
