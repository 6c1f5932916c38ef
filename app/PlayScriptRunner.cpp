/*
 * Plays a parsed script against the running game and turns the first failure into a ScriptError
 * with its command's line. Begin stores the script and clears the progress; each Step then runs
 * one frame of a wait or frames command in progress, or lets StepCommands play on until a command
 * leaves frames to run or yields. Execute carries out a single command and runs a frame itself
 * after input such as a tap. The helpers report trouble by throwing Failed, to which Step adds the
 * line. Run is the plain loop over Step for a caller with nothing to do in between.
 */
#include "app/PlayScriptRunner.h"

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <stdexcept>

#include "app/CoverageRun.h"
#include "app/Frontend.h"
#include "app/ObjectPath.h"
#include "data/strings/ContentTranslations.h"
#include "engine/backend/Renderer.h"
#include "engine/core/ContentError.h"
#include "engine/core/JsonDepth.h"
#include "engine/core/Log.h"
#include "engine/io/Network.h"
#include "engine/io/Prefs.h"
#include "engine/media/Mixer.h"
#include "engine/object/Fields.h"
#include "engine/object/Find.h"
#include "engine/object/GameObject.h"
#include "engine/scene/ContentPath.h"
#include "engine/scene/LiveReload.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/SimulatedAdvertising.h"
#include "engine/services/SimulatedStore.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"

namespace gh::app {

namespace {
// Failure of the command being run; Run adds the line.
struct Failed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The result is not null: a path that finds nothing throws with ObjectPath's explanation, so
// callers use the pointer directly.
GameObject* Require(const std::string& path) {
    if (GameObject* go = ObjectPath::Find(path)) return go;
    throw Failed(ObjectPath::Explain(path));
}

// An object whose own flag is on but which is inactive in the hierarchy has an inactive parent,
// and the message says so.
GameObject* RequireActive(const std::string& path) {
    GameObject* go = Require(path);
    if (!go->activeInHierarchy())
        throw Failed(path + (go->activeSelf() ? " is inactive (a parent is inactive)" : " is inactive"));
    return go;
}

// An expected value is JSON when it reads as JSON, else a plain text: 3, true, "x", {"a":1} or x.
Json ExpectedValue(const std::string& text) {
    // The last argument asks for a discarded value instead of an exception when the text is not
    // JSON. The script parser has already taken off outer quotes, so `"3"` in a script arrives as
    // 3 and means the number; the JSON string is written `"\"3\""`.
    Json value = ParseJson(text, nullptr, false);
    return value.is_discarded() ? Json(text) : value;
}

// Two "#RRGGBB" colours that differ by at most 8 in every channel: drawing rounds and blends.
bool CloseColors(const std::string& a, const std::string& b) {
    // Reads the channels at 1, 3 and 5, past the '#', so both strings must have the full seven
    // characters. #102030 matches #182030, as 0x18 - 0x10 is 8; #192030 is 9 off and fails.
    for (size_t i = 1; i < 7; i += 2) {
        long x = std::stol(a.substr(i, 2), nullptr, 16), y = std::stol(b.substr(i, 2), nullptr, 16);
        if (std::abs(x - y) > 8) return false;
    }
    return true;
}

// Moves back from inside a UTF-8 character to its first byte; bytes of the form 10xxxxxx continue
// a character. An index at the end of the text is returned unchanged.
size_t CodePointStart(const std::string& s, size_t i) {
    while (i > 0 && i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
    return i;
}

// Counts the bytes in [from, to) that begin a character, so a three-byte character counts once.
size_t CodePoints(const std::string& s, size_t from, size_t to) {
    size_t n = 0;
    for (size_t i = from; i < to && i < s.size(); ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) ++n;
    return n;
}

// `count` characters back (negative) or forward from byte `i`, staying within the text.
size_t StepCharacters(const std::string& s, size_t i, int count) {
    // The byte before i may be the last of a longer character, so each step back goes on to where
    // that character begins.
    for (; count < 0 && i > 0; ++count) i = CodePointStart(s, i - 1);
    for (; count > 0 && i < s.size(); --count) {
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    }
    return i;
}

// A text as a failure line shows it: line breaks as \n, so the failure stays one line.
std::string OneLine(const std::string& text) {
    std::string out;
    for (char c : text) out += c == '\n' ? std::string("\\n") : std::string(1, c);
    return out;
}

// `"shown", not "expected"`, with where they first differ; long texts are cut to the part
// around that place, so the difference is seen rather than hunted for.
std::string TextMismatch(const std::string& shown, const std::string& expected) {
    size_t i = 0;
    while (i < shown.size() && i < expected.size() && shown[i] == expected[i]) ++i;
    // The first differing byte can lie inside a character: "あ" (E3 81 82) and "い" (E3 81 84)
    // differ at their third byte. Going back to the first byte avoids cutting a character in two,
    // and the index fits both texts, since they are equal up to the difference.
    i = CodePointStart(shown, i);
    std::string at = std::to_string(CodePoints(shown, 0, i) + 1);
    // Counted in bytes, so twenty characters of three bytes each fill it.
    constexpr size_t kWhole = 60;
    if (shown.size() <= kWhole && expected.size() <= kWhole)
        return "\"" + OneLine(shown) + "\", not \"" + OneLine(expected) + "\" (they differ from character " +
               at + ")";
    auto excerpt = [&](const std::string& s) {
        // Shows ten characters before the difference and twenty from it on, with an ellipsis on a
        // side where text was cut.
        size_t from = StepCharacters(s, i, -10), to = StepCharacters(s, i, 20);
        return std::string(from > 0 ? "\u2026" : "") + OneLine(s.substr(from, to - from)) +
               (to < s.size() ? "\u2026" : "");
    };
    return "\"" + excerpt(shown) + "\", not \"" + excerpt(expected) + "\" (they differ from character " + at +
           "; " + std::to_string(CodePoints(shown, 0, shown.size())) + " characters, expected " +
           std::to_string(CodePoints(expected, 0, expected.size())) + ")";
}

// Escapes a key for use in a JSON pointer: "a/b~c" becomes "a~1b~0c". Working character by
// character keeps the '~' of a new "~1" from being escaped again.
std::string PointerToken(std::string token) {
    std::string out;
    for (char c : token)
        out += c == '~' ? std::string("~0") : c == '/' ? std::string("~1") : std::string(1, c);
    return out;
}

// The first place where two JSON values differ: its pointer (below `where`) and what differs.
std::string JsonMismatch(const Json& actual, const Json& expected, const std::string& where) {
    // Callers pass values that differ. Elements are compared before lengths, so [1,2] against
    // [1,3,4] gives "/1 holds 2, not 3"; when the shared elements are equal, the length must be
    // the difference.
    if (actual.is_array() && expected.is_array()) {
        size_t common = std::min(actual.size(), expected.size());
        for (size_t i = 0; i < common; ++i)
            if (actual[i] != expected[i])
                return JsonMismatch(actual[i], expected[i], where + "/" + std::to_string(i));
        return "the array at " + (where.empty() ? std::string("the top") : where) + " has " +
               std::to_string(actual.size()) + " elements, not " + std::to_string(expected.size());
    }
    if (actual.is_object() && expected.is_object()) {
        for (const auto& [key, value] : expected.items()) {
            auto found = actual.find(key);
            if (found == actual.end()) return where + "/" + PointerToken(key) + " is missing";
            if (*found != value) return JsonMismatch(*found, value, where + "/" + PointerToken(key));
        }
        for (const auto& [key, value] : actual.items())
            if (!expected.contains(key)) return where + "/" + PointerToken(key) + " is not expected";
    }
    return (where.empty() ? std::string("it") : where) + " holds " + actual.dump() + ", not " +
           expected.dump();
}

// Checks the JSON stored under a key (`what` names it in messages) at a pointer.
void ExpectStored(const std::string& what, const std::string& stored, const std::string& pointer,
                  const std::string& expected) {
    Json doc = ParseJson(stored, nullptr, false);
    if (doc.is_discarded()) throw Failed(what + " is not JSON: " + stored);
    Json::json_pointer at;
    // The script parser checked the leading '/' and no more, so a bad escape such as "~2" throws
    // here and becomes a failure of this command.
    try {
        at = Json::json_pointer(pointer);
    } catch (const Json::exception& e) {
        throw Failed("bad JSON pointer \"" + pointer + "\": " + e.what());
    }
    if (!doc.contains(at)) throw Failed(what + " has nothing at " + pointer + ": " + stored);
    const Json& actual = doc.at(at);
    Json wanted = ExpectedValue(expected);
    if (actual == wanted) return;
    // Two arrays or two objects may be long, so the message leads to the first difference inside
    // them; otherwise both values are given.
    if (actual.is_structured() && actual.type() == wanted.type())
        throw Failed(what + " differs first where " + JsonMismatch(actual, wanted, pointer));
    throw Failed(what + " holds " + actual.dump() + " at " + pointer + ", not " + expected);
}

void ExpectPref(const std::string& key, const std::string& pointer, const std::string& expected) {
    if (!Prefs::HasKey(key)) throw Failed("no preference \"" + key + "\"");
    ExpectStored("preference \"" + key + "\"", Prefs::GetString(key), pointer, expected);
}

// Like ExpectPref, but the value comes from Prefs::ReadSaved, whose own account of the problem
// becomes the failure.
void ExpectSaved(const std::string& key, const std::string& pointer, const std::string& expected) {
    std::string stored, problem;
    if (!Prefs::ReadSaved(key, &stored, &problem)) throw Failed(problem);
    ExpectStored("the saved preference \"" + key + "\"", stored, pointer, expected);
}

// Every label drawn shows a text of the language shown: none shows Japanese it has no
// translation of.
void ExpectTranslated() {
    std::string found;
    int count = 0;
    for (const Text* label : FindAll<Text>()) {
        const std::string& shown = label->shownText();
        if (!label->enabled() || label->color.a <= 0 || shown.empty() ||
            !Orvo::UISystem::ContentTranslations::LooksUntranslated(shown))
            continue;
        // Every label found is counted, but the first five are listed, to keep the failure short.
        // dump escapes line breaks, so each label takes one line.
        if (++count <= 5)
            found.append("\n  ")
                .append(HierarchyPath(label->gameObject()))
                .append(": ")
                .append(Json(shown).dump());
    }
    if (count > 0)
        throw Failed(std::to_string(count) + (count == 1 ? " label shows" : " labels show") +
                     " untranslated Japanese in " +
                     Orvo::UISystem::LanguageCode(Orvo::UISystem::ContentTranslations::Shown()) + ":" +
                     found);
}

// A clip's content path as scenes name it: "bgm/x" for sounds/bgm/x.wav.
std::string SoundPath(std::string path) {
    if (path.starts_with("sounds/")) path.erase(0, 7);
    // A dot starts an extension when no '/' follows it: "sounds/bgm/x.wav" becomes "bgm/x", while
    // "v1.2/x" is left alone.
    if (size_t dot = path.rfind('.'); dot != std::string::npos && path.find('/', dot) == std::string::npos)
        path.erase(dot);
    return path;
}

// The most recent sound of a clip is mixed at `volume` (its own volume times its mixer group's).
void ExpectHeard(const std::string& clip, double volume) {
    const auto& history = Mixer::Get().History();
    // Goes from the end of the history backwards, and the first match decides: an earlier play at
    // the right volume does not count. With the tolerance, 0.503 passes for 0.5 and 0.51 fails.
    for (auto it = history.rbegin(); it != history.rend(); ++it) {
        if (it->clip != clip && SoundPath(it->clipPath) != clip) continue;
        if (std::abs(it->heard - volume) > 0.005)
            throw Failed("\"" + clip + "\" is heard at " + std::to_string(it->heard) + ", not " +
                         std::to_string(volume));
        return;
    }
    throw Failed("no clip \"" + clip + "\" has played");
}

// Log lines holding the text; a folded repeat counts as many lines as it stands for.
long LogCount(const std::string& text) {
    const std::string repeated = " \u2026 repeated ";
    long count = 0;
    for (const auto& line : Log::Lines()) {
        // A line ending in "… repeated 12 times" counts as 12; atol stops at the space after the
        // digits. Both the marker and the " times" ending are required, so a message that just
        // contains the marker counts once.
        size_t fold = line.text.rfind(repeated);
        bool folded = fold != std::string::npos && line.text.size() > fold + repeated.size() &&
                      line.text.compare(line.text.size() - 6, 6, " times") == 0;
        // The search leaves out the fold note, so looking for "times" does not match words that
        // folding added.
        std::string_view body(line.text.data(), folded ? fold : line.text.size());
        if (body.find(text) == std::string_view::npos) continue;
        count += folded ? std::atol(line.text.c_str() + fold + repeated.size()) : 1;
    }
    return count;
}
}  // namespace

void PlayScriptRunner::Run(const PlayScript& script) {
    Begin(script);
    while (Step()) {
    }
}

// Keeps a pointer to the script, which must therefore outlive the last Step. The time limit
// checked in Frame is counted from here.
void PlayScriptRunner::Begin(const PlayScript& script) {
    started_ = std::chrono::steady_clock::now();
    script_ = &script;
    next_ = 0;
    line_ = 0;
    framesOwed_ = 0;
    running_ = false;
}

// Returns false once the script has ended. One call may run several frames, because commands such
// as tap run theirs inside StepCommands, which then goes on to the next command.
bool PlayScriptRunner::Step() {
    try {
        // A wait or frames command in progress runs its next frame.
        if (framesOwed_ > 0) {
            --framesOwed_;
            Frame();
            return true;
        }
        if (running_ && Time::unscaledTime() < runUntil_) {
            Frame();
            return true;
        }
        running_ = false;
        return StepCommands();
    } catch (const ScriptError&) {
        throw;
    } catch (const std::exception& e) {
        throw ScriptError(line_, e.what());
    }
}

// Plays commands until one leaves frames to run (true) or the script ends (false).
bool PlayScriptRunner::StepCommands() {
    while (next_ < script_->commands.size()) {
        const ScriptCommand& c = script_->commands[next_++];
        // Stays set while the frames of a wait run, so a failure in one of them is reported at the
        // line of the wait.
        line_ = c.line;
        // A game that quit plays no further: only expectations may follow; expect-quit ends the script.
        if (FrameLoop::QuitRequested() && !c.name.starts_with("expect-"))
            throw ScriptError(c.line, "the game has quit before " + c.name);
        if (c.name == "expect-quit") {
            if (!FrameLoop::QuitRequested()) throw ScriptError(c.line, "the game has not quit");
            // Skips whatever follows expect-quit, and makes a further Step return false as well.
            next_ = script_->commands.size();
            return false;
        }
        yield_ = false;
        Execute(c);
        if (framesOwed_ > 0 || running_ || yield_) return true;
    }
    return false;
}

// Every frame the runner asks for passes through here, so this check limits the whole run, in real
// time and not game time. "%g" prints a limit of 90 as "90", where std::to_string would give
// "90.000000".
void PlayScriptRunner::Frame() {
    std::chrono::duration<double> spent = std::chrono::steady_clock::now() - started_;
    if (spent.count() > setup_.maxSeconds) {
        char limit[32];
        std::snprintf(limit, sizeof limit, "%g", setup_.maxSeconds);
        throw Failed(std::string("the run took longer than ") + limit + " seconds (--max-seconds)");
    }
    setup_.frame();
}

// The conversions rely on the count and form checks made by Parse. Expectations that hold run no
// frame, so several in a row look at the same moment of the game.
void PlayScriptRunner::Execute(const ScriptCommand& c) {
    const auto& a = c.args;
    std::string reason;
    if (c.name == "wait") {
        // The small margin absorbs rounding in summed frame times: 60 frames may add up to just
        // under a second, and `wait 1` would then cost one frame more. `wait 0` leaves running_
        // false and runs no frame.
        runUntil_ = Time::unscaledTime() + std::stod(a[0]) - 1e-9;
        running_ = Time::unscaledTime() < runUntil_;
    } else if (c.name == "frames") {
        framesOwed_ = std::max(0L, std::stol(a[0]));
    } else if (c.name == "tap") {
        if (!Frontend::Tap(RequireActive(a[0]), &reason)) throw Failed(reason);
        Frame();
    } else if (c.name == "tap-at") {
        Input::Click(Vec2(std::stof(a[0]), std::stof(a[1])));
        Frame();
    } else if (c.name == "expect-refused") {
        // Require, not RequireActive: an inactive object must still reach Tap, whose refusal is
        // what is being tested.
        if (Frontend::Tap(Require(a[1]), &reason)) {
            Frame();
            throw Failed("the tap on " + a[1] + " was taken");
        }
        Log::Info("refused as expected: " + reason);
    } else if (c.name == "type") {
        if (!Frontend::Type(RequireActive(a[0]), a[1], &reason)) throw Failed(reason);
        Frame();
    } else if (c.name == "key") {
        Frontend::KeyRelease(a[0]);
        Frame();
    } else if (c.name == "key-down") {
        Input::KeyDown(a[0]);
        Frame();
    } else if (c.name == "key-up") {
        Input::KeyUp(a[0]);
        Frame();
    } else if (c.name == "wheel") {
        Input::Scroll(Vec2(0, std::stof(a[0])));
        Frame();
    } else if (c.name == "right-click") {
        Vec2 at(std::stof(a[0]), std::stof(a[1]));
        // Press and release are both sent before the one frame runs.
        Input::PressSecondary(at);
        Input::ReleaseSecondary(at);
        Frame();
    } else if (c.name == "drag") {
        GameObject* from = RequireActive(a[0]);
        GameObject* to = RequireActive(a[1]);
        if (!Frontend::Drag(from, to, &reason)) throw Failed(reason);
        Frame();
    } else if (c.name == "screenshot") {
        std::filesystem::path file = setup_.screenshotDir / a[0];  // the parser keeps names inside
        if (!Frontend::SaveScreenshot(file, &reason)) throw Failed(reason);
        Log::Info("screenshot: " + file.string());
        if (setup_.screenshotTaken) setup_.screenshotTaken(file);
        yield_ = true;  // a stepping host shows this frame before the script goes on
    } else if (c.name == "expect-scene") {
        Scene* active = SceneManager::GetActiveScene();
        std::string name = active ? active->name : "(none)";
        if (name != a[0]) throw Failed("the active scene is " + name + ", not " + a[0]);
    } else if (c.name == "expect-active") {
        RequireActive(a[0]);
    } else if (c.name == "expect-inactive") {
        // A missing object fails inside Require, so this command cannot stand in for
        // expect-absent.
        if (Require(a[0])->activeInHierarchy()) throw Failed(a[0] + " is active");
    } else if (c.name == "expect-absent") {
        if (GameObject* go = ObjectPath::Find(a[0]))
            throw Failed(a[0] + " exists (" + (go->activeInHierarchy() ? "active" : "inactive") + ")");
    } else if (c.name == "expect-text") {
        std::string shown;
        if (!Frontend::TextOf(Require(a[0]), &shown)) throw Failed(a[0] + " shows no text");
        if (shown != a[1]) throw Failed(a[0] + " shows " + TextMismatch(shown, a[1]));
    } else if (c.name == "expect-translated") {
        ExpectTranslated();
    } else if (c.name == "expect-color") {
        std::string drawn;
        if (!Frontend::ColorAt(RequireActive(a[0]), &drawn, &reason)) throw Failed(reason);
        if (!CloseColors(drawn, a[1]))
            throw Failed(a[0] + " is drawn " + drawn + " at its centre, not " + a[1]);
    } else if (c.name == "expect-pref") {
        ExpectPref(a[0], a[1], a[2]);
    } else if (c.name == "expect-saved") {
        ExpectSaved(a[0], a[1], a[2]);
    } else if (c.name == "expect-log") {
        if (!Log::Contains(a[0])) throw Failed("no log line contains \"" + a[0] + "\"");
    } else if (c.name == "expect-log-count") {
        long count = LogCount(a[1]), wanted = std::stol(a[0]);
        if (count != wanted)
            throw Failed(std::to_string(count) +
                         (count == 1 ? " log line contains \"" : " log lines contain \"") + a[1] +
                         "\", not " + a[0]);
    } else if (c.name == "expect-sound") {
        std::string started;
        bool found = false;
        // Voices with an id up to soundsChecked_ belong to an earlier check. The mark moves past
        // every new voice, not just the match, so when two clips start together, an expect-sound
        // for one also uses up the other.
        int last = soundsChecked_;
        for (const Voice& v : Mixer::Get().History()) {
            if (v.id <= soundsChecked_) continue;
            last = std::max(last, v.id);
            if (v.clip == a[0] || SoundPath(v.clipPath) == a[0]) found = true;
            started += (started.empty() ? "" : ", ") + v.clip;
        }
        soundsChecked_ = last;
        if (!found)
            throw Failed("no clip \"" + a[0] + "\" started since the last check (" +
                         (started.empty() ? std::string("none started") : "started: " + started) + ")");
    } else if (c.name == "expect-heard") {
        ExpectHeard(a[0], std::stod(a[1]));
    } else if (c.name == "expect-fullscreen") {
        bool on = Renderer::IsFullScreen();
        if (on != (a[0] == "on")) throw Failed(std::string("full screen is ") + (on ? "on" : "off"));
    } else if (c.name == "set-offline") {
        Network::ForceOffline(a[0] == "on");
    } else if (c.name == "set-store") {
        PurchaseOutcome outcome{};
        // The word goes to EnumFromName as written, so the choices the parser allows must stay in
        // step with the names of PurchaseOutcome.
        EnumFromName(a[0], outcome);
        SimulatedStore::Instance().SetOutcome(outcome);
    } else if (c.name == "set-ad-ready") {
        SimulatedAdvertising::Instance().SetReady(a[0] == "on");
    } else if (c.name == "set-pref") {
        Prefs::SetString(a[0], a[1]);
        // Saves at once, and a failed save fails the command.
        if (!Prefs::Save()) throw Failed("cannot save the preference \"" + a[0] + "\"");
    } else if (c.name == "write-content") {
        WriteContent(a[0], a[1]);
    } else if (c.name == "kill") {
        // Ends the player as the system would: nothing saved, nothing flushed, exit status 137.
        CoverageRun::Flush();  // what the run reached is no game state, and is kept
        // SIGKILL cannot be caught and no destructor runs after it, so the flush has to come
        // first. The status 137 is 128 plus signal 9.
        std::raise(SIGKILL);
    } else {
        throw Failed("unknown command");  // the parser lets none through
    }
}

void PlayScriptRunner::WriteContent(const std::string& path, const std::string& text) {
    // It edits the shipped files, so it is for live-reload runs, which authors make on a copy.
    if (!LiveReload::active())
        throw Failed("write-content changes the content folder; it runs only with --watch");
    namespace fs = std::filesystem;
    fs::path file;
    try {
        file = ContentPath::Resolve(path);
    } catch (const ContentError& e) {
        throw Failed(e.what());
    }
    std::error_code ec;
    fs::file_time_type before = fs::last_write_time(file, ec);
    // An error reading the time is taken to mean a new file, which has no earlier time to compare
    // with.
    bool existed = !ec;
    {
        // The block closes the stream before the file's time is read below. The explicit flush
        // reports write errors such as a full disk, which the destructor would drop.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        if (!(out << text) || !out.flush()) throw Failed("cannot write " + file.string());
    }
    // Writes a few frames apart may share the file system's time grain; the change must show.
    if (existed && fs::last_write_time(file, ec) <= before)
        fs::last_write_time(file, before + std::chrono::milliseconds(10), ec);
    Frame();
}

}  // namespace gh::app
