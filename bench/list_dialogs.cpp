// The list dialogs and the table designer with long lists: what the seller waits for at each
// added item and at each change of the table format. The window is shown and its events run after
// each step, so the list boxes lay themselves out and paint as they do for the seller. The sample
// views are parsed browsers: the engine's own rendering of the sample is not measured here.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "designers/FrmList.h"
#include "designers/FrmList2.h"
#include "elements/FrmTable.h"
#include "files/ProgramFolder.h"
#include "platform/Browser.h"
#include "platform/Forms.h"

namespace {

QString itemText(int i) { return QString("Vintage brass compass, item %1").arg(i); }

// Each benchmark gets a fresh program folder and fresh windows.
class Session {
  public:
    Session() {
        files::setProgramFolder(dir_.path());
        platform::setBrowserFactory(&platform::createParsedBrowser);
    }
    ~Session() {
        platform::Forms::discardAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

  private:
    QTemporaryDir dir_;
};

template <class Window>
Window& shownWindow() {
    auto& w = platform::Forms::get<Window>();
    w.Show();
    QCoreApplication::processEvents();
    return w;
}

// The list dialog: items added one by one (Add), from an empty list up to the count given. With
// the second argument 0 the window's painting is left out (the list still lays itself out): what
// is left is the dialog's own work, without the style's drawing of the list at each item.
void ListDialogAddItemsOneByOne(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        {
            Session session;
            auto& w = shownWindow<designers::FrmList>();
            w.setUpdatesEnabled(state.range(1) != 0);
            state.ResumeTiming();
            for (int i = 0; i < count; ++i) {
                w.Text1->setText(itemText(i));
                w.Command1_Click();
                QCoreApplication::processEvents();
            }
            state.PauseTiming();
            if (w.List1->ListCount() != count) state.SkipWithError("items missing");
        }
        state.ResumeTiming();
    }
}
BENCHMARK(ListDialogAddItemsOneByOne)
    ->ArgNames({"items", "painted"})
    ->Args({1000, 1})
    ->Args({10000, 1})
    ->Args({10000, 0})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The special-character list: one more item added (Add it) to a list of the count given.
void SpecialListAddOneItem(benchmark::State& state) {
    Session session;
    auto& w = shownWindow<designers::FrmList2>();
    for (int i = 0; i < state.range(0); ++i) w.List1->AddItem(itemText(i));
    w.Command14_Click();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        w.Text1->setText("One more item");
        w.Command3_Click();
        QCoreApplication::processEvents();
        state.PauseTiming();
        w.List1->RemoveItem(w.List1->ListCount() - 1);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(SpecialListAddOneItem)->Arg(10000)->Unit(benchmark::kMillisecond);

// The table designer with the count of rows given, each with a left and a right cell.
elements::FrmTable& tableWithRows(int rows) {
    auto& w = shownWindow<elements::FrmTable>();
    // The rows before the last as Add leaves them, without building the table at each.
    const elements::CellFormat format{"#FFFFFF", "0",      "0",      shared::Align::Left, false, false, false,
                                      "Arial",   "Normal", "#000000"};
    elements::TableRows earlier;
    for (int i = 0; i + 1 < rows; ++i) earlier.add(format, itemText(i), QString("%1.50").arg(i % 100));
    w.loadRows(std::move(earlier));
    // The last row as the seller adds it: the table is built.
    w.Text1->setText(itemText(rows - 1));
    w.Text2->setText(QString("%1.50").arg((rows - 1) % 100));
    w.Command4_Click();
    QCoreApplication::processEvents();
    return w;
}

// The table rebuilt from its rows (ReFresh, which every change of the table settings presses).
void TableRebuildRows(benchmark::State& state) {
    Session session;
    auto& w = tableWithRows(static_cast<int>(state.range(0)));
    const QString built = w.rows().table();
    for (auto _ : state) {
        w.Command13_Click();
        QCoreApplication::processEvents();
    }
    if (w.rows().table() != built) state.SkipWithError("the rebuild changed the table");
}
BENCHMARK(TableRebuildRows)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

// Every row re-formatted in mode "All" (a style button, a size slider, a colour drag).
void TableReformatAllRows(benchmark::State& state) {
    Session session;
    auto& w = tableWithRows(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        w.chkBold->setChecked(!w.chkBold->isChecked());
        w.Command9_Click();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(TableReformatAllRows)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
