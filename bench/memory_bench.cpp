// Peak memory of the player over each play script in tests/e2e: headless with its screenshots
// taken, and in a window when a display is there (DISPLAY set, e.g. under Xvfb). Each run is its
// own process, so the peak is the player's alone. A script's set-up comments are honoured as
// tests/e2e/run-play reads them (a time server, stored preferences, the exit code it expects, the
// script run next on the same data folder; the peak of such a chain is its largest run's).
// Goals: 64 MiB headless, 80 MiB in a window. Also: how soon a window shows its first frame, with
// and without a sound device, against a minimal SDL program's.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

fs::path BuildDir() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path(); }
fs::path Player() { return BuildDir() / "glassharbor"; }
fs::path Tool() { return BuildDir() / "glassharbor-tool"; }

struct Run {
    bool ok = false;
    int exitCode = -1;
    double peakMiB = 0, seconds = 0, cpuSeconds = 0;
};

using Environment = std::vector<std::pair<std::string, std::string>>;

// Starts `program` with `args` from the repository's root (scripts name content folders from there,
// as the suite runs them), its output to `output` (or discarded), its standard error to the file
// descriptor `errors` (or discarded), with `env` added to the environment.
pid_t Spawn(const fs::path& program, std::vector<std::string> args, const fs::path& output = {},
            const Environment& env = {}, int errors = -1) {
    args.insert(args.begin(), program.string());
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    // The child must not write out what this process has buffered (a second copy of the report).
    std::fflush(nullptr);
    pid_t pid = ::fork();
    if (pid == 0) {
        if (::chdir(GH_SOURCE_DIR) != 0) _exit(127);
        // Local dates in the scripts (a day's reward, midnight) mean the same on every machine.
        ::setenv("TZ", "Asia/Tokyo", 1);
        // Nor does the machine's language choose the game's.
        ::setenv("LC_ALL", "C.UTF-8", 1);
        ::unsetenv("LANGUAGE");
        for (const auto& [name, value] : env) {
            if (value.empty())
                ::unsetenv(name.c_str());
            else
                ::setenv(name.c_str(), value.c_str(), 1);
        }
        const char* out = output.empty() ? "/dev/null" : output.c_str();
        int outFd = ::open(out, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        int errFd = errors >= 0 ? errors : ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (outFd < 0 || errFd < 0 || ::dup2(outFd, 1) < 0 || ::dup2(errFd, 2) < 0) _exit(127);
        ::execv(argv[0], argv.data());
        _exit(127);
    }
    return pid;
}

// Runs the player with these arguments on the data folder `data`, output discarded.
Run RunPlayer(std::vector<std::string> args, const fs::path& data, const fs::path& shots,
              const fs::path& player = Player()) {
    args.push_back("--data-dir");
    args.push_back(data.string());
    // With a screenshot folder the player also takes a picture at the start and at the end.
    if (!shots.empty()) {
        args.push_back("--screenshot-dir");
        args.push_back(shots.string());
    }
    auto start = std::chrono::steady_clock::now();
    pid_t pid = Spawn(player, args);
    Run run;
    int status = 0;
    rusage usage{};
    if (pid < 0 || ::wait4(pid, &status, 0, &usage) != pid) return run;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.exitCode = WIFEXITED(status)     ? WEXITSTATUS(status)
                   : WIFSIGNALED(status) ? 128 + WTERMSIG(status)
                                         : -1;
    run.ok = run.exitCode == 0;
    run.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
    auto secs = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    run.cpuSeconds = secs(usage.ru_utime) + secs(usage.ru_stime);
    return run;
}

// A fresh working folder (data and screenshots) for one measurement, removed afterwards.
struct Work {
    fs::path root = fs::temp_directory_path() / ("gh-mem-" + std::to_string(::getpid()));
    Work() {
        fs::remove_all(root);
        fs::create_directories(root / "data");
    }
    ~Work() { fs::remove_all(root); }
};

// Without screenshots: what is measured is the run itself.
Run RunPlayer(std::vector<std::string> args) {
    Work work;
    return RunPlayer(std::move(args), work.root / "data", {});
}

// The set-up a script's comment lines ask for, as tests/e2e/run-play reads them.
struct Setup {
    int expectExit = 0;
    std::string ntpArgs;
    std::vector<std::pair<std::string, std::string>> prefs;
    fs::path next;
    bool headlessOnly = false;  // "# headless-only: why": the script does not hold in a window
    bool testPlayer = false;    // "# test-player": run by the player with the fixtures' components
};

Setup ReadSetup(const fs::path& script) {
    Setup setup;
    std::ifstream in(script);
    auto after = [](const std::string& line, const std::string& head, std::string* rest) {
        if (line.rfind(head, 0) != 0) return false;
        *rest = line.substr(head.size());
        return true;
    };
    for (std::string line, rest; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (after(line, "# expect-exit ", &rest)) {
            setup.expectExit = std::atoi(rest.c_str());
        } else if (after(line, "# ntp-serve ", &rest)) {
            setup.ntpArgs = rest;
        } else if (line == "# test-player") {
            setup.testPlayer = true;
        } else if (after(line, "# headless-only", &rest)) {
            setup.headlessOnly = true;
        } else if (after(line, "# then ", &rest)) {
            setup.next = script.parent_path() / rest;
        } else if (after(line, "# prefs-set ", &rest)) {
            auto space = rest.find(' ');
            setup.prefs.emplace_back(rest.substr(0, space),
                                     space == std::string::npos ? "" : rest.substr(space + 1));
        }
    }
    return setup;
}

bool Finished(pid_t pid) {
    int status = 0;
    return pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The loopback time server of a script: started on a free port, its address for --ntp.
struct TimeServer {
    pid_t pid = -1;
    std::string address;
    TimeServer(const std::string& args, const fs::path& output) {
        std::vector<std::string> words = {"ntp-serve", "--port", "0"};
        std::istringstream split(args);
        for (std::string w; split >> w;) words.push_back(w);
        fs::remove(output);  // the line looked for must be this server's
        pid = Spawn(Tool(), words, output);
        for (int i = 0; i < 200 && pid > 0; ++i) {
            std::ifstream in(output);
            std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            const std::string head = "ntp-serve: listening on ";
            if (auto at = text.find(head); at != std::string::npos) {
                auto end = text.find_first_of(", \n", at + head.size());
                address = text.substr(at + head.size(), end - at - head.size());
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    ~TimeServer() {
        if (pid <= 0) return;
        ::kill(pid, SIGTERM);
        ::waitpid(pid, nullptr, 0);
    }
};

// Runs a script and the scripts it chains to on one data folder, as the suite does; the peak is
// the largest of the runs'. Not ok when a run ends otherwise than its script expects.
Run RunScriptChain(fs::path script, bool window) {
    Work work;
    fs::path data = work.root / "data";
    Run total;
    total.ok = true;
    while (!script.empty()) {
        Setup setup = ReadSetup(script);
        for (const auto& [key, text] : setup.prefs)
            if (!Finished(Spawn(Tool(), {"prefs", "set", key, text, "--data-dir", data.string()}))) {
                total.ok = false;
                return total;
            }
        std::optional<TimeServer> ntp;
        std::vector<std::string> args = {"--script", script.string()};
        if (!window) args.insert(args.begin(), "--headless");
        if (!setup.ntpArgs.empty()) {
            ntp.emplace(setup.ntpArgs, work.root / "ntp.txt");
            if (ntp->address.empty()) {
                total.ok = false;
                return total;
            }
            args.push_back("--ntp");
            args.push_back(ntp->address);
        }
        Run run = RunPlayer(args, data, work.root / "shots",
                            setup.testPlayer ? BuildDir() / "glassharbor-test-player" : Player());
        total.ok = total.ok && run.exitCode == setup.expectExit;
        total.seconds += run.seconds;
        total.cpuSeconds += run.cpuSeconds;
        total.peakMiB = std::max(total.peakMiB, run.peakMiB);
        if (!total.ok) break;
        script = setup.next;
    }
    return total;
}

void BM_PlayScriptPeakMemory(benchmark::State& state, fs::path script, bool window) {
    Run run;
    for (auto _ : state) {
        run = RunScriptChain(script, window);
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

// Shown by the player (at --log-level info) and by the minimal program once a first frame is
// presented.
constexpr const char* kFirstFrameLine = "first frame shown";

// A minimal SDL program, run in place of the benchmarks when GH_BENCH_MINIMAL_WINDOW is set:
// a window of the player's size drawn once, with the player's choice of renderer, then closed.
int MinimalWindow() {
    std::error_code ec;
    const bool device = fs::exists("/dev/dri", ec);
    if (!device) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("minimal", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) return 1;
    SDL_Renderer* renderer = SDL_CreateRenderer(
        window, -1, device ? SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC : SDL_RENDERER_SOFTWARE);
    if (!renderer) return 1;
    SDL_SetRenderDrawColor(renderer, 20, 30, 40, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    std::fprintf(stderr, "[info] %s\n", kFirstFrameLine);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

// Seconds from starting `program` to the line of its standard error that holds kFirstFrameLine;
// nothing when it ends (or 20 s pass) without one. The program is then waited for.
std::optional<double> SecondsToFirstFrame(const fs::path& program, std::vector<std::string> args,
                                          const Environment& env) {
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) return std::nullopt;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = Spawn(program, std::move(args), {}, env, pipeFds[1]);
    ::close(pipeFds[1]);
    std::optional<double> seconds;
    std::string text;
    const auto limit = start + std::chrono::seconds(20);
    while (pid > 0 && !seconds && std::chrono::steady_clock::now() < limit) {
        pollfd ready{pipeFds[0], POLLIN, 0};
        if (::poll(&ready, 1, 100) <= 0) continue;
        char chunk[4096];
        ssize_t n = ::read(pipeFds[0], chunk, sizeof chunk);
        if (n <= 0) break;
        text.append(chunk, static_cast<size_t>(n));
        if (text.find(kFirstFrameLine) != std::string::npos)
            seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // Only the unfinished last line is kept for the next search.
        if (auto end = text.rfind('\n'); end != std::string::npos) text.erase(0, end + 1);
    }
    ::close(pipeFds[0]);
    if (pid > 0) {
        if (!seconds) ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
    return seconds;
}

// How a sound device is had: SDL's dummy and disk drivers open one; ALSA told to use a device
// that does not exist stands for a machine without sound (a server, CI, a virtual display).
Environment SoundEnvironment(const std::string& sound) {
    if (sound == "none") return {{"SDL_AUDIODRIVER", "alsa"}, {"AUDIODEV", "gh-no-such-device"}};
    Environment env = {{"SDL_AUDIODRIVER", sound}};
    if (sound == "disk") env.emplace_back("SDL_DISKAUDIOFILE", "/dev/null");
    return env;
}

// From starting a window program to its first frame presented: the player (its first scene, the
// splash) against the minimal SDL program, run in turn with each kind of sound device. The goal
// is at most 1.5 times the minimal program's time. GH_BENCH_BASE_PLAYER names another player (an
// older build, say) run in turn with them.
void BM_WindowFirstFrame(benchmark::State& state, std::string sound) {
    const Environment env = SoundEnvironment(sound);
    Environment minimalEnv = env;
    minimalEnv.emplace_back("GH_BENCH_MINIMAL_WINDOW", "1");
    const char* base = std::getenv("GH_BENCH_BASE_PLAYER");
    Work work;
    const std::vector<std::string> args = {
        "--seconds", "0.1", "--offline", "--log-level", "info", "--data-dir", (work.root / "data").string()};
    double minimal = 0, game = 0, older = 0;
    int runs = 0;
    for (auto _ : state) {
        // A window opens more slowly right after some programs than after others (the display
        // still letting the last one go): the order turns each time, so none always follows the same one.
        std::optional<double> bare, shown, before = 0;
        const int count = base ? 3 : 2;
        for (int i = 0; i < count; ++i) {
            const int which = (i + runs) % count;
            if (which == 0)
                bare = SecondsToFirstFrame(BuildDir() / "bench/memory_bench", {}, minimalEnv);
            else if (which == 1)
                shown = SecondsToFirstFrame(Player(), args, env);
            else
                before = SecondsToFirstFrame(base, args, env);
        }
        if (!bare || !shown || !before) {
            state.SkipWithError("no first frame was shown");
            break;
        }
        minimal += *bare;
        game += *shown;
        older += *before;
        ++runs;
        state.SetIterationTime(*shown);
    }
    if (runs == 0) return;
    state.counters["minimal_ms"] = 1000 * minimal / runs;
    state.counters["ratio"] = game / minimal;
    state.counters["goal_ratio"] = 1.5;
    if (base) {
        state.counters["base_ms"] = 1000 * older / runs;
        state.counters["base_ratio"] = older / minimal;
    }
}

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
    if (std::getenv("GH_BENCH_MINIMAL_WINDOW")) _exit(MinimalWindow());
    const bool display = std::getenv("DISPLAY") != nullptr;
    for (const fs::path& script : Scripts()) {
        for (bool window : {false, true}) {
            if (window && (!display || ReadSetup(script).headlessOnly)) continue;
            std::string name = "PeakMemory/" + script.stem().string() + (window ? "/window" : "/headless");
            benchmark::RegisterBenchmark(name.c_str(), BM_PlayScriptPeakMemory, script, window)
                ->Iterations(1)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
        }
    }
    if (display)
        for (const char* sound : {"dummy", "disk", "none"})
            benchmark::RegisterBenchmark((std::string("WindowFirstFrame/") + sound).c_str(),
                                         BM_WindowFirstFrame, std::string(sound))
                ->Iterations(20)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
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
