/*
 * Reads the chapter and topic texts from compiled-in resources and splits each file into
 * paragraphs at the CR LF CR LF separator. It joins them back with that same separator for
 * display. The list form and the joined form share one reading path, so they stay in step.
 */
#include "legislation/RegulationTexts.h"

#include <QFile>

namespace {

QString chapterResource(RegulationChapter chapter)
{
    // Chapter values start at 1, so CapoIII maps to capo3.txt.
    return QStringLiteral(":/legislation/texts/capo%1.txt").arg(int(chapter));
}

QString topicResource(GuidanceTopic topic)
{
    switch (topic) {
    case GuidanceTopic::Chi:
        return QStringLiteral(":/legislation/texts/chi.txt");
    case GuidanceTopic::Cosa:
        return QStringLiteral(":/legislation/texts/cosa.txt");
    case GuidanceTopic::Dove:
        return QStringLiteral(":/legislation/texts/dove.txt");
    case GuidanceTopic::Quando:
        return QStringLiteral(":/legislation/texts/quando.txt");
    }
    // Reached only for a value outside the four named topics; the empty path then opens nothing.
    return {};
}

// The text files hold the paragraphs already in their shown form, separated as they are shown.
QStringList paragraphsOf(const QString& resource)
{
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly)) {
        // A resource that cannot be opened gives an empty list, so the joined text is empty too.
        return {};
    }
    return QString::fromUtf8(file.readAll()).split(RegulationTexts::paragraphSeparator());
}

} // namespace

QString RegulationTexts::paragraphSeparator()
{
    return QStringLiteral("\r\n\r\n");
}

QString RegulationTexts::joinParagraphs(const QStringList& paragraphs)
{
    return paragraphs.join(paragraphSeparator());
}

QStringList RegulationTexts::chapterParagraphs(RegulationChapter chapter)
{
    return paragraphsOf(chapterResource(chapter));
}

QString RegulationTexts::chapterText(RegulationChapter chapter)
{
    return joinParagraphs(chapterParagraphs(chapter));
}

QStringList RegulationTexts::topicBlocks(GuidanceTopic topic)
{
    return paragraphsOf(topicResource(topic));
}

QString RegulationTexts::topicText(GuidanceTopic topic)
{
    return joinParagraphs(topicBlocks(topic));
}
