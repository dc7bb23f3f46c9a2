#include "declarations/forms/DeclarationWindows.h"
#include "declarations/index/DeclarationIndex.h"

#include <QSet>

#include <gtest/gtest.h>

// The registry builds exactly the windows the index lists: a declaration added to one and not to
// the other would be missing from the catalogue or from the picker.
TEST(DeclarationIndex, TheRegistryAndTheIndexNameTheSameThirtyWindows)
{
    QSet<QString> registered;
    for (const DeclarationForm& form : declarationForms()) {
        registered.insert(form.describe().name);
    }
    QSet<QString> indexed;
    for (const DeclarationEntry& entry : declarationIndex()) {
        indexed.insert(entry.window);
    }
    EXPECT_EQ(registered.size(), 30);
    EXPECT_EQ(indexed.size(), 30);
    EXPECT_EQ(registered, indexed);
}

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
