// Text crafted to be slow, as a page may hold it: many "<META content=" openings for the generator
// stamp (each Save and tab switch) and a run of "<" in the markup preview (each designer change).
// Both should grow in step with the text.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "editor/PreviewMarkup.h"
#include "platform/PictureBox.h"
#include "shared/GeneratorStamp.h"

namespace {

void StampManyOpenings(benchmark::State& state) {
    // Each opening is closed at once, and the only end tag stands at the very end.
    const QString opening = "<META content=>";
    QString text;
    while (text.size() < state.range(0)) text += opening;
    text += " name=GENERATOR>";
    for (auto _ : state) benchmark::DoNotOptimize(shared::stampGenerator(text));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(StampManyOpenings)->Arg(64 << 10)->Arg(256 << 10)->Unit(benchmark::kMillisecond);

void StampManyTags(benchmark::State& state) {
    const QString tag = "<META content=\"x\" name=GENERATOR>";
    QString text;
    while (text.size() < state.range(0)) text += tag;
    for (auto _ : state) benchmark::DoNotOptimize(shared::stampGenerator(text));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(StampManyTags)->Arg(64 << 10)->Arg(256 << 10)->Unit(benchmark::kMillisecond);

void PreviewRunOfOpenings(benchmark::State& state) {
    platform::PictureBox box;
    box.resize(240, 48);
    const QString text(state.range(0), u'<');
    for (auto _ : state) editor::PreviewMarkup(&box, text, "DejaVu Sans", "False", "False", "False");
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(PreviewRunOfOpenings)->Arg(64 << 10)->Arg(256 << 10)->Unit(benchmark::kMillisecond);

}  // namespace
