#pragma once

// A printed page written out as a listing, one recorded text a line, so that an expected page is a
// file of its own that reads like the page: written once from the page's description, checked by
// eye, and changed afterwards only as a reviewed diff.
//
//   # a comment
//   = txtCognome Rossi          before printing: the control's text ("\n" stands for a line break)
//   * optFemmina                before printing: a click on the control
//   16 b t10 |Dichiarazione...| a text: its size, "b" when bold, "i" when italic, "u" when
//                               underlined, "tN" its tab column or "xN" its place in twips when it is
//                               not at the margin, the text between bars
//   14 ||                       an empty line in 14 points
//   --- page 2                  the texts after it are on the next page
//   --- margin 0                the texts after it start at 0 twips when they have no place of their
//                               own (a page whose lines start at the printable area's edge); the
//                               margin is 600 twips until a listing says otherwise
//
// A typeface other than Times New Roman is written "f=Name" with underscores for blanks. A text
// that follows another on the same line stands at its own place, right after the one before it.

#include "support/RecordingPrinter.h"

#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <gtest/gtest.h>

#include <cmath>

namespace listing {

inline const QString DefaultFont = QStringLiteral("Times New Roman");
constexpr double Margin = 600; // twips: where a line starts when it has no tab column, unless the listing says

struct Step {
    enum Kind { SetText, Click } kind;
    QString control;
    QString text;
};

struct Line {
    QString text;
    double size = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int tab = 0;
    double x = Margin;
    QString font = DefaultFont;
    int page = 1;
};

struct Listing {
    QList<Step> steps;
    QList<Line> lines;
    double margin = Margin; // where the first lines start when they have no place of their own
    QString error; // what is wrong with the file; empty when it was read
};

inline QString unescaped(const QString& text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'\\' && i + 1 < text.size() && text.at(i + 1) == u'n') {
            out += u'\n';
            ++i;
        } else {
            out += text.at(i);
        }
    }
    return out;
}

inline Listing parse(const QString& content)
{
    Listing listing;
    int page = 1;
    double margin = Margin;
    bool anyLine = false;
    const QStringList rows = content.split(u'\n');
    for (qsizetype number = 0; number < rows.size(); ++number) {
        QString row = rows.at(number);
        if (row.endsWith(u'\r')) {
            row.chop(1);
        }
        if (row.isEmpty() || row.startsWith(u'#')) {
            continue;
        }
        const auto fail = [&](const QString& why) {
            listing.error = QStringLiteral("line %1: %2: %3").arg(number + 1).arg(why, row);
            return listing;
        };
        if (row.startsWith(QLatin1String("= "))) {
            const qsizetype blank = row.indexOf(u' ', 2);
            const QString control = blank < 0 ? row.mid(2) : row.mid(2, blank - 2);
            listing.steps.append({ Step::SetText, control, blank < 0 ? QString() : unescaped(row.mid(blank + 1)) });
            continue;
        }
        if (row.startsWith(QLatin1String("* "))) {
            listing.steps.append({ Step::Click, row.mid(2).trimmed(), {} });
            continue;
        }
        if (row.startsWith(QLatin1String("--- page "))) {
            page = row.mid(9).toInt();
            continue;
        }
        if (row.startsWith(QLatin1String("--- margin "))) {
            bool ok = false;
            margin = row.mid(11).toDouble(&ok);
            if (!ok) {
                return fail(QStringLiteral("no margin"));
            }
            if (!anyLine) {
                listing.margin = margin;
            }
            continue;
        }
        const qsizetype open = row.indexOf(u'|');
        if (open < 0 || !row.endsWith(u'|') || open == row.size() - 1) {
            return fail(QStringLiteral("a text stands between two bars"));
        }
        Line line;
        line.page = page;
        line.x = margin;
        line.text = row.mid(open + 1, row.size() - open - 2);
        const QStringList fields = row.left(open).split(u' ', Qt::SkipEmptyParts);
        if (fields.isEmpty()) {
            return fail(QStringLiteral("no size"));
        }
        bool ok = false;
        line.size = fields.first().toDouble(&ok);
        if (!ok) {
            return fail(QStringLiteral("no size"));
        }
        for (const QString& field : fields.mid(1)) {
            if (field == QLatin1String("b")) {
                line.bold = true;
            } else if (field == QLatin1String("i")) {
                line.italic = true;
            } else if (field == QLatin1String("u")) {
                line.underline = true;
            } else if (field.startsWith(u't')) {
                line.tab = field.mid(1).toInt(&ok);
            } else if (field.startsWith(u'x')) {
                line.x = field.mid(1).toDouble(&ok);
            } else if (field.startsWith(QLatin1String("f="))) {
                line.font = field.mid(2).replace(u'_', u' ');
            } else {
                ok = false;
            }
            if (!ok) {
                return fail(QStringLiteral("unknown field ") + field);
            }
        }
        listing.lines.append(line);
        anyLine = true;
    }
    return listing;
}

inline Listing read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Listing missing;
        missing.error = QStringLiteral("cannot read ") + path;
        return missing;
    }
    return parse(QString::fromUtf8(file.readAll()));
}

// What a printer recorded, as lines of a listing.
inline QList<Line> linesOf(const RecordingPrinter::Document& document)
{
    QList<Line> lines;
    for (const RecordingPrinter::Text& text : document) {
        Line line;
        line.text = text.text;
        line.size = text.size;
        line.bold = text.bold;
        line.italic = text.italic;
        line.underline = text.underline;
        line.tab = text.tab;
        line.x = text.x;
        line.font = text.fontName;
        line.page = text.page;
        lines.append(line);
    }
    return lines;
}

inline QString written(const Line& line, double margin = Margin)
{
    QString out = QString::number(line.size);
    if (line.bold) {
        out += QStringLiteral(" b");
    }
    if (line.italic) {
        out += QStringLiteral(" i");
    }
    if (line.underline) {
        out += QStringLiteral(" u");
    }
    if (line.tab > 0) {
        out += QStringLiteral(" t%1").arg(line.tab);
    } else if (!line.text.isEmpty() && std::abs(line.x - margin) > 0.5) {
        out += QStringLiteral(" x%1").arg(std::lround(line.x));
    }
    if (line.font != DefaultFont) {
        out += QStringLiteral(" f=") + QString(line.font).replace(u' ', u'_');
    }
    return out + QStringLiteral(" |") + line.text + u'|';
}

// The listing of a printed document, page marks included: what a reviewer compares with the page's
// description when a listing is first written. The lines are placed from the given margin.
inline QString written(const QList<Line>& lines, double margin = Margin)
{
    QString out = margin == Margin ? QString() : QStringLiteral("--- margin %1\n").arg(margin);
    int page = 1;
    for (const Line& line : lines) {
        if (line.page != page) {
            page = line.page;
            out += QStringLiteral("--- page %1\n").arg(page);
        }
        out += written(line, margin) + u'\n';
    }
    return out;
}

// Compares a printed document with its listing, line by line: text, size, bold, italic, underline,
// typeface, tab column or place, page and order. The first difference is reported with its neighbourhood.
inline ::testing::AssertionResult matches(const RecordingPrinter::Document& printed, const Listing& expected)
{
    if (!expected.error.isEmpty()) {
        return ::testing::AssertionFailure() << expected.error.toStdString();
    }
    const QList<Line> actual = linesOf(printed);
    const qsizetype common = std::min(actual.size(), expected.lines.size());
    for (qsizetype i = 0; i < common; ++i) {
        const Line& have = actual.at(i);
        const Line& want = expected.lines.at(i);
        // A line at a tab column stands where the printer's tab rule puts it; the others are placed.
        const bool samePlace = want.tab > 0 || have.text.isEmpty() || std::abs(have.x - want.x) <= 0.5;
        if (have.text != want.text || have.size != want.size || have.bold != want.bold || have.italic != want.italic
            || have.underline != want.underline || have.tab != want.tab || have.font != want.font
            || have.page != want.page || !samePlace) {
            QString context;
            for (qsizetype j = std::max<qsizetype>(0, i - 2); j < std::min(actual.size(), i + 3); ++j) {
                context += QStringLiteral("  printed %1: %2\n").arg(j + 1).arg(written(actual.at(j), expected.margin));
            }
            return ::testing::AssertionFailure()
                << "line " << i + 1 << " differs\n  expected:  " << written(want, expected.margin).toStdString()
                << " (page " << want.page << ")\n  printed:   " << written(have, expected.margin).toStdString()
                << " (page " << have.page << ", x " << have.x << ")\n"
                << context.toStdString();
        }
    }
    if (actual.size() != expected.lines.size()) {
        return ::testing::AssertionFailure()
            << "printed " << actual.size() << " lines, the listing has " << expected.lines.size() << "; first extra: "
            << (actual.size() > common ? written(actual.at(common), expected.margin)
                                       : written(expected.lines.at(common), expected.margin))
                   .toStdString();
    }
    return ::testing::AssertionSuccess();
}

// For a page that places no line by position: every text right of the margin follows the one before
// it on its line, and every other text begins a line of its own below it, on the same page or at
// the top of the next.
inline ::testing::AssertionResult printedInRows(const RecordingPrinter::Document& printed)
{
    for (qsizetype i = 1; i < printed.size(); ++i) {
        const RecordingPrinter::Text& before = printed.at(i - 1);
        const RecordingPrinter::Text& text = printed.at(i);
        const bool follows = text.x > Margin + 0.5;
        const bool inRow = follows
            ? text.page == before.page && text.y == before.y && text.x > before.x
            : (text.page == before.page && text.y > before.y) || (text.page == before.page + 1 && text.y == 0);
        if (!inRow) {
            return ::testing::AssertionFailure()
                << "line " << i + 1 << " " << (follows ? "does not follow" : "is not below")
                << " the one before: " << written(linesOf({ before, text })).toStdString();
        }
    }
    return ::testing::AssertionSuccess();
}

} // namespace listing
