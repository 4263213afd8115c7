// Building a typical listing page on page 2: six pictures and three terms texts of a few KB.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include "builder/FrmBuild1.h"
#include "builder/FrmBuild2.h"
#include "builder/PageGenerator.h"
#include "files/ProgramFolder.h"
#include "platform/Browser.h"
#include "platform/Forms.h"
#include "support/Pages.h"

namespace {

QString termsText(const QString& name) {
    return repeatedPage("<P><B>" + name + "</B></P>\r\n",
                        "<P>Payment is due within seven days of the end of the listing.<BR>\r\n"
                        "<FONT color=#003399>Combined shipping on request.</FONT></P>\r\n",
                        "\r\n", 3 << 10);
}

void writeTermsFiles() {
    for (const char* name : {"weblst.ini", "weblst2.ini", "weblst3.ini"}) {
        QFile f(files::programFile(name));
        f.open(QIODevice::WriteOnly);
        f.write(termsText(name).toUtf8());
    }
}

QStringList sixPictures() {
    QStringList pictures;
    for (int i = 1; i <= 6; ++i) pictures << QString("http://pictures.example/item/%1.jpg").arg(i);
    return pictures;
}

// Page 2's rebuild as the window runs it: page 1's answers, the terms files, the hidden parser.
void RebuildTypicalPage(benchmark::State& state) {
    QTemporaryDir dir;
    files::setProgramFolder(dir.path());
    writeTermsFiles();
    auto& page1 = platform::Forms::get<builder::FrmBuild1>();
    page1.Text1->setText("Brass ship's compass");
    page1.Text2->setPlainText("A working compass from the 1950s, with its original box.");
    page1.OptP2->setChecked(true);
    page1.List3 = sixPictures();
    auto& page2 = platform::Forms::get<builder::FrmBuild2>();
    for (int step = 0; step < state.range(0); ++step) page2.Command2->click();  // forward to the layout
    for (auto _ : state) {
        page2.rebuildPage();
        benchmark::DoNotOptimize(page2.builtPage.size());
    }
    platform::Forms::discardAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(RebuildTypicalPage)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// The generator and the serializer alone, without the windows and files.
void GenerateAndSerialise(benchmark::State& state) {
    builder::BuildModel model;
    model.page1.title = "Brass ship's compass";
    model.page1.withPictures = true;
    model.page1.pictures = sixPictures();
    model.page1.payments = {"Money Order", "Personal Check", "Credit Card"};
    const auto terms = [](const QString& name) { return termsText(name); };
    for (auto _ : state) benchmark::DoNotOptimize(builder::buildListingPage(model, terms));
}
BENCHMARK(GenerateAndSerialise)->Unit(benchmark::kMicrosecond);

}  // namespace
