// Starts the program as a user would, and measures the time from the spawn of the process until the
// program reports that its start screen has been painted, the CPU time and the peak resident
// memory of that process. VERNUBO_EXIT_WHEN_SHOWN makes the program report and quit right after
// the first paint of its start screen.
//
// Each start is paired with one of the floor, the smallest Qt Widgets program showing one label,
// run right after it on the same machine; the counters give the program's figures as ratios to
// the floor's (shared machines slow both alike). The pair runs on the offscreen platform and on an
// X server (xcb), where creating a window also hands the window system its icon; the X server is
// the one DISPLAY names, for example Xvfb's: xvfb-run -a bench/bench_startup.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

struct Run {
    double seconds = 0;
    double cpuSeconds = 0;
    long peakKilobytes = 0;
    bool shown = false;
};

double seconds(const timeval& time)
{
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

Run startOnce(const char* executable, const std::string& platform)
{
    int out[2];
    if (pipe(out) != 0) {
        return {};
    }
    std::vector<std::string> settings { "VERNUBO_EXIT_WHEN_SHOWN=1", "QT_QPA_PLATFORM=" + platform };
    std::vector<char*> env;
    for (std::string& setting : settings) {
        env.push_back(setting.data());
    }
    for (char** inherited = environ; *inherited; ++inherited) {
        if (std::strncmp(*inherited, "QT_QPA_PLATFORM=", 16) != 0) {
            env.push_back(*inherited);
        }
    }
    env.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::string program = executable;
    char* argv[] = { program.data(), nullptr };

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, env.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    Run run;
    if (spawned != 0) {
        close(out[0]);
        return run;
    }
    std::string said;
    char buffer[256];
    ssize_t got = 0;
    while (said.find('\n') == std::string::npos && (got = read(out[0], buffer, sizeof buffer)) > 0) {
        said.append(buffer, static_cast<size_t>(got));
    }
    const auto shown = std::chrono::steady_clock::now();
    close(out[0]);

    int status = 0;
    rusage usage {};
    wait4(pid, &status, 0, &usage);
    run.seconds = std::chrono::duration<double>(shown - start).count();
    run.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    run.peakKilobytes = usage.ru_maxrss; // kilobytes on Linux
    run.shown = said.rfind("shown", 0) == 0;
    return run;
}

void StartScreenShown(benchmark::State& state, const std::string& platform)
{
    if (platform == "xcb" && !std::getenv("DISPLAY")) {
        state.SkipWithError("no X server: DISPLAY is not set (run under xvfb-run -a)");
        return;
    }
    Run program;
    Run floor;
    long peak = 0;
    long floorPeak = 0;
    for (auto _ : state) {
        const Run run = startOnce(VERNUBO_EXECUTABLE, platform);
        const Run bare = startOnce(FLOOR_EXECUTABLE, platform);
        if (!run.shown || !bare.shown) {
            state.SkipWithError("the program or the floor did not report its window");
            break;
        }
        state.SetIterationTime(run.seconds);
        program.seconds += run.seconds;
        program.cpuSeconds += run.cpuSeconds;
        floor.seconds += bare.seconds;
        floor.cpuSeconds += bare.cpuSeconds;
        peak = std::max(peak, run.peakKilobytes);
        floorPeak = std::max(floorPeak, bare.peakKilobytes);
    }
    state.counters["peak_MB"] = static_cast<double>(peak) / 1024.0;
    if (floor.seconds > 0 && floor.cpuSeconds > 0 && floorPeak > 0) {
        state.counters["floor_ms"] = floor.seconds * 1000.0 / static_cast<double>(state.iterations());
        state.counters["x_floor"] = program.seconds / floor.seconds;
        state.counters["cpu_x_floor"] = program.cpuSeconds / floor.cpuSeconds;
        state.counters["peak_x_floor"] = static_cast<double>(peak) / static_cast<double>(floorPeak);
    }
}

} // namespace

BENCHMARK_CAPTURE(StartScreenShown, offscreen, std::string("offscreen"))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK_CAPTURE(StartScreenShown, xcb, std::string("xcb"))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

BENCHMARK_MAIN();
