// Peak memory of the player over each play script in tests/e2e: headless with its screenshots
// taken, and in a window when a display is there (DISPLAY set, e.g. under Xvfb). Each run is its
// own process, so the peak is the player's alone. Goals: 64 MiB headless, 80 MiB in a window.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

fs::path Player() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "glassharbor"; }

struct Run {
    bool ok = false;
    double peakMiB = 0, seconds = 0, cpuSeconds = 0;
};

// Runs the player with these arguments (and a fresh data folder), output discarded.
Run RunPlayer(std::vector<std::string> args) {
    fs::path work = fs::temp_directory_path() / ("gh-mem-" + std::to_string(::getpid()));
    fs::remove_all(work);
    fs::create_directories(work / "data");
    args.insert(args.begin(), Player().string());
    for (const char* a : {"--data-dir", "data", "--screenshot-dir", "shots"})
        args.push_back(a[0] == '-' ? std::string(a) : (work / a).string());
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    auto start = std::chrono::steady_clock::now();
    pid_t pid = ::fork();
    if (pid == 0) {
        // Scripts name content folders from the repository's root, as the suite runs them.
        if (::chdir(GH_SOURCE_DIR) != 0) _exit(127);
        if (!std::freopen("/dev/null", "w", stdout) || !std::freopen("/dev/null", "w", stderr)) _exit(127);
        ::execv(argv[0], argv.data());
        _exit(127);
    }
    Run run;
    int status = 0;
    rusage usage{};
    if (pid < 0 || ::wait4(pid, &status, 0, &usage) != pid) return run;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    fs::remove_all(work);
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    run.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
    auto secs = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    run.cpuSeconds = secs(usage.ru_utime) + secs(usage.ru_stime);
    return run;
}

void BM_PlayScriptPeakMemory(benchmark::State& state, fs::path script, bool window) {
    Run run;
    for (auto _ : state) {
        std::vector<std::string> args = {"--script", script.string()};
        if (!window) args.insert(args.begin(), "--headless");
        run = RunPlayer(args);
        state.SetIterationTime(run.seconds);
        if (!run.ok) state.SkipWithError("the player failed over this script");
    }
    state.counters["peak_MiB"] = run.peakMiB;
    state.counters["goal_MiB"] = window ? 80 : 64;
}

// A window showing a screen where nothing moves: the CPU it takes, as a share of one core. A short
// and a long run are made in turn and their difference is taken, so starting up does not count.
void BM_IdleWindowCpu(benchmark::State& state, std::string scene) {
    double cpu = 0, wall = 0;
    for (auto _ : state) {
        Run brief = RunPlayer({"--scene", scene, "--seconds", "1"});
        Run longer = RunPlayer({"--scene", scene, "--seconds", "6"});
        if (!brief.ok || !longer.ok) state.SkipWithError("the player failed in a window");
        cpu += longer.cpuSeconds - brief.cpuSeconds;
        wall += longer.seconds - brief.seconds;
        state.SetIterationTime(longer.seconds);
    }
    state.counters["percent_of_a_core"] = wall > 0 ? 100 * cpu / wall : 0;
    state.counters["goal_percent"] = 5;
}

// From starting the player to its first scene loaded and one frame run, headless (the process's
// whole life: loading its libraries, reading the settings, the first scene, exiting).
void BM_ColdStart(benchmark::State& state) {
    for (auto _ : state) {
        Run run = RunPlayer({"--headless", "--seconds", "0.016"});
        if (!run.ok) state.SkipWithError("the player failed to start");
        state.SetIterationTime(run.seconds);
    }
}
BENCHMARK(BM_ColdStart)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

// Scripts that are meant to pass (the fail_ ones test the player's refusals).
std::vector<fs::path> Scripts() {
    std::vector<fs::path> out;
    for (auto& entry : fs::directory_iterator(fs::path(GH_SOURCE_DIR) / "tests/e2e"))
        if (entry.path().extension() == ".play" && entry.path().stem().string().rfind("fail_", 0) != 0)
            out.push_back(entry.path());
    std::sort(out.begin(), out.end());
    return out;
}

const bool registered = [] {
    const bool display = std::getenv("DISPLAY") != nullptr;
    for (const fs::path& script : Scripts()) {
        for (bool window : {false, true}) {
            if (window && !display) continue;
            std::string name = "PeakMemory/" + script.stem().string() + (window ? "/window" : "/headless");
            benchmark::RegisterBenchmark(name.c_str(), BM_PlayScriptPeakMemory, script, window)
                ->Iterations(1)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
        }
    }
    if (display)
        for (const char* scene : {"23_Title", "1_1_Quest"})
            benchmark::RegisterBenchmark((std::string("IdleWindowCpu/") + scene).c_str(), BM_IdleWindowCpu,
                                         std::string(scene))
                ->Iterations(2)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
