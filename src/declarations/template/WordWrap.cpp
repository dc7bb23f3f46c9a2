#include "declarations/template/WordWrap.h"

#include "printing/Printer.h"

#include <QHash>
#include <QStringList>

QString PopFirstWord(QString& line)
{
    // Only the word and the blanks after it are looked at, so taking a long text apart word by
    // word costs time in proportion to its length.
    qsizetype start = 0;
    while (start < line.size() && line.at(start) == u' ') {
        ++start;
    }
    qsizetype end = line.indexOf(u' ', start);
    if (end < 0) {
        end = line.size();
    }
    QString word = line.mid(start, end - start);
    qsizetype next = end;
    while (next < line.size() && line.at(next) == u' ') {
        ++next;
    }
    line.remove(0, next);
    while (line.endsWith(u' ')) {
        line.chop(1);
    }
    return word;
}

namespace {

// The pieces between line feeds; a piece loses one carriage return at its end, so CR LF and a
// bare LF give the same pieces. A text ending with a line feed gets no empty piece after it.
QStringList piecesOf(const QString& text)
{
    QStringList pieces;
    qsizetype start = 0;
    do {
        qsizetype end = text.indexOf(u'\n', start);
        if (end < 0) {
            end = text.size();
        }
        QString piece = text.mid(start, end - start);
        if (piece.endsWith(u'\r')) {
            piece.chop(1);
        }
        pieces.append(piece);
        start = end + 1;
    } while (start < text.size());
    return pieces;
}

} // namespace

void PrintWrappedParagraph(Printer& printer, const QString& text)
{
    const double lineStart = printer.leftOffset() + 600;
    const double rightLimit = printer.pageWidth() - printer.leftOffset() - 900;
    const double available = rightLimit - lineStart;

    const auto printOneLine = [&](const QString& line) {
        printer.setCurrentX(lineStart);
        printer.printLine(line);
    };

    // A line's width is reckoned from its characters and the pairs they form (a pair may be
    // kerned), each measured once, and only a line that ends near the right limit is measured
    // whole: the breaks are those of measuring every candidate line, in time proportional to the
    // text.
    constexpr double Slack = 20; // twips
    QHash<char16_t, double> characterWidths;
    QHash<quint32, double> pairAdjustments;
    const auto characterWidth = [&](QChar c) {
        auto known = characterWidths.constFind(c.unicode());
        if (known == characterWidths.constEnd()) {
            known = characterWidths.insert(c.unicode(), printer.textWidth(QString(c)));
        }
        return *known;
    };
    const auto pairAdjustment = [&](QChar a, QChar b) {
        const quint32 key = (quint32(a.unicode()) << 16) | b.unicode();
        auto known = pairAdjustments.constFind(key);
        if (known == pairAdjustments.constEnd()) {
            const double pair = printer.textWidth(QString(a) + b);
            known = pairAdjustments.insert(key, pair - characterWidth(a) - characterWidth(b));
        }
        return *known;
    };
    // The width of `before` followed by text, given the width and the last character of `before`.
    const auto extended = [&](double width, QChar last, const QString& text) {
        for (const QChar c : text) {
            width += characterWidth(c) + (last.isNull() ? 0 : pairAdjustment(last, c));
            last = c;
        }
        return width;
    };
    for (QString rest : piecesOf(text)) {
        QString line = PopFirstWord(rest);
        double lineWidth = extended(0, QChar(), line);
        while (true) {
            const QString word = PopFirstWord(rest);
            if (word.isEmpty()) {
                printOneLine(line);
                break;
            }
            const QString spaced = u' ' + word;
            const double wider = extended(lineWidth, line.isEmpty() ? QChar() : line.back(), spaced);
            bool fits = wider <= available - Slack;
            if (!fits && wider <= available + Slack) {
                fits = printer.textWidth(line + spaced) <= available;
            }
            if (fits) {
                line += spaced;
                lineWidth = wider;
            } else {
                printOneLine(line);
                line = word;
                lineWidth = extended(0, QChar(), line);
            }
        }
    }
}
