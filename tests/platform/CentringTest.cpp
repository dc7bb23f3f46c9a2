/*
 * Checks the plain helpers: halving for centring, centred panel and dialog positions, trimming of
 * blanks, line-end conversion, and where the help file is looked for.
 */
#include "platform/Centring.h"
#include "platform/BlankTrim.h"
#include "platform/Help.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Traced: 2.5 rounds to 2 and halves to 1, 3.5 rounds to 4 and halves to 2; 11 halves to 5.5 and
// goes toward zero to 5, and -11 to -5.
TEST(Centring, HalfOfRoundsHalvesToEvenThenHalvesTowardZero)
{
    struct Row {
        double difference;
        long long expected;
    };
    const Row rows[] = {
        { 0, 0 }, { 10, 5 }, { 11, 5 }, { -11, -5 }, { 2.5, 1 }, { 3.5, 2 }, { -2.5, -1 }, { -3.5, -2 }, { -120, -60 },
        { 100001, 50000 }, { 5e9, 2500000000LL }, // no 16-bit or 32-bit limit
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.difference);
        EXPECT_EQ(halfOf(row.difference), row.expected);
    }
}

TEST(Centring, PanelOffsetsMayBeNegative)
{
    // Each coordinate is half the difference: 19200 minus 9375 is 9825, giving 4912; when the
    // panel is larger, 6000 minus 9375 is -3375, giving -1687.
    EXPECT_EQ(centredPanelOffset(QSize(19200, 10800), QSize(9375, 6315)), QPoint(4912, 2242));
    EXPECT_EQ(centredPanelOffset(QSize(6000, 3000), QSize(9375, 6315)), QPoint(-1687, -1657));
    EXPECT_EQ(centredDialogOrigin(QSize(19200, 10800), QSize(9270, 6210)), QPoint(4965, 2295));
}

TEST(BlankTrim, TrimsOnlyTheBlank)
{
    EXPECT_EQ(trimBlanks(QStringLiteral("  Rossi  ")), QStringLiteral("Rossi"));
    // Only the space counts as blank: tabs and newlines stay, and a string holding a tab is not
    // blank.
    EXPECT_EQ(trimBlanks(QStringLiteral("\tRossi\n")), QStringLiteral("\tRossi\n"));
    EXPECT_TRUE(isBlank(QStringLiteral("    ")));
    EXPECT_FALSE(isBlank(QStringLiteral(" \t ")));
    EXPECT_EQ(toCrLf(QStringLiteral("a\nb")), QStringLiteral("a\r\nb"));
    // A line end that is already CR LF is left as it is, not doubled.
    EXPECT_EQ(toCrLf(QStringLiteral("a\r\nb")), QStringLiteral("a\r\nb"));
    EXPECT_EQ(fromCrLf(QStringLiteral("a\r\nb")), QStringLiteral("a\nb"));
}

TEST(Help, FilePathHasOneSeparator)
{
    EXPECT_EQ(helpFilePath(QStringLiteral("/opt/vernubo")), QStringLiteral("/opt/vernubo/Vernubo.html"));
    // The root folder gives one slash, not two.
    EXPECT_EQ(helpFilePath(QStringLiteral("/")), QStringLiteral("/Vernubo.html"));
}

// The build tree has the help beside the program; an installed program has it in share/vernubo/
// under the same prefix as its bin/ (wherever the prefix is).
TEST(Help, FoundBesideTheProgramElseInTheInstalledDataFolder)
{
    struct Row {
        const char* name;
        bool beside;
        bool installed;
        QString expected; // relative to the prefix
    };
    const Row rows[] = {
        { "build tree", true, false, QStringLiteral("/bin/Vernubo.html") },
        { "installed", false, true, QStringLiteral("/share/vernubo/Vernubo.html") },
        { "both", true, true, QStringLiteral("/bin/Vernubo.html") },
        { "neither: the installed place, named by the help window", false, false,
            QStringLiteral("/share/vernubo/Vernubo.html") },
    };
    const auto writeFile = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write("<html></html>") > 0;
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QTemporaryDir prefix;
        ASSERT_TRUE(prefix.isValid());
        const QDir root(prefix.path());
        // Both folders exist in every row, so only which files are written decides the answer.
        ASSERT_TRUE(root.mkpath(QStringLiteral("bin")));
        ASSERT_TRUE(root.mkpath(QStringLiteral("share/vernubo")));
        if (row.beside) {
            ASSERT_TRUE(writeFile(prefix.path() + QStringLiteral("/bin/Vernubo.html")));
        }
        if (row.installed) {
            ASSERT_TRUE(writeFile(prefix.path() + QStringLiteral("/share/vernubo/Vernubo.html")));
        }
        // With neither file the installed path is still returned, and the help window is the one
        // to name it.
        EXPECT_EQ(findHelpFile(prefix.path() + QStringLiteral("/bin")), prefix.path() + row.expected);
    }
}
