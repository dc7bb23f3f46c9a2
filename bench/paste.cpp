// Part of bench_print (whose main starts the application), on the platform QT_QPA_PLATFORM names
// (offscreen unless set; QT_QPA_PLATFORM=xcb xvfb-run -a for an X server).
//
// Pastes into the boxes of a real declaration window, through Shift+Insert as a user pastes: the
// time runs until every line of the box has been laid out and the box painted. The free-text body
// takes as much as its limit (65,535 characters) and refuses a megabyte whole: one word without a
// blank, ordinary text, or words of the longest length it still wraps at blanks; a line edit and an
// editable list refuse a megabyte.
//
// The paste pairs: the body against the floor, a plain QPlainTextEdit of the same size and font
// that breaks its lines anywhere from the start, each given the same unbroken word and laid out and
// painted the same way, one after the other in every iteration. x_floor is the body's time over the
// floor's, x_floor_median the ratio of the middle pair. The word is pasted as a user pastes it
// (Shift+Insert) as long as the body's limit (65,535 characters), where the body's paste guard
// judges it first (its limit, key rules and code page), and through the box's own paste(), which no
// paste guard sees, 1 and 10 megabytes long.
//
// The body holding its longest text in one paragraph: how long a typed key takes to show (key_ms,
// backspace_ms), and the processor time the window takes while the focused body only blinks its
// cursor (cpu_percent), there and, for comparison, with a megabyte the program wrote into it.

#include "declarations/forms/DeclarationWindows.h"
#include "declarations/template/DeclarationWindow.h"
#include "support/TestServices.h"
#include "windowing/PasteGuard.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include <time.h>

namespace {

constexpr qsizetype megabyte = 1 << 20;

QString unbrokenWord(qsizetype length)
{
    return QString(length, u'x');
}

// Words of 1,024 characters, the longest a multi-line box still wraps at blanks: the worst an
// ordinary box lays out.
QString longestWords(qsizetype length)
{
    QString text;
    text.reserve(length + 1025);
    while (text.size() < length) {
        text += QString(1024, u'x') + u' ';
    }
    text.truncate(length);
    return text;
}

// Short words, as a long typed text has them, with a line break after every `lineEvery` sentences
// (0: none, one paragraph).
QString wordsOf(qsizetype length, int lineEvery)
{
    QString text;
    text.reserve(length + 64);
    for (int i = 0; text.size() < length; ++i) {
        text += QStringLiteral("contributo versato per l'anno %1 ").arg(2000 + i % 25);
        if (lineEvery > 0 && i % lineEvery == lineEvery - 1) {
            text += u'\n';
        }
    }
    text.truncate(length);
    return text;
}

// Short words and a line break now and then.
QString ordinaryText(qsizetype length)
{
    return wordsOf(length, 40);
}

DeclarationWindow* openDeclaration(TestServices& doubles, const QString& name)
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

void pasteKeys(QWidget* box)
{
    QKeyEvent paste(QEvent::KeyPress, Qt::Key_Insert, Qt::ShiftModifier);
    QApplication::sendEvent(box, &paste);
}

// The body's longest text, taken, and a megabyte, refused.
void BM_PasteIntoBody(benchmark::State& state, QString (*textOf)(qsizetype length))
{
    TestServices doubles;
    DeclarationWindow* window = openDeclaration(doubles, QStringLiteral("frmGenerica"));
    auto* body = qobject_cast<QPlainTextEdit*>(window->controls()[QStringLiteral("txtCodFisc")]);
    QApplication::clipboard()->setText(textOf(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        body->clear();
        body->setFocus();
        QApplication::processEvents();
        state.ResumeTiming();
        pasteKeys(body);
        layOutAndPaint(body);
    }
    state.counters["characters"] = double(body->document()->characterCount() - 1);
    window->close();
}

void bodyPastes(benchmark::internal::Benchmark* bench)
{
    bench->Arg(multiLineBoxLimit)->Arg(megabyte)->ArgName("pasted")->Unit(benchmark::kMillisecond)->Iterations(3);
}
BENCHMARK_CAPTURE(BM_PasteIntoBody, WithoutBlank, unbrokenWord)->Apply(bodyPastes);
BENCHMARK_CAPTURE(BM_PasteIntoBody, OrdinaryText, ordinaryText)->Apply(bodyPastes);
BENCHMARK_CAPTURE(BM_PasteIntoBody, LongestWords, longestWords)->Apply(bodyPastes);

void pasteIntoLine(benchmark::State& state, const QString& windowName, const QString& boxName)
{
    TestServices doubles;
    DeclarationWindow* window = openDeclaration(doubles, windowName);
    QWidget* box = window->controls()[boxName];
    QLineEdit* line = qobject_cast<QLineEdit*>(box);
    if (auto* list = qobject_cast<QComboBox*>(box)) {
        line = list->lineEdit();
    }
    QApplication::clipboard()->setText(unbrokenWord(megabyte));
    for (auto _ : state) {
        state.PauseTiming();
        line->clear();
        box->setFocus();
        QApplication::processEvents();
        state.ResumeTiming();
        pasteKeys(box);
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

// The body against the floor, each given the text by `paste`.
void pasteIntoBodyAgainstPlainBox(benchmark::State& state, const QString& text, void (*paste)(QPlainTextEdit* box))
{
    using Clock = std::chrono::steady_clock;
    TestServices doubles;
    DeclarationWindow* window = openDeclaration(doubles, QStringLiteral("frmGenerica"));
    auto* body = qobject_cast<QPlainTextEdit*>(window->controls()[QStringLiteral("txtCodFisc")]);
    QPlainTextEdit plain;
    plain.setFont(body->font());
    plain.setVerticalScrollBarPolicy(body->verticalScrollBarPolicy());
    plain.setHorizontalScrollBarPolicy(body->horizontalScrollBarPolicy());
    plain.setWordWrapMode(QTextOption::WrapAnywhere);
    plain.resize(body->size());
    plain.show();
    QApplication::clipboard()->setText(text);
    const auto timed = [paste](QPlainTextEdit* box) {
        const Clock::time_point start = Clock::now();
        paste(box);
        layOutAndPaint(box);
        return std::chrono::duration<double>(Clock::now() - start);
    };
    std::chrono::duration<double> pasted {};
    std::chrono::duration<double> floor {};
    std::vector<double> ratios;
    bool bodyFirst = true;
    for (auto _ : state) {
        body->clear();
        plain.clear();
        QApplication::processEvents();
        // Which of the two goes first takes turns: the second finds memory the first has just freed.
        std::chrono::duration<double> ours {};
        std::chrono::duration<double> theirs {};
        if (bodyFirst) {
            ours = timed(body);
            theirs = timed(&plain);
        } else {
            theirs = timed(&plain);
            ours = timed(body);
        }
        bodyFirst = !bodyFirst;
        state.SetIterationTime(ours.count());
        pasted += ours;
        floor += theirs;
        ratios.push_back(ours / theirs);
    }
    state.counters["characters"] = double(body->document()->characterCount() - 1);
    if (floor.count() > 0) {
        state.counters["floor_ms"] = floor.count() * 1000.0 / static_cast<double>(state.iterations());
        state.counters["x_floor"] = pasted / floor;
        // On a busy machine a pair now and then waits for the processor: the middle pair's ratio
        // leaves those out.
        std::nth_element(ratios.begin(), ratios.begin() + qsizetype(ratios.size() / 2), ratios.end());
        state.counters["x_floor_median"] = ratios[ratios.size() / 2];
    }
    window->close();
}

void BM_PasteKeysIntoBodyAgainstPlainBox(benchmark::State& state)
{
    pasteIntoBodyAgainstPlainBox(state, unbrokenWord(state.range(0)), [](QPlainTextEdit* box) { pasteKeys(box); });
}
BENCHMARK(BM_PasteKeysIntoBodyAgainstPlainBox)
    ->Arg(multiLineBoxLimit)
    ->ArgName("characters")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

void BM_PasteWordIntoBodyAgainstPlainBox(benchmark::State& state)
{
    pasteIntoBodyAgainstPlainBox(
        state, unbrokenWord(state.range(0) * megabyte), [](QPlainTextEdit* box) { box->paste(); });
}
BENCHMARK(BM_PasteWordIntoBodyAgainstPlainBox)
    ->Arg(1)
    ->Arg(10)
    ->ArgName("megabytes")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(4);

// Ordinary words in one paragraph, as many characters as asked: the text a long pasted or typed
// declaration gives the body, which Qt lays out again whole for every change in it.
QString oneParagraph(qsizetype length)
{
    return wordsOf(length, 0);
}

// The body of a declaration holding one paragraph of the given length, focused in its active window
// with the cursor at its end, as after a paste: its cursor blinks.
QPlainTextEdit* focusedBody(TestServices& doubles, qsizetype length)
{
    DeclarationWindow* window = openDeclaration(doubles, QStringLiteral("frmGenerica"));
    auto* body = qobject_cast<QPlainTextEdit*>(window->controls()[QStringLiteral("txtCodFisc")]);
    // Written by the program: a paste would refuse a text past the body's limit, which the longer
    // texts below show the cost of.
    body->setPlainText(oneParagraph(length));
    window->activateWindow();
    QApplication::setActiveWindow(window);
    body->setFocus();
    body->moveCursor(QTextCursor::End);
    QApplication::processEvents();
    return body;
}

void sendKey(QWidget* to, Qt::Key key, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(to, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(to, &release);
}

// Counts what the body's viewport paints.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

// A letter typed at the end of the body, one character short of the given length, until the window
// has painted it: the press, the release and the repaint they ask for (key_ms); then the Backspace
// that takes it back, the same way (backspace_ms). paints_per_key says that each was painted.
void BM_KeyIntoBodyOfOneParagraph(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    TestServices doubles;
    QPlainTextEdit* body = focusedBody(doubles, state.range(0) - 1);
    PaintCounter counter;
    body->viewport()->installEventFilter(&counter);
    const auto typed = [body](Qt::Key key, const QString& text) {
        const Clock::time_point start = Clock::now();
        sendKey(body, key, text);
        QApplication::processEvents();
        return std::chrono::duration<double>(Clock::now() - start);
    };
    std::chrono::duration<double> letters {};
    std::chrono::duration<double> backspaces {};
    for (auto _ : state) {
        const std::chrono::duration<double> letter = typed(Qt::Key_A, QStringLiteral("a"));
        state.SetIterationTime(letter.count());
        letters += letter;
        backspaces += typed(Qt::Key_Backspace, QStringLiteral("\b"));
    }
    const double keys = double(state.iterations());
    state.counters["characters"] = double(state.range(0));
    state.counters["key_ms"] = letters.count() * 1000.0 / keys;
    state.counters["backspace_ms"] = backspaces.count() * 1000.0 / keys;
    state.counters["paints_per_key"] = double(counter.paints) / (2 * keys);
    body->viewport()->removeEventFilter(&counter);
    body->window()->close();
}
BENCHMARK(BM_KeyIntoBodyOfOneParagraph)
    ->Arg(multiLineBoxLimit)
    ->ArgName("characters")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

double processSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// The event loop left alone for a second while the focused body, holding one paragraph of the given
// length, blinks its cursor: the processor time the program takes in that second (cpu_percent), and
// the paints of the box that took it (paints_per_s, one each time the cursor shows or hides).
void BM_IdleBodyOfOneParagraph(benchmark::State& state)
{
    TestServices doubles;
    QPlainTextEdit* body = focusedBody(doubles, state.range(0));
    PaintCounter counter;
    body->viewport()->installEventFilter(&counter);
    double cpu = 0;
    double wall = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = processSeconds();
        QEventLoop idle;
        QTimer::singleShot(1000, &idle, &QEventLoop::quit);
        idle.exec();
        cpu += processSeconds() - cpuStart;
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["characters"] = double(body->document()->characterCount() - 1);
    state.counters["cpu_percent"] = 100.0 * cpu / wall;
    state.counters["paints_per_s"] = double(counter.paints) / wall;
    body->viewport()->removeEventFilter(&counter);
    body->window()->close();
}
BENCHMARK(BM_IdleBodyOfOneParagraph)
    ->Arg(multiLineBoxLimit)
    ->Arg(megabyte)
    ->ArgName("characters")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace
