#pragma once

#include "DeclarationPageTable.h"

#include "platform/RecordingPrinter.h"

#include <gtest/gtest.h>

// The recording printer on a sheet wide enough for every fixed line. Its metric gives every
// character the width of a capital, so the dotted lines, drawn for the narrow full stop of a real
// typeface, would otherwise run past its right edge and go on on the next line.
class WidePaperPrinter : public RecordingPrinter {
public:
    static constexpr double Width = 24000;

protected:
    double printableWidth() override { return Width; }
};

inline QString dump(const RecordingPrinter::Document& document)
{
    QString out;
    for (const RecordingPrinter::Text& t : document) {
        out += QStringLiteral("[%1 tab %2 size %3%4] %5\n")
                   .arg(t.y)
                   .arg(t.tab)
                   .arg(t.size)
                   .arg(t.bold ? QStringLiteral(" bold") : QString())
                   .arg(t.text);
    }
    return out;
}

// Checks a printed page line by line: text, tab column, size and bold, empty lines and order, the
// typeface, and the place of each line (the 600-twip margin, a tab column n at n - 1 average
// character widths from it).
inline void expectPage(const RecordingPrinter::Document& printed, const expected::Page& page)
{
    ASSERT_EQ(printed.size(), page.size()) << dump(printed).toStdString();
    double lastY = -1;
    for (qsizetype i = 0; i < page.size(); ++i) {
        const RecordingPrinter::Text& line = printed.at(i);
        const expected::Line& want = page.at(i);
        SCOPED_TRACE(QStringLiteral("line %1: %2").arg(i + 1).arg(want.text).toStdString());
        EXPECT_EQ(line.text, want.text);
        EXPECT_EQ(line.tab, want.tab);
        EXPECT_EQ(line.size, want.size);
        EXPECT_EQ(line.bold, want.bold);
        EXPECT_EQ(line.fontName, QStringLiteral("Times New Roman"));
        EXPECT_FALSE(line.italic);
        EXPECT_FALSE(line.underline);
        EXPECT_EQ(line.page, 1);
        EXPECT_GT(line.y, lastY);
        lastY = line.y;
        if (!want.text.isEmpty()) {
            const double column = want.tab > 0 ? (want.tab - 1) * want.size * 10 : 0;
            EXPECT_EQ(line.x, 600 + column);
        }
    }
}
