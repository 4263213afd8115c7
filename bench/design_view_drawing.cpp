// The design view's keystroke in a 1 MB page, with the engine's views drawn in software (as the
// program draws them) and through GL, side by side in one run: each iteration starts this program
// twice, once for each way of drawing (chosen before the application exists, as it must be), and
// times the keystrokes there from the key to the page's next frame with the letter in it. Run it on
// an X display (QT_QPA_PLATFORM=xcb on an Xvfb, best under a window manager).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QWebEngineView>
#include <QWindow>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/EngineBrowser.h"
#include "support/Pages.h"

extern char** environ;

namespace {

constexpr int kKeys = 40;
const char* const kDrawingVariable = "GAVELRY_BENCH_DRAWING";  // "gl" or "software", in the child
const char* const kResultVariable = "GAVELRY_BENCH_RESULT";    // where the child writes its seconds

bool inChild() { return !qEnvironmentVariableIsEmpty(kDrawingVariable); }

}  // namespace

// Run before the application is made (see support/BenchMain.cpp): the child's way of drawing.
bool benchSharesGlContextsAtStart() {
    if (qgetenv(kDrawingVariable) == "software") {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", qgetenv("QTWEBENGINE_CHROMIUM_FLAGS") + " --disable-gpu");
    } else {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGLRhi);
    }
    return true;
}

namespace {

// In the child: a shown design view holding the page, kKeys letters typed into it; the seconds per
// keystroke, each until the page has drawn a frame after the letter.
double secondsPerKeystroke() {
    QWidget window;
    window.resize(1000, 700);
    auto* browser = static_cast<platform::EngineBrowser*>(
        platform::createEngineBrowser(platform::BrowserRole::DesignView, &window));
    browser->widget()->setGeometry(0, 0, 1000, 700);
    window.show();
    browser->Navigate("about:blank");
    browser->setDesignMode(true);
    browser->writePage(itemTablePage(1 << 20));
    browser->runScript(
        "window.drawnAfterInput = 0; document.addEventListener('input', () => requestAnimationFrame("
        "() => requestAnimationFrame(() => ++window.drawnAfterInput)));");
    QWidget* target = browser->view()->focusProxy() ? browser->view()->focusProxy() : browser->view();
    target->setFocus();
    QElapsedTimer timer;
    timer.start();
    for (int i = 1; i <= kKeys; ++i) {
        QKeyEvent down(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
        QApplication::sendEvent(target, &down);
        QKeyEvent up(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, "a");
        QApplication::sendEvent(target, &up);
        while (browser->runScript("window.drawnAfterInput").toInt() < i) {
            if (timer.elapsed() > 120'000) return -1;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
    }
    return timer.nsecsElapsed() * 1e-9 / kKeys;
}

void TypingInTheDesignView(benchmark::State& state) {
    if (!inChild()) {
        state.SkipWithError("started by DesignViewKeystroke");
        return;
    }
    for (auto _ : state) {
        const double seconds = secondsPerKeystroke();
        QFile result(qEnvironmentVariable(kResultVariable));
        if (result.open(QIODevice::WriteOnly)) result.write(QByteArray::number(seconds, 'g', 9));
    }
}
BENCHMARK(TypingInTheDesignView)->Iterations(1);

// Runs this program as the child for one way of drawing; its seconds per keystroke, or < 0.
double childSeconds(const char* drawing, const QString& resultFile) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    env.push_back(std::string(kDrawingVariable) + "=" + drawing);
    env.push_back(std::string(kResultVariable) + "=" + resultFile.toStdString());
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string program = QCoreApplication::applicationFilePath().toStdString();
    // The runner names a benchmark with its settings ("TypingInTheDesignView/iterations:1").
    std::string filter = "--benchmark_filter=^TypingInTheDesignView(/|$)";
    char* argv[] = {program.data(), filter.data(), nullptr};
    QFile::remove(resultFile);  // a result left by an earlier child must not pass for this one's
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const bool started = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data()) == 0;
    posix_spawn_file_actions_destroy(&actions);
    if (!started) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    QFile result(resultFile);
    if (!result.open(QIODevice::ReadOnly)) return -1;
    bool ok = false;
    const double seconds = result.readAll().toDouble(&ok);
    return ok ? seconds : -1;
}

void DesignViewKeystroke(benchmark::State& state) {
    if (inChild()) {
        state.SkipWithError("the child times one way of drawing only");
        return;
    }
    QTemporaryDir dir;
    double software = 0, gl = 0;
    for (auto _ : state) {
        const double s = childSeconds("software", dir.filePath("software"));
        const double g = childSeconds("gl", dir.filePath("gl"));
        if (s < 0 || g < 0) {
            state.SkipWithError("a child did not finish its keystrokes");
            break;
        }
        software += s;
        gl += g;
        state.SetIterationTime(s);
    }
    state.counters["software_ms"] = benchmark::Counter(software * 1000, benchmark::Counter::kAvgIterations);
    state.counters["gl_ms"] = benchmark::Counter(gl * 1000, benchmark::Counter::kAvgIterations);
    if (gl > 0) state.counters["software_over_gl"] = software / gl;
}
BENCHMARK(DesignViewKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
