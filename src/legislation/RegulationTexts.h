#pragma once

#include "legislation/GuidanceTopic.h"
#include "legislation/RegulationChapter.h"

#include <QString>
#include <QStringList>

// The texts of the legislation viewer: the four chapters of the regulation and the four guidance
// topics, compiled into the program. Each text is a list of paragraphs (a topic's heading counts as
// its first paragraph) shown one under the other with one empty line between them.
class RegulationTexts {
public:
    // Carriage return, line feed, carriage return, line feed: one empty line between paragraphs.
    static QString paragraphSeparator();

    // The paragraphs one after the other, the separator between two of them and nowhere else.
    static QString joinParagraphs(const QStringList& paragraphs);

    // The paragraphs of a chapter, its heading first. A paragraph whose official wording the
    // program does not hold is its opening words, " [...] " and "[Sintesi: ...]".
    static QStringList chapterParagraphs(RegulationChapter chapter);
    static QString chapterText(RegulationChapter chapter);

    // The heading of a topic followed by its blocks.
    static QStringList topicBlocks(GuidanceTopic topic);
    static QString topicText(GuidanceTopic topic);
};
