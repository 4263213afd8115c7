// Colouring and uncolouring a large listing page, as a seller waits for it: the whole command
// (with its two 0.1 s pauses, cover panel and Wait window) and the pass alone.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "editor/FrmWeb.h"
#include "editor/SourceColouring.h"
#include "files/ProgramFolder.h"
#include "platform/Browser.h"
#include "platform/Forms.h"
#include "shared/SharedRoutines.h"

namespace {

// A generated-like listing page of about `units` UTF-16 units: tags with quoted values, comments,
// section markers, a script block every so often, and plain text.
QString listingPage(qsizetype units) {
    const QString rows[] = {
        "<!-- Body-title -->\r\n<P align=\"center\"><FONT face=\"Arial\" color=\"#000080\" size=\"5\">"
        "<B>Vintage camera, boxed</B></FONT></P>\r\n<!-- Body-title2 -->\r\n",
        "<TABLE cellSpacing=\"0\" cellPadding=\"4\" width=\"100%\" border=\"1\"><TR><TD bgColor=\"#C0C0C0\">"
        "For payment I do accept:</TD><TD>Money order, cheque &amp; bank transfer</TD></TR></TABLE>\r\n",
        "<!-- a note from the seller: <B>keep</B> this -->\r\n<UL><LI>Lens 50 mm</LI><LI>Strap</LI></UL>\r\n",
        "<SCRIPT language=\"JavaScript\">document.oncontextmenu = function() { return false; };</SCRIPT>\r\n",
        "Plain description text with some words and numbers 12.50 that runs on for a while here.\r\n",
    };
    QString page =
        "<HEAD>\r\n<META content=\"Gavelry 1.0\" name=GENERATOR></HEAD>\r\n<BODY>"
        "<!-- body-buildvorlet0 -->\r\n";
    page.reserve(units + 512);
    for (int i = 0; page.size() < units; ++i) page += rows[i % 5];
    return page + "</BODY>";
}

struct Setup {
    Setup() {
        files::setProgramFolder(dir.path());
        platform::setBrowserFactory(&platform::createParsedBrowser);
        const QString ini = dir.filePath("web.ini");
        WriteINI("Color", "one", "10485760", ini);
        WriteINI("Color", "two", "160", ini);
        WriteINI("Color", "three", "32768", ini);
        WriteINI("Color", "four", "0", ini);
        WriteINI("Color", "Back", "16777200", ini);
    }
    ~Setup() {
        platform::Forms::discardAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    editor::FrmWeb& web(const QString& page) {
        auto& w = platform::Forms::get<editor::FrmWeb>();
        w.Show();
        w.RichTextBox1->setText(page);
        QCoreApplication::processEvents();
        return w;
    }
    QTemporaryDir dir;
};

void setCounters(benchmark::State& state, qsizetype units) {
    state.counters["MB"] = double(units) / (1 << 20);
    state.SetBytesProcessed(state.iterations() * units * 2);
}

// Edit > Highlight as the user gives it on an uncoloured page, and the screen repainted after it
// (highlighting a page already highlighted would find every colour set).
void HighlightCommand(benchmark::State& state) {
    Setup setup;
    const QString page = listingPage(state.range(0) << 20);
    auto& w = setup.web(page);
    for (auto _ : state) {
        state.PauseTiming();
        w.UnhighlightSource();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        w.munhighlight_Click();
        QCoreApplication::processEvents();
    }
    setCounters(state, page.size());
}
BENCHMARK(HighlightCommand)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->UseRealTime();

void UnhighlightCommand(benchmark::State& state) {
    Setup setup;
    const QString page = listingPage(state.range(0) << 20);
    auto& w = setup.web(page);
    for (auto _ : state) {
        state.PauseTiming();
        w.munhighlight_Click();
        state.ResumeTiming();
        w.munUNHighlight_Click();
        QCoreApplication::processEvents();
    }
    setCounters(state, page.size());
}
BENCHMARK(UnhighlightCommand)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->UseRealTime();

// The pass alone on an uncoloured page: the spans found and applied in one bulk call, without the
// pauses.
void HighlightPass(benchmark::State& state) {
    Setup setup;
    const QString page = listingPage(state.range(0) << 20);
    auto& w = setup.web(page);
    for (auto _ : state) {
        state.PauseTiming();
        w.UnhighlightSource();
        state.ResumeTiming();
        w.HighlightSource();
    }
    setCounters(state, page.size());
}
BENCHMARK(HighlightPass)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->UseRealTime();

void UnhighlightPass(benchmark::State& state) {
    Setup setup;
    const QString page = listingPage(state.range(0) << 20);
    auto& w = setup.web(page);
    for (auto _ : state) {
        state.PauseTiming();
        w.HighlightSource();
        state.ResumeTiming();
        w.UnhighlightSource();
    }
    setCounters(state, page.size());
}
BENCHMARK(UnhighlightPass)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->UseRealTime();

// The widget-free half: finding the spans and their colours.
void FindRanges(benchmark::State& state) {
    const QString page = listingPage(state.range(0) << 20);
    const editor::HighlightColours colours{QColor(0, 0, 160), QColor(160, 0, 0), QColor(0, 128, 0),
                                           QColor(0, 0, 0)};
    std::size_t ranges = 0;
    for (auto _ : state) {
        const auto r = editor::highlightRanges(page, colours);
        ranges = r.size();
        benchmark::DoNotOptimize(r.data());
    }
    setCounters(state, page.size());
    state.counters["ranges"] = double(ranges);
}
BENCHMARK(FindRanges)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace
