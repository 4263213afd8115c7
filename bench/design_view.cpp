// The design view with large pages: the round trip Editor -> " Preview" -> Editor of a page of 100 KB to 30
// MB in the real engine, the document serializer alone (parse and serialise) at 1 and 10 MB, and the
// check of a page, realistic and pathological, with the parser's work against its limit.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <functional>
#include <string>
#include <vector>

#include "builder/BuildModel.h"
#include "builder/PageGenerator.h"
#include "document/DocumentHtml.h"
#include "document/DocumentHtmlTree.h"
#include "document/DocumentNesting.h"
#include "document/DocumentParseWork.h"
#include "document/DocumentSerializer.h"
#include "editor/FrmWeb.h"
#include "files/ProgramFolder.h"
#include "platform/Browser.h"
#include "platform/Forms.h"
#include "support/GrowingPages.h"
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
    const QString page = document::documentHtml(itemTablePage(state.range(0)), true);
    for (auto _ : state) benchmark::DoNotOptimize(document::documentHtml(page, true));
    state.SetBytesProcessed(state.iterations() * page.size());
}
BENCHMARK(DocumentHtmlOfAPage)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMillisecond);

// The parse alone (gumbo, and freeing its tree): what DocumentHtmlOfAPage spends beyond it is
// the serializer's.
void ParseAPage(benchmark::State& state) {
    const QByteArray page = document::documentHtml(itemTablePage(state.range(0)), true).toUtf8();
    for (auto _ : state) {
        document::DocumentHtmlTree tree(page);
        benchmark::DoNotOptimize(tree.output());
    }
    state.SetBytesProcessed(state.iterations() * page.size());
}
BENCHMARK(ParseAPage)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMillisecond);

// The check of a page (the parse the design view and the preview decide by), for pages as sellers
// and the builder write them and for the shapes the parser would spend minutes over: the parser's
// work and memory against what the page's size allows, the verdict, and the time the check takes.
// Written pages stay below a tenth of their work limit and two thirds of their memory limit; the
// others are decided within about a second a megabyte.
struct Shape {
    const char* name;
    std::function<QString()> page;
};
QString repeated(const QString& piece, int times) { return piece.repeated(times); }

// The builder's layouts that close all they open (the others leave a table open in every copy).
QString builderLayoutsPage(qsizetype units) {
    builder::BuildModel model;
    model.page1.title = "Brass ship's compass";
    model.page1.withPictures = true;
    model.page1.pictures = {"http://pictures.example/1.jpg", "http://pictures.example/2.jpg"};
    model.page1.payments = {"Money Order", "Personal Check", "Credit Card"};
    const auto terms = [](const QString&) { return QString("<P>Payment is due within seven days.</P>"); };
    QString layouts;
    for (int layout = 2; layout <= builder::kLastLayout; ++layout) {
        model.page2.layout = layout;
        layouts += builder::buildListingPage(model, terms).value_or(QString());
    }
    return repeatedPage("", layouts, "", units);
}

// A paragraph leaving `fonts` distinct FONTs open, then paragraphs up to `units`: every paragraph
// copies them all.
QString fontsThenParagraphs(int fonts, qsizetype units) {
    QString open = "<p>";
    for (int i = 0; i < fonts; ++i) open += QStringLiteral("<font size=%1>").arg(i);
    return repeatedPage(open + "</p>", "<p>x</p>", "", units);
}

QString fontsThenParagraphs(int paragraphs) {
    QString fonts = "<p>";
    for (int i = 0; i < document::kMaxDocumentDepth - 10; ++i)
        fonts += QStringLiteral("<font size=%1>").arg(i);
    return fonts + "</p>" + repeated("<p>x</p>", paragraphs);
}

QString reopenedFonts(int paragraphs) {
    QString page;
    for (int i = 0; i < paragraphs; ++i) page += QStringLiteral("<p><font size=%1>text</p>").arg(i);
    return page;
}

const std::vector<Shape>& checkedShapes() {
    static const std::vector<Shape> shapes = {
        {"item table 1 MB", [] { return itemTablePage(1 << 20); }},
        {"item table 30 MB", [] { return itemTablePage(30 << 20); }},
        {"cells left open 30 MB",
         [] {
             return repeatedPage("<table>\r\n", "<tr><td>a<td>b<td><font color=red>c</font>\r\n", "</table>",
                                 30 << 20);
         }},
        {"builder layouts repeated 30 MB", [] { return builderLayoutsPage(30 << 20); }},
        {"sloppy hand-written 1 MB", [] { return sloppyPage(1 << 20); }},
        {"sloppy hand-written 5 MB", [] { return sloppyPage(5 << 20); }},
        {"cells left open 10 MB",
         [] {
             return repeatedPage("<table>\r\n", "<tr><td>a<td>b<td><font color=red>c</font>\r\n", "</table>",
                                 10 << 20);
         }},
        {"60 fonts reopened in paragraphs to 1 MB", [] { return fontsThenParagraphs(60, 1 << 20); }},
        {"120 fonts reopened in paragraphs to 256 KB", [] { return fontsThenParagraphs(120, 256 << 10); }},
        {"divs 100,000", [] { return "<body>" + repeated("<div>", 100000) + "x"; }},
        {"divs 30,000, then a frameset", [] { return repeated("<div>", 30000) + "<frameset>"; }},
        {"divs moved out of a table", [] { return "<table>" + repeated("<div>", 100000); }},
        {"paragraphs closed past templates",
         [] { return "<template>" + repeated("<p><template></p>", 50000); }},
        {"templates in column groups, then </b>",
         [] { return repeated("<colgroup><template>", 20000) + "</b>"; }},
        {"divs 498, </p>, templates in column groups",
         [] { return repeated("<div>", 498) + "</p>" + repeated("<colgroup><template>", 20000); }},
        {"templates in column groups 2.4 MB",
         [] { return repeated("<colgroup><template>", 120000) + "</b>"; }},
        {"spans closed past divs", [] { return repeated("<span><div>x</span>", 30000); }},
        {"option groups", [] { return repeated("<optgroup>", 20000); }},
        {"ruby text containers", [] { return repeated("<rtc>", 20000); }},
        {"nested framesets", [] { return repeated("<frameset>", 20000); }},
        {"bolds", [] { return repeated("<b>", 20000); }},
        {"fonts reopened in every paragraph", [] { return reopenedFonts(4000); }},
        {"490 fonts reopened in 100,000 paragraphs", [] { return fontsThenParagraphs(100000); }},
        {"490 fonts reopened in 1,000,000 paragraphs", [] { return fontsThenParagraphs(1000000); }},
        {"a tag with 30,000 attributes",
         [] {
             QString page = "<a";
             for (int i = 0; i < 30000; ++i) page += QStringLiteral(" a%1").arg(i);
             return page + ">";
         }},
        {"bodies adding an attribute each",
         [] {
             QString page;
             for (int i = 0; i < 20000; ++i) page += QStringLiteral("<body a%1>").arg(i);
             return page;
         }},
    };
    return shapes;
}

void CheckAPage(benchmark::State& state) {
    const Shape& shape = checkedShapes().at(size_t(state.range(0)));
    const QByteArray page = shape.page().toUtf8();
    state.SetLabel(shape.name);
    document::CheckedPage checked;
    for (auto _ : state) checked = document::checkPage(page);
    state.counters["MB"] = double(page.size()) / (1 << 20);
    state.counters["work"] = double(checked.work);
    state.counters["limit"] = double(checked.limit);
    state.counters["work/limit"] = double(checked.work) / double(checked.limit);
    state.counters["memory/limit"] = double(checked.memory) / double(checked.memoryLimit);
    state.SetLabel(std::string(shape.name) + ": " + document::documentFitName(checked.fit));
}
BENCHMARK(CheckAPage)
    ->DenseRange(0, 25)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// The design view's read of a page whose tree outgrows it (37 KB written in 2 MB): the check, the
// writing, and the passes that settle the text, all within the parser's work the page's size
// allows. The writing alone is linear in what it writes; the passes are parses of that text.
void SerialiseATreeThatOutgrowsItsPage(benchmark::State& state) {
    const QString page = testing_support::reopenedFormattingAroundTables(489, int(state.range(0)));
    document::DocumentHtmlResult result;
    for (auto _ : state) result = document::tryDocumentHtml(page, true);
    const double limit = double(document::parseWorkLimit(std::size_t(page.toUtf8().size())));
    state.counters["page KB"] = double(page.size()) / 1024;
    state.counters["written MB"] = double(result.html.size()) / (1 << 20);
    state.counters["work/limit"] = double(result.work) / limit;
    state.SetLabel(document::documentFitName(result.fit));
}
BENCHMARK(SerialiseATreeThatOutgrowsItsPage)
    ->Arg(0)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// The writing alone, from the checked tree: its time against the megabytes written.
void WriteATreeThatOutgrowsItsPage(benchmark::State& state) {
    const QByteArray page = testing_support::reopenedFormattingAroundTables(int(state.range(0))).toUtf8();
    const document::CheckedPage checked = document::checkPage(page);
    if (!checked.tree) {
        state.SkipWithError("the check refused the page");
        return;
    }
    std::size_t written = 0;
    for (auto _ : state)
        written =
            document::serializeTree(*checked.tree->output(), true, std::size_t(page.size())).text.size();
    state.counters["written MB"] = double(written) / (1 << 20);
    state.SetBytesProcessed(state.iterations() * std::int64_t(written));
}
BENCHMARK(WriteATreeThatOutgrowsItsPage)->Arg(120)->Arg(240)->Arg(489)->Unit(benchmark::kMillisecond);

}  // namespace
