#include "declarations/index/DeclarationIndex.h"

#include <QSet>

#include <gtest/gtest.h>

// The catalogue and the picker find a declaration by its text and by its tag: each must name one.
TEST(DeclarationIndex, EveryTextAndEveryTagNamesOneDeclaration)
{
    QSet<QString> texts;
    QSet<QString> tags;
    for (const DeclarationEntry& entry : declarationIndex()) {
        SCOPED_TRACE(entry.window.toStdString());
        EXPECT_TRUE(entry.catalogueText.startsWith(QStringLiteral(" - ")));
        EXPECT_EQ(entry.callerTag, QStringLiteral("Keep") + entry.window.mid(3));
        texts.insert(entry.catalogueText);
        tags.insert(entry.callerTag);
        EXPECT_EQ(declarationWindowFor(entry.catalogueText), entry.window);
        EXPECT_EQ(findCallerTag(entry.callerTag), &entry);
        EXPECT_EQ(findDeclaration(entry.window), &entry);
    }
    EXPECT_EQ(texts.size(), declarationIndex().size());
    EXPECT_EQ(tags.size(), declarationIndex().size());
}
