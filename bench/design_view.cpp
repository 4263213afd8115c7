// The design view with large pages: the round trip Editor -> " Preview" -> Editor of a page of 100 KB to 30
// MB in the real engine, and the document serializer alone (parse and serialise) at 1 and 10 MB.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <vector>

#include "editor/FrmWeb.h"
#include "files/ProgramFolder.h"
#include "platform/Browser.h"
#include "platform/DocumentHtml.h"
#include "platform/DocumentHtmlTree.h"
#include "platform/Forms.h"
#include "support/Pages.h"

namespace {

void LargePageRoundTrip(benchmark::State& state) {
    QTemporaryDir dir;
    files::setProgramFolder(dir.path());
    platform::setBrowserFactory(&platform::createEngineBrowser);
    auto& web = platform::Forms::get<editor::FrmWeb>();
    web.Show();
    const QString page = itemTablePage(state.range(0));
    // What the round trip makes of the page: the source holds that from the first pass on.
    web.RichTextBox1->setText(page);
    web.SSTab1->setTab(editor::FrmWeb::TabPreview);
    web.SSTab1->setTab(editor::FrmWeb::TabEditor);
    const QString settled = web.RichTextBox1->Text();
    for (auto _ : state) {
        web.SSTab1->setTab(editor::FrmWeb::TabPreview);
        web.SSTab1->setTab(editor::FrmWeb::TabEditor);
    }
    if (web.RichTextBox1->Text() != settled) state.SkipWithError("the round trip changed the source");
    state.SetBytesProcessed(state.iterations() * state.range(0));
    platform::Forms::discardAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(LargePageRoundTrip)
    ->Arg(100 << 10)
    ->Arg(1 << 20)
    ->Arg(10 << 20)
    ->Arg(30 << 20)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// Parsing and serialising, as a design view read does after the engine hands over its markup.
void DocumentHtmlOfAPage(benchmark::State& state) {
    const QString page = platform::documentHtml(itemTablePage(state.range(0)), true);
    for (auto _ : state) benchmark::DoNotOptimize(platform::documentHtml(page, true));
    state.SetBytesProcessed(state.iterations() * page.size());
}
BENCHMARK(DocumentHtmlOfAPage)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMillisecond);

// The parse alone (gumbo, and freeing its tree): what DocumentHtmlOfAPage spends beyond it is
// the serializer's.
void ParseAPage(benchmark::State& state) {
    const QByteArray page = platform::documentHtml(itemTablePage(state.range(0)), true).toUtf8();
    for (auto _ : state) {
        platform::DocumentHtmlTree tree(page);
        benchmark::DoNotOptimize(tree.output());
    }
    state.SetBytesProcessed(state.iterations() * page.size());
}
BENCHMARK(ParseAPage)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMillisecond);

// Pages whose nesting the parser builds otherwise than their tags suggest (implied table parts,
// content moved out of a table, misnesting the parser repairs again and again): each is taken
// or refused by the design view's check of its nesting, and none may keep the window for long.
struct Shape {
    const char* name;
    QString page;
};
QString repeated(const QString& piece, int times) { return piece.repeated(times); }
const std::vector<Shape>& pathologicalShapes() {
    static const std::vector<Shape> shapes = [] {
        QString fonts;
        for (int i = 0; i < 4000; ++i) fonts += QStringLiteral("<p><font size=%1>text</p>").arg(i);
        return std::vector<Shape>{
            {"divs, then a line break", repeated("<div>", 4998) + "<br>"},
            {"cells without rows", repeated("<table><td>", 1300)},
            {"divs moved out of a table", "<table>" + repeated("<div>", 100000)},
            {"paragraphs closed past templates", "<template>" + repeated("<p><template></p>", 50000)},
            {"option groups", repeated("<optgroup>", 20000)},
            {"ruby text containers", repeated("<rtc>", 20000)},
            {"nested framesets", repeated("<frameset>", 20000)},
            {"spans closed past divs", repeated("<span><div>x</span>", 30000)},
            {"fonts reopened in every paragraph", fonts},
            {"divs, then a frameset", repeated("<div>", 5000) + "<frameset>"},
        };
    }();
    return shapes;
}

void DocumentHtmlOfAPathologicalPage(benchmark::State& state) {
    const Shape& shape = pathologicalShapes().at(size_t(state.range(0)));
    state.SetLabel(shape.name);
    for (auto _ : state) benchmark::DoNotOptimize(platform::tryDocumentHtml(shape.page, true));
    state.SetBytesProcessed(state.iterations() * shape.page.size());
}
BENCHMARK(DocumentHtmlOfAPathologicalPage)->DenseRange(0, 9)->Unit(benchmark::kMillisecond)->Iterations(1);

// A page of nested DIVs, refused as nested too deeply: told without parsing the page whole (a
// parse that takes the square of the depth).
void DocumentHtmlOfADeeplyNestedPage(benchmark::State& state) {
    const QString page = "<HTML><BODY>" + QString("<DIV>").repeated(int(state.range(0))) + "x</BODY></HTML>";
    for (auto _ : state) benchmark::DoNotOptimize(platform::tryDocumentHtml(page, true));
    state.SetBytesProcessed(state.iterations() * page.size());
}
BENCHMARK(DocumentHtmlOfADeeplyNestedPage)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
