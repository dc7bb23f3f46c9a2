#include "declarations/template/WordWrap.h"

#include "platform/BlankTrim.h"
#include "platform/Printer.h"

#include <QStringList>

QString PopFirstWord(QString& line)
{
    const QString trimmed = trimBlanks(line);
    const qsizetype blank = trimmed.indexOf(u' ');
    if (blank < 0) {
        line.clear();
        return trimmed;
    }
    line = trimBlanks(trimmed.mid(blank + 1));
    return trimmed.left(blank);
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

    for (QString rest : piecesOf(text)) {
        QString line = PopFirstWord(rest);
        while (true) {
            const QString word = PopFirstWord(rest);
            if (word.isEmpty()) {
                printOneLine(line);
                break;
            }
            const QString candidate = line + u' ' + word;
            if (printer.textWidth(candidate) <= available) {
                line = candidate;
            } else {
                printOneLine(line);
                line = word;
            }
        }
    }
}
