// Switching a large page from the source to the design view and back, in the real engine.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "editor/FrmWeb.h"
#include "files/ProgramFolder.h"
#include "platform/Browser.h"
#include "platform/Forms.h"
#include "support/Pages.h"

namespace {

void roundTrip(editor::FrmWeb& web) {
    web.SSTab1->setTab(editor::FrmWeb::TabPreview);
    web.SSTab1->setTab(editor::FrmWeb::TabEditor);
}

void EditorToPreviewAndBack(benchmark::State& state) {
    QTemporaryDir dir;
    files::setProgramFolder(dir.path());
    platform::setBrowserFactory(&platform::createEngineBrowser);
    auto& web = platform::Forms::get<editor::FrmWeb>();
    web.Show();
    const QString page = itemTablePage(state.range(0));
    roundTrip(web);  // the engine starts with the first view shown: FirstPreview measures that
    for (auto _ : state) {
        web.RichTextBox1->setText(page);
        roundTrip(web);
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
    platform::Forms::discardAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(EditorToPreviewAndBack)->Arg(100 << 10)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

// The main window made and shown, a page put in and the first round trip through the " Preview"
// tab, in a process where no browser has run yet: the engine's start is paid on the way, whether
// the window starts it or its first view does. Run it alone, as the first benchmark of its process.
void FirstPreview(benchmark::State& state) {
    QTemporaryDir dir;
    files::setProgramFolder(dir.path());
    platform::setBrowserFactory(&platform::createEngineBrowser);
    const QString page = itemTablePage(state.range(0));
    for (auto _ : state) {
        auto& web = platform::Forms::get<editor::FrmWeb>();
        web.Show();
        web.RichTextBox1->setText(page);
        roundTrip(web);
    }
    platform::Forms::discardAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(FirstPreview)->Arg(100 << 10)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
