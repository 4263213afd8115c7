// Opening and saving a large page in the main window, as a seller waits for it, and what the
// shown window does after opening a page.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <ctime>

#include "editor/FrmWeb.h"
#include "files/ProgramFolder.h"
#include "files/TextFile.h"
#include "platform/Browser.h"
#include "platform/Forms.h"
#include "platform/Ui.h"
#include "support/Idle.h"
#include "support/Pages.h"

namespace {

// Answers every file dialog with one path and every message box with Yes.
class FixedUi : public platform::QtUi {
  public:
    QString path;
    int msgBox(const QString&, int, const QString&) override { return platform::mb::Yes; }
    std::optional<QString> openFile(const platform::FileDialogRequest&) override { return path; }
    std::optional<QString> saveFile(const platform::FileDialogRequest&) override { return path; }
};

QString bigPage(int bytes) {
    return repeatedPage("<HTML><BODY><TABLE>\r\n",
                        "<TR><TD><FONT color=#FF0000>Vintage camera</FONT></TD><TD>12.50</TD></TR>\r\n",
                        "</TABLE></BODY></HTML>", bytes);
}

void OpenAndSave(benchmark::State& state) {
    QTemporaryDir dir;
    files::setProgramFolder(dir.path());
    platform::setBrowserFactory(&platform::createParsedBrowser);
    FixedUi ui;
    ui.path = dir.filePath("big.htm");
    platform::Ui::install(&ui);
    files::writeTextFile(ui.path, bigPage(static_cast<int>(state.range(0))));
    auto& web = platform::Forms::get<editor::FrmWeb>();
    for (auto _ : state) {
        web.Changed = false;
        web.MnOpen_Click();
        web.mnsave_Click();
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
    platform::Forms::discardAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    platform::Ui::install(nullptr);
}
BENCHMARK(OpenAndSave)->Arg(10 << 20)->Unit(benchmark::kMillisecond);

using bench_support::cpuWhileIdle;
using bench_support::settle;

// The shown main window opening page files through File > Open, two in turn: item rows of more
// than a hundred characters each, as generated pages have them, or shorter rows.
struct ShownWindow {
    ShownWindow(qsizetype bytes, bool shortRows) {
        files::setProgramFolder(dir.path());
        platform::setBrowserFactory(&platform::createParsedBrowser);
        platform::Ui::install(&ui);
        for (int i = 0; i < 2; ++i) {
            paths[i] = dir.filePath(QString("page%1.htm").arg(i));
            files::writeTextFile(paths[i],
                                 (shortRows ? bigPage(int(bytes)) : itemTablePage(bytes)) + QChar('a' + i));
        }
        web = &platform::Forms::get<editor::FrmWeb>();
        web->Show();
        QCoreApplication::processEvents();
    }
    ~ShownWindow() {
        platform::Forms::discardAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        platform::Ui::install(nullptr);
    }
    // Opens the next file and paints it.
    void open() {
        ui.path = paths[turn++ % 2];
        web->Changed = false;
        web->MnOpen_Click();
        web->repaint();
    }
    QTemporaryDir dir;
    FixedUi ui;
    QString paths[2];
    int turn = 0;
    editor::FrmWeb* web = nullptr;
};

// File > Open of a page in the shown main window, until it is painted.
void OpenInWindow(benchmark::State& state) {
    ShownWindow shown(state.range(0), false);
    for (auto _ : state) {
        state.PauseTiming();
        settle();
        state.ResumeTiming();
        shown.open();
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(OpenInWindow)->Arg(10 << 20)->Iterations(5)->Unit(benchmark::kMillisecond);

// The process CPU time over the second after the shown main window opened a page and painted it.
// Arguments: size, short rows or not.
void BackgroundCpuAfterOpenInWindow(benchmark::State& state) {
    ShownWindow shown(state.range(0), state.range(1));
    for (auto _ : state) {
        settle();
        shown.open();
        state.SetIterationTime(cpuWhileIdle(1.0));
    }
}
BENCHMARK(BackgroundCpuAfterOpenInWindow)
    ->Args({100 << 10, 0})
    ->Args({100 << 10, 1})
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
