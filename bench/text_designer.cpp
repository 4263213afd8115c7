// The text designer with the seller's long texts, and the text paths of the listing page: a keystroke
// in the designer's text box (one-colour mode, the sample in the real engine), the five-colour fade
// per character, a long single-line text set and shown, the description sections of a large page
// and the head blocks of a large terms text. Each should grow in step with its text.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTextCursor>

#include "builder/TermsText.h"
#include "designers/DescriptionSections.h"
#include "designers/Fader5.h"
#include "editor/FrmWeb.h"
#include "files/ProgramFolder.h"
#include "platform/Browser.h"
#include "platform/EngineBrowser.h"
#include "platform/Forms.h"
#include "shared/FadeEngine.h"
#include "support/Pages.h"

namespace {

using designers::Fader5;

// The program as the seller has it: the main window (the designer's page) and the designer, both on
// screen, with the real browser engine.
class Session {
  public:
    Session() {
        files::setProgramFolder(dir_.path());
        platform::setBrowserFactory(&platform::createEngineBrowser);
        editor::installPageSurface();
        auto& web = platform::Forms::get<editor::FrmWeb>();
        web.Show();
        designer = &platform::Forms::get<Fader5>();
        designer->Show();
        settle();
    }
    ~Session() {
        platform::Forms::discardAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static void settle() { QCoreApplication::processEvents(); }

    Fader5* designer = nullptr;

  private:
    QTemporaryDir dir_;
};

// Lines of words as an imported page gives them.
QString linesOfWords(qsizetype units) {
    return repeatedPage(QString(), "Vintage camera with its case, strap and manual, tested and working.\n",
                        QString(), units)
        .left(units);
}

void typeKey(QWidget* box, Qt::Key key, const QString& text,
             Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(box, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(box, &release);
}

// Waits until the engine has laid out and shown the sample: an engine question is answered after
// the work queued before it.
void settleSample(Fader5& w) {
    Session::settle();
    benchmark::DoNotOptimize(w.WebBrowser1->selectedText());
    Session::settle();
}

void prepareTyping(Fader5& w, qsizetype units) {
    w.Text1->setPlainText(linesOfWords(units));
    w.Text1->setFocus();
    w.Text1->moveCursor(QTextCursor::End);
    settleSample(w);
}

// One character typed at the end of the text: the box takes it, the sample is handed to the
// engine. The engine takes it and lays it out after that, on its own.
void KeystrokeOneColour(benchmark::State& state) {
    Session session;
    Fader5& w = *session.designer;
    prepareTyping(w, state.range(0));
    for (auto _ : state) {
        typeKey(w.Text1, Qt::Key_X, "x");
        state.PauseTiming();
        settleSample(w);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(KeystrokeOneColour)->Arg(64 << 10)->Arg(255 << 10)->Unit(benchmark::kMillisecond);

// The same keystroke until the engine has taken the sample (not yet laid out): how soon the
// sample can follow.
void KeystrokeUntilSampleTakenOneColour(benchmark::State& state) {
    Session session;
    Fader5& w = *session.designer;
    prepareTyping(w, state.range(0));
    auto* sample = static_cast<platform::EngineBrowser*>(w.WebBrowser1);
    for (auto _ : state) {
        typeKey(w.Text1, Qt::Key_X, "x");
        benchmark::DoNotOptimize(sample->runScript("0"));
        state.PauseTiming();
        settleSample(w);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(KeystrokeUntilSampleTakenOneColour)->Arg(64 << 10)->Arg(255 << 10)->Unit(benchmark::kMillisecond);

// Typing without a pause: of the samples written while the engine takes one, only the last follows.
void TypingOneColour(benchmark::State& state) {
    Session session;
    Fader5& w = *session.designer;
    prepareTyping(w, state.range(0));
    for (auto _ : state) {
        typeKey(w.Text1, Qt::Key_X, "x");
        Session::settle();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(TypingOneColour)->Arg(64 << 10)->Arg(255 << 10)->Unit(benchmark::kMillisecond);

// The designer's fade in five-colour mode; the rate is characters per second.
void DesignerFivecolourFade(benchmark::State& state) {
    Session session;
    Fader5& w = *session.designer;
    w.Opt3->click();
    w.Text1->setPlainText(linesOfWords(state.range(0)));
    Session::settle();
    for (auto _ : state) w.Command1_Click();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(DesignerFivecolourFade)->Arg(64 << 10)->Unit(benchmark::kMillisecond);

// The shared fade as any caller gets it, without a window.
void SharedFivecolourFade(benchmark::State& state) {
    const QString text = linesOfWords(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(
            FadeFiveColors(0x0000FF, 0x00FF00, 0xFF0000, 0x808080, 0xFFFFFF, text, true));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(SharedFivecolourFade)->Arg(64 << 10)->Unit(benchmark::kMillisecond);

// A long text without a line end pasted into the empty box (the sample follows), then the window
// painted.
void SetSingleLineAndView(benchmark::State& state) {
    Session session;
    Fader5& w = *session.designer;
    // Words, or one run without a blank (a pasted link list, a row of symbols).
    const QString line = state.range(1) ? QString(state.range(0), u'x')
                                        : QString("Vintage camera with its case, strap and manual. ")
                                              .repeated(state.range(0) / 48 + 1)
                                              .left(state.range(0));
    w.Text1->setFocus();
    for (auto _ : state) {
        state.PauseTiming();
        w.Text1->clear();
        QApplication::clipboard()->setText(line);
        Session::settle();
        state.ResumeTiming();
        typeKey(w.Text1, Qt::Key_V, QString(), Qt::ControlModifier);
        w.repaint();
        Session::settle();
    }
    if (w.Text1->document()->characterCount() != state.range(0) + 1) state.SkipWithError("not pasted");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(SetSingleLineAndView)
    ->ArgsProduct({{64 << 10, 256 << 10, 1 << 20}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// A listing page with a description section in every item row.
QString pageOfSections(qsizetype units) {
    return repeatedPage("<HTML><HEAD><TITLE>Item</TITLE></HEAD><BODY>\r\n",
                        "<TR><TD><FONT face=Arial size=2><B>Vintage camera</B></FONT></TD><TD>\r\n"
                        "<!-- Body-description -->\r\n<Font face=Arial size=3 color=#000000>An old "
                        "description of the camera, its case and its strap.</FONT>\r\n"
                        "<!-- Body-description2 -->\r\n</TD><TD align=right>12.50</TD></TR>\r\n",
                        "</BODY></HTML>", units);
}

void DescriptionIntoAPage(benchmark::State& state) {
    const QString page = pageOfSections(state.range(0));
    const QString fragment = "<Font face=Arial size=3 color=#003399>A new description.</FONT>";
    for (auto _ : state) benchmark::DoNotOptimize(designers::ReplaceDescriptionSections(page, fragment));
    state.SetBytesProcessed(state.iterations() * page.size());
}
BENCHMARK(DescriptionIntoAPage)->Arg(1 << 20)->Arg(4 << 20)->Unit(benchmark::kMillisecond);

// A terms text whose head blocks the engine wrote again and again.
void TermsHeadRemoval(benchmark::State& state) {
    const QString html =
        repeatedPage(QString(),
                     "<HEAD>\r\n<META content=\"Gavelry 1.0\" name=GENERATOR></HEAD>\r\n<BODY>"
                     "<P>Payment by transfer within seven days.</P></BODY>\r\n",
                     QString(), state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(builder::terms::removeHeadBlocks(html));
    state.SetBytesProcessed(state.iterations() * html.size());
}
BENCHMARK(TermsHeadRemoval)->Arg(1 << 20)->Arg(4 << 20)->Unit(benchmark::kMillisecond);

}  // namespace
