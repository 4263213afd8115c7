// What the browser engine's graphics cost a session, in the main window on an X display: the CPU
// time of typing into the source box before the first Preview and after it. Run it on a display
// with software GL, as on a machine without a GPU (QT_QPA_PLATFORM=xcb on an Xvfb, best under a
// window manager), alone in its process: the first benchmark runs before any browser was needed.
// The memory after start is the start-up benchmark's counter (the program itself).
#include <Qsci/qsciscintilla.h>
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QWindow>

#include "editor/FrmWeb.h"
#include "files/ProgramFolder.h"
#include "platform/Browser.h"
#include "platform/DeferredEngineBrowser.h"
#include "platform/Forms.h"
#include "support/Idle.h"

// The program sets up the GL context its browsers share when a browser is first needed, not at
// start: so does this benchmark (see support/BenchMain.cpp).
bool benchSharesGlContextsAtStart() { return false; }

namespace {

using bench_support::processCpuSeconds;
using bench_support::settle;

constexpr int kTyped = 300;

// The main window as the program shows it, with the program's browsers.
editor::FrmWeb& shownWeb() {
    platform::setBrowserFactory(&platform::createDeferredEngineBrowser);
    auto& web = platform::Forms::get<editor::FrmWeb>();
    web.Show();
    while (!web.windowHandle() || !web.windowHandle()->isExposed()) bench_support::cpuWhileIdle(0.05);
    web.RichTextBox1->setFocus();
    return web;
}

// kTyped letters into the source box, each until the window has drawn it; the process's CPU time.
double typeIntoSourceBox(editor::FrmWeb& web) {
    QWidget* box = web.RichTextBox1->editor();
    const double before = processCpuSeconds();
    for (int i = 0; i < kTyped; ++i) {
        QKeyEvent down(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
        QApplication::sendEvent(box, &down);
        QKeyEvent up(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, "a");
        QApplication::sendEvent(box, &up);
        QCoreApplication::processEvents();
    }
    return processCpuSeconds() - before;
}

void TypingBeforeTheFirstPreview(benchmark::State& state) {
    QTemporaryDir dir;
    files::setProgramFolder(dir.path());
    editor::FrmWeb& web = shownWeb();
    for (auto _ : state) {
        settle();
        state.SetIterationTime(typeIntoSourceBox(web));
    }
    state.counters["engine"] = platform::DeferredEngineBrowser::moduleLoaded();  // 0: not yet
    platform::Forms::discardAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(TypingBeforeTheFirstPreview)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

void TypingAfterAPreview(benchmark::State& state) {
    QTemporaryDir dir;
    files::setProgramFolder(dir.path());
    editor::FrmWeb& web = shownWeb();
    web.SSTab1->setTab(editor::FrmWeb::TabPreview);
    web.SSTab1->setTab(editor::FrmWeb::TabEditor);
    web.RichTextBox1->setFocus();
    for (auto _ : state) {
        settle();
        state.SetIterationTime(typeIntoSourceBox(web));
    }
    state.counters["engine"] = platform::DeferredEngineBrowser::moduleLoaded();
    platform::Forms::discardAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(TypingAfterAPreview)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
