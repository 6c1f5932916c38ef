/*
 * Carries one run of the game from its arguments to an exit code. Start settles the options, makes
 * the content and data folders ready, opens the drawing and picks a clock; Step then plays one
 * piece at a time until it returns false, and Finish shuts down and hands back code_. Run does the
 * three in that order, and a host with its own frame loop can call them itself. A run follows a
 * play script through runner_ when one was loaded, and otherwise goes on until its end time or a
 * quit request.
 */
#include "app/Player.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>

#include "app/CoverageRun.h"
#include "app/Frontend.h"
#include "app/PlayCommands.h"
#include "app/PlayScriptRunner.h"
#include "data/strings/StringDataStore.h"
#include "data/time/TrustedTimeSettings.h"
#include "engine/core/ContentError.h"
#include "engine/core/Log.h"
#include "engine/core/Registrations.h"
#include "engine/io/Folders.h"
#include "engine/io/Network.h"
#include "engine/object/World.h"
#include "engine/scene/ContentPath.h"
#include "engine/scene/LiveReload.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/DebugPanel.h"
#include "engine/services/LinkOpener.h"
#include "engine/time/Clock.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"
#include "outgame/settings/PlayerComfortsController.h"
#include "outgame/settings/PlayerSettingsRecord.h"

namespace gh::app {

namespace fs = std::filesystem;

namespace {
// Game seconds for a headless run with neither a script nor a given time; it has no window that
// could be closed to end it.
constexpr double kDefaultHeadlessSeconds = 2.0;
// How long --scene waits for the start scene to make the persistent controllers.
constexpr double kSceneJumpLimit = 5.0;

void Fail(const std::string& message) { std::cerr << "glassharbor: " << message << "\n"; }

// Paths on a script's #!glassharbor line are relative to the repository the script lives in.
fs::path RepositoryRoot(const fs::path& script) {
    // The paths are compared folder by folder, not letter by letter: with the source at /a/gh,
    // /a/gh/plays/x is inside, but /a/ghost/x is not. A script outside the source tree has its
    // paths taken from the current folder.
    std::error_code ec;
    fs::path source = fs::weakly_canonical(GH_SOURCE_DIR, ec);
    fs::path file = fs::weakly_canonical(fs::absolute(script), ec);
    bool inside = std::mismatch(source.begin(), source.end(), file.begin(), file.end()).first == source.end();
    return inside ? source : fs::current_path();
}

// Saves go to the data folder at every change; a game that cannot write them must not start, or
// a whole session would be played and lost.
void RequireWritable(const fs::path& dir) {
    std::error_code ec;
    if (fs::exists(dir, ec) && !fs::is_directory(dir, ec))
        throw std::runtime_error("the data folder " + dir.string() + " is a file, not a folder");
    if (!fs::is_directory(dir, ec))
        throw std::runtime_error("the data folder " + dir.string() + " cannot be made");
    // Making a real file tests what saving needs, beyond what permission bits tell. mkstemp writes
    // the chosen name over the X's in place, so probe must be a modifiable string and afterwards
    // names the file to unlink.
    std::string probe = (dir / ".write-check-XXXXXX").string();
    int fd = ::mkstemp(probe.data());
    if (fd < 0)
        throw std::runtime_error("the data folder " + dir.string() + " cannot be written (" +
                                 std::strerror(errno) + ")");
    ::close(fd);
    ::unlink(probe.c_str());
}

// The log lives in the state folder; an earlier version kept it in the data folder, and that
// log moves over once so its history is not split between two places.
void OpenLog() {
    const fs::path log = Folders::LogDir() / "log.txt";
    const fs::path old = Folders::DataDir() / "log.txt";
    // Two error codes, so that a failed look at either file does not count as a failed move: only
    // ec leads to the warning below. After a copy the old log stays, but the next start finds the
    // new one and leaves both alone.
    std::error_code ec, probe;
    if (log != old && fs::is_regular_file(old, probe) && !fs::exists(log, probe)) {
        fs::rename(old, log, ec);
        if (ec) {  // another file system: copy, and leave the old one
            ec.clear();
            fs::copy_file(old, log, ec);
        }
    }
    // The file is set before the warning, so the warning itself lands in the log.
    Log::SetFile(log);
    if (ec)
        Log::Warning("the earlier log " + old.string() + " could not move to " + log.string() + ": " +
                     ec.message());
}

// A variable that is set but empty counts as no display.
bool HasDisplay() {
#ifdef __EMSCRIPTEN__
    return true;  // the page's canvas
#endif
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* v = std::getenv(name); v && *v) return true;
    return false;
}
}  // namespace

bool Player::Configure(const std::vector<std::string>& args) {
    options_.Parse(args);
    // These runs never load the script, so --help answers even when the --script file is missing
    // or broken.
    if (options_.help || options_.version || options_.playCommands || options_.script.empty()) return true;
    fs::path file = options_.script;
    // A folder opens as an empty stream: the run would pass having played nothing.
    if (std::error_code ec; fs::is_directory(file, ec)) {
        Fail(file.string() + " is a folder; --script takes a play script file");
        return false;
    }
    try {
        script_ = PlayScript::Load(file);
    } catch (const ScriptError& e) {
        Fail(file.string() + (e.line ? ":" + std::to_string(e.line) : "") + ": " + e.what());
        return false;
    }
    hasScript_ = true;
    if (!script_.options.empty()) {
        Options merged;
        try {
            merged.Parse(script_.options);
        } catch (const OptionError& e) {
            Fail(file.string() + ":1: " + e.what());
            return false;
        }
        // Paths are resolved between the two parses, so only those from the script's own line are
        // taken from the repository; the ones typed on the command line are left as given.
        merged.ResolvePaths(RepositoryRoot(file));
        merged.Parse(args);  // the command line has the last word
        options_ = merged;
    }
    return true;
}

void Player::StartEngine() {
    Log::SetConsoleLevel(options_.logLevel);
    fs::path content = options_.content;
    std::string whence = "given with --content";
    if (content.empty()) {
        std::optional<Folders::ContentPlace> found = Folders::FindContent();
        if (!found)
            throw ContentError("no game to play: none of these folders holds one (settings/build.json):\n" +
                               Folders::ContentPlacesTried() + "give the content folder with --content DIR");
        content = found->dir;
        whence = "found in " + found->what;
    }
    // With ec the checks return false on a failed lookup instead of throwing, so the player gets
    // one of these messages and not a bare filesystem error.
    std::error_code ec;
    if (!fs::exists(content, ec))
        throw ContentError("the content folder " + content.string() + " does not exist");
    if (!fs::is_directory(content, ec))
        throw ContentError("the content folder " + content.string() + " is a file, not a folder");
    if (!fs::is_regular_file(content / "settings/build.json", ec))
        throw ContentError("the content folder " + content.string() +
                           " has no settings/build.json, the list of its scenes");
    ContentPath::SetRoot(content);
    Folders::SetContentDir(content);
    // The data folder must be set before the next lines, which test it and look for the earlier
    // log in it.
    if (!options_.dataDir.empty()) Folders::SetDataDir(options_.dataDir);
    RequireWritable(Folders::DataDir());
    OpenLog();
    Log::Info("content: " + content.string() + " (" + whence + ")");
    Network::ForceOffline(options_.offline);
    using Orvo::UISystem::Language;
    // Any language other than "en" or "zh" becomes Japanese here; an empty one sets no override.
    if (!options_.language.empty())
        Orvo::UISystem::StringDataStore::SetLanguageOverride(options_.language == "en" ? Language::ENGLISH
                                                             : options_.language == "zh"
                                                                 ? Language::CHINESE
                                                                 : Language::JAPANESE);
    // The language and its font are in force from the first screen, the splash, on.
    WVRNEscapeOut::PlayerComfortsController::StartLanguage(WVRNEscapeOut::PlayerSettingsRecord::Load());
    if (std::string host; !options_.ntp.empty()) {
        std::uint16_t port = 0;
        TrustedTimeSettings::ParseServer(options_.ntp, host, port);
        TrustedTimeSettings::SetServerOverride(std::make_pair(host, port));
    }
    LinkOpener::SetLaunchEnabled(!options_.headless);
}

void Player::Frame(Clock& clock) {
    FrameLoop::RunFrame(clock);
    // Only a headless run fails on a scene that did not load; with a window the frames go on. The
    // script runner's frames come through here too, so a script stops the same way.
    if (options_.headless && !SceneManager::lastError().empty())
        throw std::runtime_error("scene load failed: " + SceneManager::lastError());
}

void Player::StartScene(Clock& clock) {
    const auto& scenes = SceneManager::BuildScenes();
    if (scenes.empty()) throw ContentError("settings/build.json lists no scenes");
    Log::Info("start scene: " + scenes.front());
    DebugPanel::SetDebugBuild(options_.debug);
    if (options_.watch) LiveReload::Start();
    SceneManager::LoadNow(scenes.front());
    if (!options_.scene.empty()) {
        // The start scene sets the game up (its persistent controllers) before any room can run.
        Scene* persistent = World::Get().persistentScene();
        // The wait ends as soon as the persistent scene has a root object. If none appears, the
        // jump still goes ahead: begun at time 1.0, it gives up at 6.0.
        double limit = Time::unscaledTime() + kSceneJumpLimit;
        while (persistent->roots.empty() && Time::unscaledTime() < limit && !FrameLoop::QuitRequested())
            Frame(clock);
        Log::Info("jump to scene: " + options_.scene);
        SceneManager::LoadNow(options_.scene);
    }
    if (options_.debug) DebugPanel::Show();
}

void Player::Screenshot(const std::string& name) {
    fs::path file = options_.screenshotDir / name;
    std::string reason;
    if (!Frontend::SaveScreenshot(file, &reason))
        throw std::runtime_error("screenshot " + file.string() + ": " + reason);
    Log::Info("screenshot: " + file.string());
}

// Defined here, where PlayScriptRunner is a complete type, because a std::unique_ptr cannot delete
// an object whose type is only declared.
Player::Player() = default;
Player::~Player() = default;

bool Player::Begin() {
    StartScene(*clock_);
    Frame(*clock_);  // Start has run and the first frame is drawn
    Log::Info("first frame shown");
    if (hasScript_) {
        fs::path shots = options_.screenshotDir.empty() ? Folders::DataDir() : options_.screenshotDir;
        // The callbacks hold this, and the runner keeps a pointer to script_, so the Player must
        // stay in place while the runner lives.
        PlayScriptRunner::Setup setup{[this] { Frame(*clock_); }, shots, options_.maxSeconds};
        setup.screenshotTaken = [this](const fs::path& file) { lastScreenshot_ = file.string(); };
        runner_ = std::make_unique<PlayScriptRunner>(std::move(setup));
        runner_->Begin(script_);
        return true;
    }
    if (!options_.screenshotDir.empty()) Screenshot("start.png");
    // A window plays until it is closed, unless a time was given.
    std::optional<double> seconds = options_.seconds;
    if (!seconds && options_.headless) seconds = kDefaultHeadlessSeconds;
    // The time counts from after the first frame. The small cut keeps rounding from costing an
    // extra frame: with an end at 2.0, a clock that has added up to 1.9999999999 is already past
    // 1.999999999 and stops.
    if (seconds) end_ = Time::unscaledTime() + *seconds - 1e-9;
    return true;
}

bool Player::Play() {
    if (runner_) {
        // Cleared at each step, so a name found here afterwards belongs to a screenshot of that
        // very step.
        lastScreenshot_.clear();
        try {
            if (runner_->Step()) return true;
        } catch (const ScriptError& e) {
            // Caught here and not in Step, because only a ScriptError knows the line to report.
            Fail(options_.script.string() + ":" + std::to_string(e.line) + ": " + e.what());
            code_ = 1;
            return false;
        }
        code_ = 0;
        return false;
    }
    if (!FrameLoop::QuitRequested() && (!end_ || Time::unscaledTime() < *end_)) {
        Frame(*clock_);
        return true;
    }
    if (!options_.screenshotDir.empty()) Screenshot("final.png");
    code_ = 0;
    return false;
}

bool Player::Start(const std::vector<std::string>& args) {
    // Failure is the starting value, so an early return needs to touch code_ only when it
    // succeeded.
    code_ = 1;
    try {
        if (!Configure(args)) return false;
    } catch (const OptionError& e) {
        Fail(std::string(e.what()) + " (glassharbor --help lists the options)");
        return false;
    }
    if (options_.help) {
        std::cout << Options::Usage();
        code_ = 0;
        return false;
    }
    if (options_.version) {
        std::cout << "glassharbor " << GH_VERSION << "\n";
        code_ = 0;
        return false;
    }
    if (options_.playCommands) {
        std::cout << PlayCommands::ToJson() << "\n";
        code_ = 0;
        return false;
    }
    if (std::string clashes = Registrations::Report(); !clashes.empty()) {
        Fail("refusing to start: " + clashes);
        return false;
    }
    try {
        StartEngine();
        // From here on an exception leaves started_ true and Finish shuts everything down. The two
        // window failures below set it back, and Finish then only returns the code.
        started_ = true;
        CoverageRun::Start(options_.coverage);
        if (options_.headless) {
            if (!Frontend::InitHeadless()) throw std::runtime_error("cannot start the software drawing");
        } else if (!HasDisplay()) {
            Fail(
                "no display to open a window on (DISPLAY and WAYLAND_DISPLAY are unset); "
                "run with --headless to play without one");
            started_ = false;
            return false;
        } else if (std::string reason;
                   !Frontend::InitWindow(options_.windowWidth, options_.windowHeight, &reason)) {
            Fail(reason + "; run with --headless to play without a window");
            started_ = false;
            return false;
        }
        // fixedSteps_ gives a windowed run the manual clock as well. The clock must exist before
        // Begin, which runs frames on it.
        if (options_.headless || fixedSteps_)
            clock_ = std::make_unique<ManualClock>();
        else
            clock_ = std::make_unique<RealClock>();
        return Begin();
    } catch (const std::exception& e) {
        Fail(e.what());
        code_ = 1;
    }
    return false;
}

bool Player::Step() {
    try {
        return Play();
    } catch (const std::exception& e) {
        Fail(e.what());
        code_ = 1;
    }
    return false;
}

int Player::Finish() {
    // Covers runs that never got going, and makes a second call harmless: it returns the same
    // code.
    if (!started_) return code_;
    started_ = false;
    // Quit as the game would: unsaved preferences reach the disk.
    FrameLoop::Shutdown();
    Frontend::Shutdown();
    // CoverageRun::Finish stands first in the condition so that it also runs after a failed game.
    // Its own failure turns a 0 into 1 and leaves other codes as they are.
    if (!CoverageRun::Finish() && code_ == 0) code_ = 1;
    Log::SetFile({});
    return code_;
}

int Player::Run(const std::vector<std::string>& args) {
    if (Start(args))
        while (Step()) {
        }
    return Finish();
}

}  // namespace gh::app
