// Switching a large page from the source to the design view and back, in the real engine.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "editor/FrmWeb.h"
#include "platform/Browser.h"
#include "platform/Forms.h"
#include "files/ProgramFolder.h"
#include "support/Pages.h"

namespace {

void EditorToPreviewAndBack(benchmark::State& state) {
    QTemporaryDir dir;
    files::setProgramFolder(dir.path());
    platform::setBrowserFactory(&platform::createEngineBrowser);
    auto& web = platform::Forms::get<editor::FrmWeb>();
    web.Show();
    const QString page = itemTablePage(state.range(0));
    for (auto _ : state) {
        web.RichTextBox1->setText(page);
        web.SSTab1->setTab(editor::FrmWeb::TabPreview);
        web.SSTab1->setTab(editor::FrmWeb::TabEditor);
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
    platform::Forms::discardAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(EditorToPreviewAndBack)->Arg(100 << 10)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

}  // namespace
