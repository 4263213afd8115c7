// What a seller waits for in a shown source box: the background work after opening or colouring a
// big page, a keystroke anywhere in it, and opening and colouring a page that is one long line.
#include <Qsci/qsciscintilla.h>
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTimer>
#include <ctime>
#include <memory>

#include "editor/SourceColouring.h"
#include "platform/Desktop.h"
#include "platform/SourceBox.h"
#include "support/Idle.h"
#include "support/Pages.h"

namespace {

using platform::SourceBox;

// A listing page of about `units` UTF-16 units; on one line when `oneLine` (minified markup).
QString listingPage(qsizetype units, bool oneLine, QChar last = QChar('x')) {
    const QString end = oneLine ? QString() : QString("\r\n");
    const QString row =
        "<TR><TD><FONT face=\"Arial\" color=\"#FF0000\">Vintage camera, boxed</FONT></TD>"
        "<!-- price --><TD align=\"right\">12.50</TD></TR>" +
        end;
    return repeatedPage("<HTML><BODY><TABLE width=\"100%\">" + end, row,
                        "</TABLE></BODY></HTML>" + QString(last), units);
}

using bench_support::cpuWhileIdle;
using bench_support::settle;

// A box as the main window shows it: its size, and the font it gives the box.
struct ShownBox {
    ShownBox() {
        QFont font(platform::installedFamilyOr("Comic Sans MS", "DejaVu Sans"));
        font.setPointSizeF(9.75);
        box.setFont(font);
        box.resize(690, 370);
        box.show();
        QCoreApplication::processEvents();
    }
    void open(const QString& text) {
        box.setText(text);
        box.repaint();
        QCoreApplication::processEvents();
    }
    SourceBox box;
};

void setCounters(benchmark::State& state, qsizetype units) {
    state.counters["MB"] = double(units) / (1 << 20);
}

// The process CPU time over the second after a shown box got a new page and painted it. Arguments:
// size in KiB, one line or not.
void BackgroundCpuAfterOpen(benchmark::State& state) {
    ShownBox shown;
    const QString pages[2] = {listingPage(state.range(0) << 10, state.range(1), 'a'),
                              listingPage(state.range(0) << 10, state.range(1), 'b')};
    int i = 0;
    for (auto _ : state) {
        settle();
        shown.open(pages[i++ % 2]);
        state.SetIterationTime(cpuWhileIdle(1.0));
    }
    setCounters(state, pages[0].size());
}
BENCHMARK(BackgroundCpuAfterOpen)
    ->Args({100, 0})
    ->Args({100, 1})
    ->Args({10 << 10, 0})
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The colours of a highlight pass; `shade` makes every pass differ from the one before, so
// that no pass finds its colours already set.
std::vector<platform::ColorRange> highlightPass(const QString& page, int shade) {
    const editor::HighlightColours colours{QColor(0, 0, 160 - shade), QColor(160 - shade, 0, 0),
                                           QColor(0, 128 - shade, 0), QColor(0, 0, 0)};
    return editor::highlightRanges(page, colours);
}

// The process CPU time over the second after a colouring pass on a freshly opened, shown 10 MB
// page returned (as a seller opens a page and colours it).
void BackgroundCpuAfterColouring(benchmark::State& state) {
    ShownBox shown;
    const QString pages[2] = {listingPage(state.range(0) << 20, false, 'a'),
                              listingPage(state.range(0) << 20, false, 'b')};
    const std::vector<platform::ColorRange> passes[2] = {highlightPass(pages[0], 0),
                                                         highlightPass(pages[1], 40)};
    int i = 0;
    for (auto _ : state) {
        shown.open(pages[i % 2]);
        settle();
        shown.box.setTextColors(passes[i++ % 2]);
        shown.box.repaint();
        state.SetIterationTime(cpuWhileIdle(1.0));
    }
    setCounters(state, pages[0].size());
}
BENCHMARK(BackgroundCpuAfterColouring)
    ->Arg(10)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void press(QWidget* editor, int key, const QString& text) {
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(editor, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(editor, &up);
}

// One keystroke (a letter, then a Backspace, in turn) with the caret at `permille` of the page,
// until the box has painted it; on a highlighted page when `coloured`.
void typeInto(benchmark::State& state, bool coloured) {
    ShownBox shown;
    const QString page = listingPage(state.range(0) << 10, state.range(1));
    shown.open(page);
    if (coloured) shown.box.setTextColors(highlightPass(page, 0));
    shown.box.setFocus();
    shown.box.setSelStart(int(page.size() * state.range(2) / 1000));
    QCoreApplication::processEvents();
    settle();
    int changes = 0;
    QObject::connect(&shown.box, &SourceBox::Change, [&changes] { ++changes; });
    int i = 0;
    for (auto _ : state) {
        if (i++ % 2 == 0)
            press(shown.box.editor(), Qt::Key_A, "a");
        else
            press(shown.box.editor(), Qt::Key_Backspace, QString());
        QCoreApplication::processEvents();
    }
    setCounters(state, page.size());
    state.counters["typed"] = double(changes) / i;  // 1 when every keystroke changed the text
}

// Arguments: size in KiB, one line or not, permille.
void Keystroke(benchmark::State& state) { typeInto(state, false); }
BENCHMARK(Keystroke)
    ->Args({10 << 10, 0, 500})
    ->Args({10 << 10, 0, 1000})
    ->Args({1 << 10, 1, 500})
    ->Args({1 << 10, 1, 1000})
    ->Unit(benchmark::kMillisecond);

void KeystrokeColoured(benchmark::State& state) { typeInto(state, true); }
BENCHMARK(KeystrokeColoured)
    ->Args({10 << 10, 0, 500})
    ->Args({1 << 10, 1, 500})
    ->Args({1 << 10, 1, 1000})
    ->Unit(benchmark::kMillisecond);

// A page put into a shown box, until it is painted. Arguments: size in MiB, one line or not.
void OpenPage(benchmark::State& state) {
    ShownBox shown;
    const QString pages[2] = {listingPage(state.range(0) << 20, state.range(1), 'a'),
                              listingPage(state.range(0) << 20, state.range(1), 'b')};
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        settle();
        state.ResumeTiming();
        shown.box.setText(pages[i++ % 2]);
        shown.box.repaint();
    }
    setCounters(state, pages[0].size());
}
BENCHMARK(OpenPage)->Args({10, 0})->Args({1, 1})->Iterations(5)->Unit(benchmark::kMillisecond);

// A single-line page put into a freshly shown box (nothing measured before), until it is painted.
void OpenOneLine(benchmark::State& state) {
    const QString pages[2] = {listingPage(state.range(0) << 20, true, 'a'),
                              listingPage(state.range(0) << 20, true, 'b')};
    std::unique_ptr<ShownBox> shown;
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        shown.reset();
        shown = std::make_unique<ShownBox>();
        settle();
        state.ResumeTiming();
        shown->box.setText(pages[i++ % 2]);
        shown->box.repaint();
    }
    setCounters(state, pages[0].size());
}
BENCHMARK(OpenOneLine)->Arg(1)->Iterations(5)->Unit(benchmark::kMillisecond);

// A colouring pass on a shown single-line page, until it is painted.
void ColourOneLine(benchmark::State& state) {
    ShownBox shown;
    const QString page = listingPage(state.range(0) << 20, true);
    shown.open(page);
    const std::vector<platform::ColorRange> passes[2] = {highlightPass(page, 0), highlightPass(page, 40)};
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        settle();
        state.ResumeTiming();
        shown.box.setTextColors(passes[i++ % 2]);
        shown.box.repaint();
    }
    setCounters(state, page.size());
}
BENCHMARK(ColourOneLine)->Arg(1)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
