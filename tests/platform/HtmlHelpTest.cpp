/*
 * HtmlHelp opens a window whether or not its file exists: with no file it shows a message, and
 * with one it opens at the anchor for the topic.
 */
#include "platform/QtServices.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <gtest/gtest.h>

TEST(HtmlHelp, OpensTheTopicAndReportsAMissingFileItself)
{
    QTemporaryDir folder;
    const QString path = helpFilePath(folder.path());

    HtmlHelp missing(path);
    missing.showTopic(1005);
    ASSERT_NE(missing.window(), nullptr);
    EXPECT_TRUE(missing.window()->toPlainText().contains(QStringLiteral("Guida non disponibile")));
    missing.window()->close();

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The anchor topic1005 is the fragment showTopic(1005) is expected to set.
    file.write("<html><body><a name=\"topic1005\"></a><h2>Dichiarazioni</h2></body></html>");
    file.close();
    HtmlHelp present(path);
    present.showTopic(1005);
    EXPECT_EQ(present.window()->source().fragment(), QStringLiteral("topic1005"));
    EXPECT_TRUE(present.window()->toPlainText().contains(QStringLiteral("Dichiarazioni")));
    present.window()->close();
}
