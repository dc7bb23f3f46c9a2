#include "platform/Help.h"
#include "windowing/QtServices.h"

#include <QTextBrowser>

#include <gtest/gtest.h>

// The program installed under the prefix /usr in a scratch root (the packaging.install test) finds
// its help in share/vernubo/ from its own folder, and F1 opens it at a topic.
TEST(InstalledProgram, FindsItsHelpInItsDataFolder)
{
    const QString root = qEnvironmentVariable("VERNUBO_INSTALL_ROOT");
    ASSERT_FALSE(root.isEmpty());
    const QString help = findHelpFile(root + QStringLiteral("/usr/bin"));
    EXPECT_EQ(help, root + QStringLiteral("/usr/share/vernubo/Vernubo.html"));

    HtmlHelp window(help);
    window.showTopic(1007);
    ASSERT_NE(window.window(), nullptr);
    EXPECT_EQ(window.window()->source().fragment(), QStringLiteral("topic1007"));
    EXPECT_TRUE(window.window()->toPlainText().contains(QStringLiteral("L'archivio delle persone")));
    window.window()->close();
}
