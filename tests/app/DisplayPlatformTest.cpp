#include "app/DisplayPlatform.h"

#include <gtest/gtest.h>

TEST(DisplayPlatformTest, XIsChosenWhereItIsAvailableUnlessTheUserChoseAPlatform)
{
    struct Case {
        const char* what;
        DisplayEnvironment environment;
        QByteArray platform;
    };
    const Case cases[] = {
        { "X alone", { "", ":0", "" }, "xcb" },
        { "Wayland alone: Qt's own choice", { "", "", "wayland-0" }, "" },
        { "Wayland with Xwayland beside it", { "", ":0", "wayland-0" }, "xcb;wayland" },
        { "the user's choice on a Wayland desktop", { "wayland", ":0", "wayland-0" }, "" },
        { "the user's choice on X", { "offscreen", ":0", "" }, "" },
        { "an empty choice is no choice", { "", ":1", "wayland-1" }, "xcb;wayland" },
        { "no display at all", { "", "", "" }, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(chosenPlatform(c.environment), c.platform);
    }
}
