// The HTML source box with a large page: putting it in, reading it back, colouring and finding.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "platform/SourceBox.h"
#include "support/Pages.h"

namespace {

using platform::SourceBox;

// A listing page of about `units` UTF-16 units; `wide` puts accented letters and a character
// outside the BMP in every row, so that byte and UTF-16 positions part.
QString bigPage(qsizetype units, bool wide, QChar last = QChar('x')) {
    const QString row =
        wide ? QString::fromUtf8(
                   "<TR><TD><FONT color=\"#FF0000\">Cam\xC3\xA9ra \xF0\x9F\x93\xB7 d'\xC3\xA9poque</FONT>"
                   "</TD><TD>12.50 \xE2\x82\xAC</TD></TR>\r\n")
             : QString("<TR><TD><FONT color=\"#FF0000\">Vintage camera</FONT></TD><TD>12.50</TD></TR>\r\n");
    return repeatedPage("<HTML><BODY><TABLE>\r\n", row, "</TABLE></BODY></HTML>" + QString(last), units);
}

void setCounters(benchmark::State& state, qsizetype units) {
    state.SetBytesProcessed(state.iterations() * units * 2);
    state.counters["MB"] = double(units) / (1 << 20);
}

// Arguments: page size in MiB, and 1 for a page with wide characters.
void SetText(benchmark::State& state) {
    SourceBox box;
    const QString pages[2] = {bigPage(state.range(0) << 20, state.range(1), 'a'),
                              bigPage(state.range(0) << 20, state.range(1), 'b')};
    int i = 0;
    for (auto _ : state) box.setText(pages[i++ % 2]);  // a different text every time
    setCounters(state, pages[0].size());
}
BENCHMARK(SetText)->Args({1, 0})->Args({10, 0})->Args({10, 1})->Unit(benchmark::kMillisecond);

// The design view's page coming back as one step of undo: every tag spelt otherwise, so that the
// whole text is rewritten. Arguments as SetText.
void ReplaceText(benchmark::State& state) {
    SourceBox box;
    const QString page = bigPage(state.range(0) << 20, state.range(1));
    const QString respelt = page.toLower();
    for (auto _ : state) {
        state.PauseTiming();
        box.setText(page);
        state.ResumeTiming();
        box.replaceText(respelt);
    }
    setCounters(state, page.size());
}
BENCHMARK(ReplaceText)->Args({1, 0})->Args({10, 0})->Args({10, 1})->Unit(benchmark::kMillisecond);

void ReadText(benchmark::State& state) {
    SourceBox box;
    const QString pages[2] = {bigPage(state.range(0) << 20, state.range(1), 'a'),
                              bigPage(state.range(0) << 20, state.range(1), 'b')};
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        box.setText(pages[i++ % 2]);
        state.ResumeTiming();
        benchmark::DoNotOptimize(box.Text());  // the first read after a change builds the text
    }
    setCounters(state, pages[0].size());
}
BENCHMARK(ReadText)->Args({1, 0})->Args({10, 0})->Args({10, 1})->Unit(benchmark::kMillisecond);

// A colouring pass: a run every 10 characters, in four colours, then the same with runs in
// four sweeps (as a pass colours tags, then values, then comments, then scripts). Two passes
// take turns, with the colours swapped, so that no pass finds its colours already set.
void ColourRuns(benchmark::State& state) {
    SourceBox box;
    const QString page = bigPage(state.range(0) << 20, state.range(1));
    box.setText(page);
    const QColor colors[4] = {QColor(0, 0, 160), QColor(160, 0, 0), QColor(0, 128, 0), QColor(255, 140, 10)};
    std::vector<platform::ColorRange> passes[2];
    const int sweeps = static_cast<int>(state.range(2));
    for (int turn = 0; turn < 2; ++turn)
        for (int sweep = 0; sweep < sweeps; ++sweep)
            for (int start = sweep; start < page.size(); start += 10 * sweeps)
                passes[turn].push_back({start, 6, colors[(start / 10 + sweep + turn) % 4]});
    int i = 0;
    for (auto _ : state) box.setTextColors(passes[i++ % 2]);
    setCounters(state, page.size());
    state.counters["runs"] = double(passes[0].size());
}
BENCHMARK(ColourRuns)->Args({10, 0, 1})->Args({10, 1, 1})->Args({10, 1, 4})->Unit(benchmark::kMillisecond);

void ClearColours(benchmark::State& state) {
    SourceBox box;
    const QString page = bigPage(state.range(0) << 20, state.range(1));
    box.setText(page);
    int i = 0;
    for (auto _ : state) box.clearTextColors(i++ % 2 ? QColor(0, 0, 0) : QColor(10, 20, 30));
    setCounters(state, page.size());
}
BENCHMARK(ClearColours)->Args({10, 0})->Args({10, 1})->Unit(benchmark::kMillisecond);

// Finding a word that stands only at the end, ignoring case, and selecting it.
void FindAtTheEnd(benchmark::State& state) {
    SourceBox box;
    const QString page = bigPage(state.range(0) << 20, state.range(1)) + " Needle";
    box.setText(page);
    for (auto _ : state) benchmark::DoNotOptimize(box.Find("needle", 0, -1, state.range(2)));
    setCounters(state, page.size());
}
BENCHMARK(FindAtTheEnd)
    ->Args({10, 0, SourceBox::NoOptions})
    ->Args({10, 1, SourceBox::NoOptions})
    ->Args({10, 1, SourceBox::WholeWord | SourceBox::MatchCase})
    ->Unit(benchmark::kMillisecond);

// Caret moves across a page with wide characters: each maps a position both ways.
void MoveCaret(benchmark::State& state) {
    SourceBox box;
    const QString page = bigPage(state.range(0) << 20, true);
    box.setText(page);
    int position = 0;
    for (auto _ : state) {
        position = (position + 7919 * 13) % page.size();
        box.setSelStart(position);
        benchmark::DoNotOptimize(box.SelStart());
    }
}
BENCHMARK(MoveCaret)->Arg(10)->Unit(benchmark::kMicrosecond);

// What the user waits for on screen: a shown box gets the page and paints it.
void ShowPage(benchmark::State& state) {
    SourceBox box;
    box.resize(690, 370);
    box.show();
    const QString pages[2] = {bigPage(state.range(0) << 20, false, 'a'),
                              bigPage(state.range(0) << 20, false, 'b')};
    int i = 0;
    for (auto _ : state) {
        box.setText(pages[i++ % 2]);
        box.repaint();
        QCoreApplication::processEvents();
    }
    setCounters(state, pages[0].size());
}
BENCHMARK(ShowPage)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace
