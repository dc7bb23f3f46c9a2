// Part of bench_print (whose main starts the application): how long a megabyte pasted into a box
// of a declaration takes to show, on the offscreen platform:
// the window is the real one, the paste goes through the box's own paste and the input guard, and
// the time runs until every line of the box has been laid out and the box painted. The free-text
// body gets one megabyte without a blank (one word) and one megabyte of ordinary text; a line edit
// and an editable list get the word through Shift+Insert, and refuse it.
//
// The paste pair: the body against the floor, a plain QPlainTextEdit of the same size and font
// that breaks its lines anywhere from the start, each given the same unbroken word (1 and 10
// megabytes) and laid out and painted the same way, one after the other in every iteration.
// x_floor is the body's time over the floor's.

#include "declarations/forms/DeclarationWindows.h"
#include "declarations/template/DeclarationWindow.h"
#include "platform/Services.h"
#include "support/FakeClipboard.h"
#include "support/FixedArchiveLocation.h"
#include "support/RecordingHelp.h"
#include "support/RecordingPrinter.h"
#include "support/RecordingWebBrowser.h"
#include "support/ScriptedMessageBoxes.h"
#include "windowing/Windows.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextBlock>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

constexpr qsizetype megabyte = 1 << 20;

QString unbrokenWord()
{
    return QString(megabyte, u'x');
}

// Words of 1,024 characters, the longest a multi-line box still wraps at blanks: the worst an
// ordinary box lays out.
QString longestWords()
{
    QString text;
    text.reserve(megabyte + 1025);
    while (text.size() < megabyte) {
        text += QString(1024, u'x') + u' ';
    }
    text.truncate(megabyte);
    return text;
}

// Short words and a line break now and then, as a long typed text has them.
QString ordinaryText()
{
    QString text;
    text.reserve(megabyte + 64);
    for (int i = 0; text.size() < megabyte; ++i) {
        text += QStringLiteral("contributo versato per l'anno %1 ").arg(2000 + i % 25);
        if (i % 40 == 39) {
            text += u'\n';
        }
    }
    text.truncate(megabyte);
    return text;
}

// The services a window needs, none of them acting outside the process.
struct Doubles {
    ScriptedMessageBoxes messages;
    RecordingHelp help;
    FakeClipboard clipboard;
    RecordingWebBrowser browser;
    RecordingPrinter printer;
    QTemporaryDir folder;
    FixedArchiveLocation archive { folder.path() };
    Services services { messages, help, clipboard, browser, printer, archive, [] { return QDate(2026, 12, 12); } };
    Windows windows { services };
};

DeclarationWindow* openDeclaration(Doubles& doubles, const QString& name)
{
    registerDeclarationWindows(doubles.windows);
    doubles.windows.show(name);
    auto* window = doubles.windows.find<DeclarationWindow>(name);
    QApplication::processEvents();
    return window;
}

// Every block of a multi-line box laid out, as scrolling through it would, and the box painted.
void layOutAndPaint(QPlainTextEdit* box)
{
    QAbstractTextDocumentLayout* layout = box->document()->documentLayout();
    for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
        benchmark::DoNotOptimize(layout->blockBoundingRect(block));
    }
    box->viewport()->repaint();
}

void pasteIntoBody(benchmark::State& state, const QString& text)
{
    Doubles doubles;
    DeclarationWindow* window = openDeclaration(doubles, QStringLiteral("frmGenerica"));
    auto* body = qobject_cast<QPlainTextEdit*>(window->controls()[QStringLiteral("txtCodFisc")]);
    QApplication::clipboard()->setText(text);
    for (auto _ : state) {
        state.PauseTiming();
        body->clear();
        body->setFocus();
        QApplication::processEvents();
        state.ResumeTiming();
        body->paste();
        layOutAndPaint(body);
    }
    state.counters["characters"] = double(body->document()->characterCount() - 1);
    window->close();
}

void BM_PasteMegabyteWithoutBlankIntoBody(benchmark::State& state)
{
    pasteIntoBody(state, unbrokenWord());
}
BENCHMARK(BM_PasteMegabyteWithoutBlankIntoBody)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PasteMegabyteOfOrdinaryTextIntoBody(benchmark::State& state)
{
    pasteIntoBody(state, ordinaryText());
}
BENCHMARK(BM_PasteMegabyteOfOrdinaryTextIntoBody)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PasteMegabyteOfLongestWordsIntoBody(benchmark::State& state)
{
    pasteIntoBody(state, longestWords());
}
BENCHMARK(BM_PasteMegabyteOfLongestWordsIntoBody)->Unit(benchmark::kMillisecond)->Iterations(3);

void pasteIntoLine(benchmark::State& state, const QString& windowName, const QString& boxName)
{
    Doubles doubles;
    DeclarationWindow* window = openDeclaration(doubles, windowName);
    QWidget* box = window->controls()[boxName];
    QLineEdit* line = qobject_cast<QLineEdit*>(box);
    if (auto* list = qobject_cast<QComboBox*>(box)) {
        line = list->lineEdit();
    }
    QApplication::clipboard()->setText(unbrokenWord());
    for (auto _ : state) {
        state.PauseTiming();
        line->clear();
        box->setFocus();
        QApplication::processEvents();
        state.ResumeTiming();
        QKeyEvent paste(QEvent::KeyPress, Qt::Key_Insert, Qt::ShiftModifier);
        QApplication::sendEvent(box, &paste);
        box->repaint();
    }
    state.counters["characters"] = double(line->text().size());
    window->close();
}

void BM_PasteMegabyteWithoutBlankIntoLineEdit(benchmark::State& state)
{
    pasteIntoLine(state, QStringLiteral("frmGenerica"), QStringLiteral("txtCognome"));
}
BENCHMARK(BM_PasteMegabyteWithoutBlankIntoLineEdit)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PasteMegabyteWithoutBlankIntoEditableList(benchmark::State& state)
{
    pasteIntoLine(state, QStringLiteral("frmStatoCiv"), QStringLiteral("txtCodFisc"));
}
BENCHMARK(BM_PasteMegabyteWithoutBlankIntoEditableList)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PasteWordIntoBodyAgainstPlainBox(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    Doubles doubles;
    DeclarationWindow* window = openDeclaration(doubles, QStringLiteral("frmGenerica"));
    auto* body = qobject_cast<QPlainTextEdit*>(window->controls()[QStringLiteral("txtCodFisc")]);
    QPlainTextEdit plain;
    plain.setFont(body->font());
    plain.setVerticalScrollBarPolicy(body->verticalScrollBarPolicy());
    plain.setHorizontalScrollBarPolicy(body->horizontalScrollBarPolicy());
    plain.setWordWrapMode(QTextOption::WrapAnywhere);
    plain.resize(body->size());
    plain.show();
    QApplication::clipboard()->setText(QString(state.range(0) * megabyte, u'x'));
    const auto timed = [](QPlainTextEdit* box) {
        const Clock::time_point start = Clock::now();
        box->paste();
        layOutAndPaint(box);
        return std::chrono::duration<double>(Clock::now() - start);
    };
    std::chrono::duration<double> pasted {};
    std::chrono::duration<double> floor {};
    bool bodyFirst = true;
    for (auto _ : state) {
        body->clear();
        plain.clear();
        QApplication::processEvents();
        // Which of the two goes first takes turns: the second finds memory the first has just freed.
        std::chrono::duration<double> ours {};
        if (bodyFirst) {
            ours = timed(body);
            floor += timed(&plain);
        } else {
            floor += timed(&plain);
            ours = timed(body);
        }
        bodyFirst = !bodyFirst;
        state.SetIterationTime(ours.count());
        pasted += ours;
    }
    state.counters["characters"] = double(body->document()->characterCount() - 1);
    if (floor.count() > 0) {
        state.counters["floor_ms"] = floor.count() * 1000.0 / static_cast<double>(state.iterations());
        state.counters["x_floor"] = pasted / floor;
    }
    window->close();
}
BENCHMARK(BM_PasteWordIntoBodyAgainstPlainBox)
    ->Arg(1)
    ->Arg(10)
    ->ArgName("megabytes")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(4);

} // namespace
