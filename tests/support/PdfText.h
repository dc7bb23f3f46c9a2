#pragma once

// Reading a printed PDF back as text, to check real pages line by line. Uses pdftotext from
// poppler-utils; its plain mode keeps the lines of a page in reading order and separates pages
// with a form feed.

#include "support/OwnSessionProcess.h"

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// The whole text of the PDF, pages separated by '\f'. Empty when pdftotext fails.
inline QString pdfText(const QString& pdfPath, const QStringList& extraArguments = {})
{
    OwnSessionProcess process;
    process.start(QStringLiteral("pdftotext"),
        QStringList(extraArguments) << QStringLiteral("-enc") << QStringLiteral("UTF-8") << pdfPath
                                    << QStringLiteral("-"));
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        return QString();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The printed lines in order, each trimmed of surrounding whitespace; empty lines and page breaks
// are left out.
inline QStringList pdfLines(const QString& pdfPath)
{
    QStringList lines;
    const QString text = pdfText(pdfPath);
    for (const QString& page : text.split(u'\f')) {
        for (const QString& line : page.split(u'\n')) {
            const QString trimmed = line.trimmed();
            if (!trimmed.isEmpty()) {
                lines.append(trimmed);
            }
        }
    }
    return lines;
}

// The text of each page, in order (pdftotext ends every page with a form feed).
inline QStringList pdfPages(const QString& pdfPath)
{
    QStringList pages = pdfText(pdfPath).split(u'\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) {
        pages.removeLast();
    }
    return pages;
}

// One word of a printed PDF with its place, in points from the top-left corner of its page.
struct PdfWord {
    QString text;
    double xMin = 0;
    double yMin = 0;
    double xMax = 0;
    double yMax = 0;
    int page = 0; // from 1
};

// Every word of the PDF with its bounding box (pdftotext -bbox), in reading order.
inline QList<PdfWord> pdfWords(const QString& pdfPath)
{
    QList<PdfWord> words;
    const QString html = pdfText(pdfPath, { QStringLiteral("-bbox") });
    static const QRegularExpression pageTag(QStringLiteral("<page\\b"));
    static const QRegularExpression wordTag(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">(.*)</word>"));
    int page = 0;
    for (const QString& line : html.split(u'\n')) {
        if (pageTag.match(line).hasMatch()) {
            ++page;
            continue;
        }
        const QRegularExpressionMatch m = wordTag.match(line);
        if (m.hasMatch()) {
            QString text = m.captured(5);
            text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
                .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
                .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
                .replace(QStringLiteral("&apos;"), QStringLiteral("'"))
                .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
            words.append({ text, m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                m.captured(4).toDouble(), page });
        }
    }
    return words;
}

// The names of the fonts the PDF uses (pdffonts), e.g. "LiberationSerif-Bold", without the subset
// prefix.
inline QStringList pdfFonts(const QString& pdfPath)
{
    OwnSessionProcess process;
    process.start(QStringLiteral("pdffonts"), { pdfPath });
    QStringList fonts;
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        return fonts;
    }
    const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split(u'\n');
    for (qsizetype i = 2; i < lines.size(); ++i) { // after the heading and its rule
        QString name = lines.at(i).section(u' ', 0, 0, QString::SectionSkipEmpty);
        if (name.isEmpty()) {
            continue;
        }
        if (name.size() > 7 && name.at(6) == u'+') {
            name = name.mid(7);
        }
        fonts.append(name);
    }
    return fonts;
}
