// The benchmarks' main: a Qt application (offscreen unless a display is asked for) around the
// benchmark runner, since the windows and the browser engine need one.
#include <benchmark/benchmark.h>

#include <QApplication>

// Whether the GL context the engine's views share is made at start, as the engine linked directly
// needs. A benchmark that runs the program's own browsers (which make it when first needed) says
// no by defining this function itself.
__attribute__((weak)) bool benchSharesGlContextsAtStart() { return true; }

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (benchSharesGlContextsAtStart()) QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
