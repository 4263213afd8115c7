// Opening and saving a large page in the main window, as a seller waits for it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "editor/FrmWeb.h"
#include "platform/Browser.h"
#include "platform/Forms.h"
#include "platform/ProgramFolder.h"
#include "platform/TextFile.h"
#include "platform/Ui.h"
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
    platform::setProgramFolder(dir.path());
    platform::setBrowserFactory(&platform::createParsedBrowser);
    FixedUi ui;
    ui.path = dir.filePath("big.htm");
    platform::Ui::install(&ui);
    platform::writeTextFile(ui.path, bigPage(static_cast<int>(state.range(0))));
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

}  // namespace
