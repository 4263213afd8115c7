// Start-up as the seller waits for it: from starting the program to its main window on the screen,
// the splash window's second included, a whole process each run. The program runs on the X display
// in DISPLAY (an Xvfb will do, with or without a window manager); the benchmark watches the display
// for the program's windows being mapped. The splash counter is the time to the program's first
// window. The memory counter is the program's resident memory two seconds after its main window
// came (the seller has not asked for anything yet). GAVELRY_PROGRAM in the environment starts
// another build of the program (to compare), else the one built beside.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// The main window's caption as the toolkit hands it to the display (it may add the program's name).
constexpr char kMainCaption[] = "Untitled - Gavelry";
constexpr auto kDeadline = std::chrono::seconds(60);

// One property of a window as bytes (empty when it has none).
std::string property(Display* x, Window window, const char* name, Atom type) {
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const Atom atom = XInternAtom(x, name, False);
    if (XGetWindowProperty(x, window, atom, 0, 1024, False, type, &actualType, &format, &count, &after,
                           &data) != Success ||
        !data)
        return {};
    // Items of 32 bits come as longs.
    const size_t itemSize = format == 32 ? sizeof(long) : size_t(format / 8);
    std::string value(reinterpret_cast<const char*>(data), count * itemSize);
    XFree(data);
    return value;
}

long windowPid(Display* x, Window window) {
    const std::string value = property(x, window, "_NET_WM_PID", XA_CARDINAL);
    if (value.size() < sizeof(long)) return -1;
    long pid = 0;
    std::memcpy(&pid, value.data(), sizeof pid);
    return pid;
}

std::string windowName(Display* x, Window window) {
    return property(x, window, "_NET_WM_NAME", XInternAtom(x, "UTF8_STRING", False));
}

// The program's window that a map on the root window shows: the window itself, or under a window
// manager the frame holding it (the frame is mapped after the window it holds). None when it is not
// the program's.
Window programWindow(Display* x, Window mapped, long pid, int depth = 0) {
    if (windowPid(x, mapped) == pid) return mapped;
    if (depth == 2) return None;
    Window root = None, parent = None, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(x, mapped, &root, &parent, &children, &count)) return None;
    Window found = None;
    for (unsigned int i = 0; i < count && found == None; ++i)
        found = programWindow(x, children[i], pid, depth + 1);
    if (children) XFree(children);
    return found;
}

// The program with the environment of this process, but on the X display.
pid_t startProgram() {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "QT_QPA_PLATFORM=", 16) != 0) env.emplace_back(*e);
    env.emplace_back("QT_QPA_PLATFORM=xcb");
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    const char* chosen = std::getenv("GAVELRY_PROGRAM");
    std::string program = chosen && *chosen ? chosen : GAVELRY_BUILT_PROGRAM;
    char* argv[] = {program.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data()) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// The process's resident memory in MB, from the kernel's account of it; 0 when unknown.
double residentMegabytes(pid_t pid) {
    FILE* status = std::fopen(("/proc/" + std::to_string(pid) + "/status").c_str(), "r");
    if (!status) return 0;
    char line[256];
    double kilobytes = 0;
    while (std::fgets(line, sizeof line, status))
        if (std::sscanf(line, "VmRSS: %lf", &kilobytes) == 1) break;
    std::fclose(status);
    return kilobytes / 1024;
}

void stopProgram(pid_t pid) {
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

void StartToMainWindow(benchmark::State& state) {
    Display* x = XOpenDisplay(nullptr);
    if (!x) {
        state.SkipWithError("needs an X display in DISPLAY (for example Xvfb :99)");
        return;
    }
    XSelectInput(x, DefaultRootWindow(x), SubstructureNotifyMask);
    XSync(x, False);
    double splashSeconds = 0;
    double megabytes = 0;
    for (auto _ : state) {
        while (XPending(x)) {
            XEvent stale;
            XNextEvent(x, &stale);
        }
        const Clock::time_point start = Clock::now();
        const pid_t pid = startProgram();
        if (pid < 0) {
            state.SkipWithError("the program could not be started");
            break;
        }
        Clock::time_point splash{}, shown{};
        bool failed = false;
        while (shown == Clock::time_point{}) {
            if (Clock::now() - start > kDeadline || waitpid(pid, nullptr, WNOHANG) == pid) {
                failed = true;
                break;
            }
            if (!XPending(x)) {
                pollfd fd{ConnectionNumber(x), POLLIN, 0};
                poll(&fd, 1, 100);
                continue;
            }
            XEvent event;
            XNextEvent(x, &event);
            if (event.type != MapNotify) continue;
            const Window program = programWindow(x, event.xmap.window, pid);
            if (program == None) continue;
            const Clock::time_point now = Clock::now();
            if (splash == Clock::time_point{}) splash = now;
            if (windowName(x, program).starts_with(kMainCaption)) shown = now;
        }
        if (!failed) {
            poll(nullptr, 0, 2000);
            megabytes += residentMegabytes(pid);
        }
        stopProgram(pid);
        if (failed) {
            state.SkipWithError("the main window did not come");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(shown - start).count());
        splashSeconds += std::chrono::duration<double>(splash - start).count();
    }
    state.counters["splash_s"] = benchmark::Counter(splashSeconds, benchmark::Counter::kAvgIterations);
    state.counters["MB_after_start"] = benchmark::Counter(megabytes, benchmark::Counter::kAvgIterations);
    XCloseDisplay(x);
}

double minimum(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }
double maximum(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }

BENCHMARK(StartToMainWindow)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(9)
    ->ComputeStatistics("min", minimum)
    ->ComputeStatistics("max", maximum);

}  // namespace
