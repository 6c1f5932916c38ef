/*
 * Holds the table of play-script commands and the code that runs them. A row ties a command's name
 * to its arguments, help text and run function; an argument may carry a checker that returns an
 * empty string for a good value and a sentence for a bad one. Run functions act through Frontend,
 * Input, Prefs or the engine, report failure by throwing Failed, and after input run a frame so
 * that the next command sees the effect. The same rows feed lookup by name, the JSON listing and
 * the help, which keeps these in step.
 */
#include "app/PlayCommands.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "app/CoverageRun.h"
#include "app/Frontend.h"
#include "app/ObjectPath.h"
#include "app/PlayScript.h"
#include "app/PlayScriptRunner.h"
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
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace gh::app {

namespace {
// Failure of the command being run; the runner adds the line.
struct Failed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Returns a non-null object or throws, so callers use the result without a check. Inactive objects
// are returned too, which expect-inactive depends on.
GameObject* Require(const std::string& path) {
    if (GameObject* go = ObjectPath::Find(path)) return go;
    throw Failed(ObjectPath::Explain(path));
}

GameObject* RequireActive(const std::string& path) {
    GameObject* go = Require(path);
    // An object can be switched on itself and still be inactive through a parent; the message
    // tells the two apart, as the remedy lies in different places.
    if (!go->activeInHierarchy())
        throw Failed(path + (go->activeSelf() ? " is inactive (a parent is inactive)" : " is inactive"));
    return go;
}

// An expected value is JSON when it reads as JSON, else a plain text: 3, true, "x", {"a":1} or x.
Json ExpectedValue(const std::string& text) {
    // Text that is not JSON comes back as a discarded value instead of an exception, and is then
    // taken as a plain string. So 3 gives a number and Room a string, while a string made of
    // digits has to be written as JSON with its quotes.
    Json value = ParseJson(text, nullptr, false);
    return value.is_discarded() ? Json(text) : value;
}

// Two "#RRGGBB" colours that differ by at most 8 in every channel: drawing rounds and blends.
bool CloseColors(const std::string& a, const std::string& b) {
    // Reads the digit pairs at offsets 1, 3 and 5. Both texts must already have the #RRGGBB form,
    // because stol throws on anything that is not hexadecimal. With 80 against 88 the channels are
    // 128 and 136, which differ by 8 and pass; 80 against 89 fails.
    for (size_t i = 1; i < 7; i += 2) {
        long x = std::stol(a.substr(i, 2), nullptr, 16), y = std::stol(b.substr(i, 2), nullptr, 16);
        if (std::abs(x - y) > 8) return false;
    }
    return true;
}

// Moves back from byte i to the first byte of its UTF-8 character. Continuation bytes have the
// bits 10xxxxxx, which the mask 0xC0 turns into 0x80. An i at the end of the text is returned
// unchanged.
size_t CodePointStart(const std::string& s, size_t i) {
    while (i > 0 && i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
    return i;
}

// Counts the characters that start in bytes from..to by skipping continuation bytes; `to` may lie
// past the end.
size_t CodePoints(const std::string& s, size_t from, size_t to) {
    size_t n = 0;
    for (size_t i = from; i < to && i < s.size(); ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) ++n;
    return n;
}

// `count` characters back (negative) or forward from byte `i`, staying within the text.
size_t StepCharacters(const std::string& s, size_t i, int count) {
    // Stepping back lands on the last byte of the previous character first, then moves to its
    // start.
    for (; count < 0 && i > 0; ++count) i = CodePointStart(s, i - 1);
    for (; count > 0 && i < s.size(); --count) {
        // Passes the first byte, then the continuation bytes that belong to it.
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
    // The comparison is by bytes and can stop inside a character: two kana encoded E3 81 82 and E3
    // 81 84 share two bytes, so i is 2. Moving back to the character's start gives 0, and the
    // difference is reported at character 1. If one text is the beginning of the other, i ends at
    // the shorter one's length.
    size_t i = 0;
    while (i < shown.size() && i < expected.size() && shown[i] == expected[i]) ++i;
    i = CodePointStart(shown, i);
    std::string at = std::to_string(CodePoints(shown, 0, i) + 1);
    constexpr size_t kWhole = 60;
    // The limit is in bytes, so a text of three-byte Japanese characters is shown whole up to 20
    // characters.
    if (shown.size() <= kWhole && expected.size() <= kWhole)
        return "\"" + OneLine(shown) + "\", not \"" + OneLine(expected) + "\" (they differ from character " +
               at + ")";
    // Cuts out ten characters before the difference and twenty after it, with an ellipsis on a
    // side where text was left out. The same i fits both texts, because their bytes before it are
    // equal.
    auto excerpt = [&](const std::string& s) {
        size_t from = StepCharacters(s, i, -10), to = StepCharacters(s, i, 20);
        return std::string(from > 0 ? "\u2026" : "") + OneLine(s.substr(from, to - from)) +
               (to < s.size() ? "\u2026" : "");
    };
    return "\"" + excerpt(shown) + "\", not \"" + excerpt(expected) + "\" (they differ from character " + at +
           "; " + std::to_string(CodePoints(shown, 0, shown.size())) + " characters, expected " +
           std::to_string(CodePoints(expected, 0, expected.size())) + ")";
}

// Escapes a key for use in a JSON pointer: a~b/c becomes a~0b~1c. Going through the key once,
// character by character, keeps the '~' of a new escape from being escaped again.
std::string PointerToken(std::string token) {
    std::string out;
    for (char c : token)
        out += c == '~' ? std::string("~0") : c == '/' ? std::string("~1") : std::string(1, c);
    return out;
}

// The first place where two JSON values differ: its pointer (below `where`) and what differs.
std::string JsonMismatch(const Json& actual, const Json& expected, const std::string& where) {
    // Descends into the first differing element or member and lengthens the pointer on the way:
    // {"a":[1,2]} against {"a":[1,3]} from an empty `where` ends as "/a/1 holds 2, not 3". Callers
    // pass two values that differ; the fall-through messages rely on that.
    if (actual.is_array() && expected.is_array()) {
        size_t common = std::min(actual.size(), expected.size());
        for (size_t i = 0; i < common; ++i)
            if (actual[i] != expected[i])
                return JsonMismatch(actual[i], expected[i], where + "/" + std::to_string(i));
        // Reached when the shared elements are equal, so the difference must be in the length.
        return "the array at " + (where.empty() ? std::string("the top") : where) + " has " +
               std::to_string(actual.size()) + " elements, not " + std::to_string(expected.size());
    }
    if (actual.is_object() && expected.is_object()) {
        // Expected keys come first, so a missing or wrong member is reported before an unexpected
        // one.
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
    // Parses the stored text, then the pointer, then looks up the place and compares, with a
    // message of its own for a failure at any of these steps.
    Json doc = ParseJson(stored, nullptr, false);
    if (doc.is_discarded()) throw Failed(what + " is not JSON: " + stored);
    Json::json_pointer at;
    // The argument check looks at the first character alone, so a bad escape such as /a~2 is found
    // here. Catching the library's exception turns it into an ordinary command failure.
    try {
        at = Json::json_pointer(pointer);
    } catch (const Json::exception& e) {
        throw Failed("bad JSON pointer \"" + pointer + "\": " + e.what());
    }
    // Asked before at(), which throws when nothing is there. An empty pointer stands for the whole
    // document.
    if (!doc.contains(at)) throw Failed(what + " has nothing at " + pointer + ": " + stored);
    const Json& actual = doc.at(at);
    Json wanted = ExpectedValue(expected);
    if (actual == wanted) return;
    // Two arrays or two objects can be long, so the message names the first place where they
    // differ. For scalars, or values of different types, the full value is shown instead.
    if (actual.is_structured() && actual.type() == wanted.type())
        throw Failed(what + " differs first where " + JsonMismatch(actual, wanted, pointer));
    throw Failed(what + " holds " + actual.dump() + " at " + pointer + ", not " + expected);
}

void ExpectPref(const std::string& key, const std::string& pointer, const std::string& expected) {
    // A separate check, so that a key that was not stored gets its own message instead of being
    // compared as some default text.
    if (!Prefs::HasKey(key)) throw Failed("no preference \"" + key + "\"");
    ExpectStored("preference \"" + key + "\"", Prefs::GetString(key), pointer, expected);
}

void ExpectSaved(const std::string& key, const std::string& pointer, const std::string& expected) {
    std::string stored, problem;
    // Reads through ReadSaved rather than GetString, so a value that was set but has not reached
    // the file does not satisfy expect-saved. The problem text comes from the read itself.
    if (!Prefs::ReadSaved(key, &stored, &problem)) throw Failed(problem);
    ExpectStored("the saved preference \"" + key + "\"", stored, pointer, expected);
}

// A clip's content path as scenes name it: "bgm/x" for sounds/bgm/x.wav.
std::string SoundPath(std::string path) {
    // The prefix "sounds/" is 7 characters long. The extension goes only when no slash follows the
    // dot, so a dot in a folder name, as in v1.2/x, leaves the path whole.
    if (path.starts_with("sounds/")) path.erase(0, 7);
    if (size_t dot = path.rfind('.'); dot != std::string::npos && path.find('/', dot) == std::string::npos)
        path.erase(dot);
    return path;
}

// The most recent sound of a clip is mixed at `volume` (its own volume times its mixer group's).
void ExpectHeard(const std::string& clip, double volume) {
    const auto& history = Mixer::Get().History();
    // Walks the history from its end and stops at the first match, so earlier sounds of the same
    // clip do not count. A clip may be given by its name or by its content path.
    for (auto it = history.rbegin(); it != history.rend(); ++it) {
        if (it->clip != clip && SoundPath(it->clipPath) != clip) continue;
        // The margin absorbs rounding: with 0.5 expected, 0.503 passes and 0.51 fails.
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
        size_t fold = line.text.rfind(repeated);
        // A line is folded when something follows the marker and the line ends in " times". The
        // last marker is used, since the logged text could contain the same words.
        bool folded = fold != std::string::npos && line.text.size() > fold + repeated.size() &&
                      line.text.compare(line.text.size() - 6, 6, " times") == 0;
        // The search leaves out the fold's suffix, so looking for "times" does not match each
        // folded line. The view points into line.text and is used within this pass of the loop.
        std::string_view body(line.text.data(), folded ? fold : line.text.size());
        if (body.find(text) == std::string_view::npos) continue;
        // atol stops at the space before "times", so it reads just the number.
        count += folded ? std::atol(line.text.c_str() + fold + repeated.size()) : 1;
    }
    return count;
}

// Every label drawn shows a text of the language shown: none shows Japanese it has no
// translation of.
void ExpectTranslated() {
    std::string found;
    int count = 0;
    for (const Text* label : FindAll<Text>()) {
        const std::string& shown = label->shownText();
        // Labels that are disabled, fully transparent or empty show the player nothing and are
        // passed over.
        if (!label->enabled() || label->color.a <= 0 || shown.empty() ||
            !Orvo::UISystem::ContentTranslations::LooksUntranslated(shown))
            continue;
        // The count goes on past five while the list stops there: with 12 labels the message says
        // 12 and names 5. Writing the text as JSON turns its line breaks into \n, so a label takes
        // one line.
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

// ---- argument forms

// The screen in reference units (origin lower left), the space of tap-at.
constexpr double kReferenceWidth = RectTransform::kReferenceSize.x;
constexpr double kReferenceHeight = RectTransform::kReferenceSize.y;

// True when the whole text is a number from least to most. from_chars takes no leading space or
// '+', so " 3" and "+3" fail, as does "3x", and a number too large for the type comes back as an
// error. With `integer`, "2.5" fails because reading stops at the dot. The run functions later
// convert the same text with stol, stod or stof and no check of their own, so they depend on this
// one.
bool IsNumber(const std::string& s, bool integer, double least, double most) {
    if (integer) {
        long v = 0;
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        return ec == std::errc() && end == s.data() + s.size() && v >= least && v <= most;
    }
    double v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The comparisons are false for "nan" and "inf" as well.
    return ec == std::errc() && end == s.data() + s.size() && v >= least && v <= most;
}

std::string Needs(const std::string& command, const std::string& what, const std::string& value) {
    return command + " needs " + what + ", not \"" + value + "\"";
}

// Compares the value with the words between the bars. For "on|off" the pieces are 0..2 and 3..6;
// start then becomes 7, past the size of 6, and the loop ends. Pieces are compared whole, so the
// value "on|off" itself is refused.
std::string Takes(const std::string& command, const char* words, const std::string& value) {
    std::string_view list(words);
    for (size_t start = 0; start <= list.size();) {
        size_t end = std::min(list.find('|', start), list.size());
        if (list.substr(start, end - start) == value) return {};
        start = end + 1;
    }
    return command + " takes " + words + ", not \"" + value + "\"";
}

std::string OnOff(const std::string& c, const std::string& v) { return Takes(c, "on|off", v); }
std::string StoreOutcome(const std::string& c, const std::string& v) {
    return Takes(c, "complete|fail|defer", v);
}
// A list of one word: expect-refused spells out the action it expects to be refused, and tap is
// the one it accepts.
std::string TapWord(const std::string& c, const std::string& v) { return Takes(c, "tap", v); }

// The test and the message use the same constant, so they cannot drift apart when the limit
// changes.
std::string Seconds(const std::string& c, const std::string& v) {
    if (IsNumber(v, false, 0, PlayScript::kMaxWaitSeconds)) return {};
    return Needs(
        c, "a number of seconds from 0 to " + std::to_string(static_cast<int>(PlayScript::kMaxWaitSeconds)),
        v);
}
std::string FrameCount(const std::string& c, const std::string& v) {
    if (IsNumber(v, true, 0, PlayScript::kMaxFrames)) return {};
    return Needs(c, "a whole number from 0 to " + std::to_string(PlayScript::kMaxFrames), v);
}
std::string LineCount(const std::string& c, const std::string& v) {
    // The upper limit of 1e9 fits a 32-bit long, which keeps the later stol within range.
    return IsNumber(v, true, 0, 1e9) ? std::string() : Needs(c, "a whole number of lines", v);
}
std::string Volume(const std::string& c, const std::string& v) {
    return IsNumber(v, false, 0, 1) ? std::string() : Needs(c, "a volume from 0 to 1", v);
}
std::string Notches(const std::string& c, const std::string& v) {
    return IsNumber(v, false, -100, 100) ? std::string()
                                         : Needs(c, "a number of notches from -100 to 100", v);
}
std::string X(const std::string& c, const std::string& v) {
    // Both edges are included, so 0 and the full width are accepted.
    if (IsNumber(v, false, 0, kReferenceWidth)) return {};
    return Needs(c, "X from 0 to " + std::to_string(static_cast<int>(kReferenceWidth)), v);
}
std::string Y(const std::string& c, const std::string& v) {
    if (IsNumber(v, false, 0, kReferenceHeight)) return {};
    return Needs(c, "Y from 0 to " + std::to_string(static_cast<int>(kReferenceHeight)), v);
}
std::string Colour(const std::string& c, const std::string& v) {
    return IsHexColour(v) ? std::string() : Needs(c, "a colour #RRGGBB", v);
}
std::string Pointer(const std::string&, const std::string& v) {
    // An empty pointer is valid and names the whole document. The escapes inside are left to
    // ExpectStored.
    if (v.empty() || v[0] == '/') return {};
    return "a JSON pointer is empty or starts with '/', not \"" + v + "\"";
}
// A screenshot name stays inside the screenshot folder.
std::string InsideName(const std::string& c, const std::string& v) {
    // Judges the path by its text. "sub/a.png" passes; an absolute name fails, and so does ".."
    // anywhere in the path, even in "sub/../a.png", which would end up inside again.
    std::filesystem::path p(v);
    bool inside = !(p.empty() || p.is_absolute() || p.has_root_name() || p.has_root_directory());
    for (const auto& part : p)
        if (part == "..") inside = false;
    return inside ? std::string() : Needs(c, "a file name inside the screenshot folder", v);
}

// ---- running

using Args = std::vector<std::string>;

void Tap(PlayScriptRunner& r, const Args& a) {
    std::string reason;
    if (!Frontend::Tap(RequireActive(a[0]), &reason)) throw Failed(reason);
    // The frame lets the interface react to the tap before the next command looks at it.
    r.Frame();
}

// The first argument is the word tap, so the path is a[1]. Require is used instead of
// RequireActive, so an inactive object reaches the tap and can be refused there, rather than
// failing the command beforehand.
void ExpectRefused(PlayScriptRunner& r, const Args& a) {
    std::string reason;
    if (Frontend::Tap(Require(a[1]), &reason)) {
        // The tap went through, so its frame is run before the command fails.
        r.Frame();
        throw Failed("the tap on " + a[1] + " was taken");
    }
    Log::Info("refused as expected: " + reason);
}

void Type(PlayScriptRunner& r, const Args& a) {
    std::string reason;
    if (!Frontend::Type(RequireActive(a[0]), a[1], &reason)) throw Failed(reason);
    r.Frame();
}

void RightClick(PlayScriptRunner& r, const Args& a) {
    // stof can be used directly, because the X and Y checks have passed both texts. Press and
    // release are given at the same point before a single frame runs.
    Vec2 at(std::stof(a[0]), std::stof(a[1]));
    Input::PressSecondary(at);
    Input::ReleaseSecondary(at);
    r.Frame();
}

void Drag(PlayScriptRunner& r, const Args& a) {
    // Both ends are looked up before any input is given, so a wrong second path fails without a
    // drag having begun.
    GameObject* from = RequireActive(a[0]);
    GameObject* to = RequireActive(a[1]);
    std::string reason;
    if (!Frontend::Drag(from, to, &reason)) throw Failed(reason);
    r.Frame();
}

void Screenshot(PlayScriptRunner& r, const Args& a) {
    std::filesystem::path file = r.setup().screenshotDir / a[0];  // the parser keeps names inside
    std::string reason;
    if (!Frontend::SaveScreenshot(file, &reason)) throw Failed(reason);
    Log::Info("screenshot: " + file.string());
    // The callback is optional and runs after the file has been written.
    if (r.setup().screenshotTaken) r.setup().screenshotTaken(file);
    r.Yield();  // a stepping host shows this frame before the script goes on
}

void ExpectScene(PlayScriptRunner&, const Args& a) {
    Scene* active = SceneManager::GetActiveScene();
    // With no active scene the message shows "(none)" in place of a name.
    std::string name = active ? active->name : "(none)";
    if (name != a[0]) throw Failed("the active scene is " + name + ", not " + a[0]);
}

void ExpectText(PlayScriptRunner&, const Args& a) {
    std::string shown;
    // Require accepts inactive objects, so a text can be checked while its object is hidden. An
    // object that has neither an input field nor a label fails here.
    if (!Frontend::TextOf(Require(a[0]), &shown)) throw Failed(a[0] + " shows no text");
    if (shown != a[1]) throw Failed(a[0] + " shows " + TextMismatch(shown, a[1]));
}

void ExpectColor(PlayScriptRunner&, const Args& a) {
    std::string drawn, reason;
    if (!Frontend::ColorAt(RequireActive(a[0]), &drawn, &reason)) throw Failed(reason);
    // CloseColors needs two well-formed colours: ColorAt prints its result as #RRGGBB, and the
    // Colour check has passed a[1].
    if (!CloseColors(drawn, a[1])) throw Failed(a[0] + " is drawn " + drawn + " at its centre, not " + a[1]);
}

void ExpectLogCount(PlayScriptRunner&, const Args& a) {
    long count = LogCount(a[1]), wanted = std::stol(a[0]);
    if (count != wanted)
        throw Failed(std::to_string(count) +
                     (count == 1 ? " log line contains \"" : " log lines contain \"") + a[1] + "\", not " +
                     a[0]);
}

// Looks at the sounds whose id is above the runner's mark, then moves the mark to the highest id
// seen. With the mark at 4 and ids 3, 5 and 6 in the history, 5 and 6 are examined and the mark
// becomes 6. One check uses up all of them, so two clips that started together cannot be confirmed
// by two expect-sound commands in a row.
void ExpectSound(PlayScriptRunner& r, const Args& a) {
    std::string started;
    bool found = false;
    int& checked = r.SoundsChecked();
    // Gathered apart from `checked`, which is a reference: raising the mark inside the loop would
    // skip a later entry with a lower id.
    int last = checked;
    for (const Voice& v : Mixer::Get().History()) {
        if (v.id <= checked) continue;
        last = std::max(last, v.id);
        if (v.clip == a[0] || SoundPath(v.clipPath) == a[0]) found = true;
        started += (started.empty() ? "" : ", ") + v.clip;
    }
    // Moved before the failure is thrown, so the mark advances whether or not the clip was found.
    checked = last;
    if (!found)
        throw Failed("no clip \"" + a[0] + "\" started since the last check (" +
                     (started.empty() ? std::string("none started") : "started: " + started) + ")");
}

void SetPref(PlayScriptRunner&, const Args& a) {
    // SetString is followed by an explicit Save, so a command that succeeds has also had the value
    // written out, and expect-saved can follow it.
    Prefs::SetString(a[0], a[1]);
    if (!Prefs::Save()) throw Failed("cannot save the preference \"" + a[0] + "\"");
}

void WriteContent(PlayScriptRunner& r, const Args& a) {
    // It edits the shipped files, so it is for live-reload runs, which authors make on a copy.
    if (!LiveReload::active())
        throw Failed("write-content changes the content folder; it runs only with --watch");
    namespace fs = std::filesystem;
    fs::path file;
    try {
        file = ContentPath::Resolve(a[0]);
    } catch (const ContentError& e) {
        // Turns a path the content folder refuses into a command failure, the form the other
        // errors here take.
        throw Failed(e.what());
    }
    std::error_code ec;
    // Read before the file is opened, since opening it truncates it and changes the time. The
    // error code stands in for an exception: for a new file it is set, and `existed` is false.
    fs::file_time_type before = fs::last_write_time(file, ec);
    bool existed = !ec;
    {
        // The enclosing block closes the stream before the new time is read. The explicit flush
        // brings out write errors while they can still be reported.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        if (!(out << a[1]) || !out.flush()) throw Failed("cannot write " + file.string());
    }
    // Writes a few frames apart may share the file system's time grain; the change must show.
    if (existed && fs::last_write_time(file, ec) <= before)
        fs::last_write_time(file, before + std::chrono::milliseconds(10), ec);
    r.Frame();
}

// Input events, each followed by the frame that shows its effect.
void Key(PlayScriptRunner& r, const Args& a) {
    // Despite its name, KeyRelease sends the press as well, so this is a complete keystroke.
    Frontend::KeyRelease(a[0]);
    r.Frame();
}
void KeyDown(PlayScriptRunner& r, const Args& a) {
    Input::KeyDown(a[0]);
    r.Frame();
}
void KeyUp(PlayScriptRunner& r, const Args& a) {
    Input::KeyUp(a[0]);
    r.Frame();
}
void TapAt(PlayScriptRunner& r, const Args& a) {
    // Clicks at the point without looking up an object, so unlike tap it has no refusal to report.
    Input::Click(Vec2(std::stof(a[0]), std::stof(a[1])));
    r.Frame();
}
void Wheel(PlayScriptRunner& r, const Args& a) {
    Input::Scroll(Vec2(0, std::stof(a[0])));
    r.Frame();
}

// Built on the first call and kept until the program ends, so references and pointers into it stay
// valid. Rows are filled by position and must follow the field order of PlayCommand. Their order
// is also the order of the help and of the JSON listing.
const std::vector<PlayCommand>& Table() {
    static const std::vector<PlayCommand> table = {
        {"wait",
         {{"SECONDS", Seconds}},
         "game time runs on (at most 3600 s)",
         false,
         false,
         [](PlayScriptRunner& r, const Args& a) { r.RunFor(std::stod(a[0])); }},
        {"frames",
         {{"N", FrameCount}},
         "N frames run (at most 216000)",
         false,
         false,
         [](PlayScriptRunner& r, const Args& a) { r.OweFrames(std::stol(a[0])); }},
        {"tap",
         {{"PATH"}},
         "a tap on the object, which must be active, interactable and not covered",
         false,
         false,
         Tap},
        {"type",
         {{"PATH"}, {"TEXT"}},
         "TEXT typed into the input field, ended with Return",
         true,
         true,
         Type},
        {"drag", {{"PATH"}, {"PATH"}}, "a drag from the first object onto the second", false, false, Drag},
        {"key",
         {{"NAME"}},
         "a key pressed and released: Escape, F11, Return, S...; names as SDL gives them",
         false,
         false,
         Key},
        {"tap-at",
         {{"X", X}, {"Y", Y}},
         "a tap at a point in reference units: 0..1080 from the left, 0..1920 up",
         false,
         false,
         TapAt},
        {"right-click",
         {{"X", X}, {"Y", Y}},
         "the secondary mouse button at a point, as tap-at",
         false,
         false,
         RightClick},
        {"wheel",
         {{"DY", Notches}},
         "the mouse wheel turned DY notches, -100 to 100; DY > 0 turns it up",
         false,
         false,
         Wheel},
        {"key-down", {{"NAME"}}, "a key held from key-down until key-up", false, false, KeyDown},
        {"key-up", {{"NAME"}}, "the key held by key-down let go", false, false, KeyUp},
        {"screenshot",
         {{"FILE", InsideName}},
         "a name inside --screenshot-dir, else the data folder",
         false,
         false,
         Screenshot},
        {"expect-scene", {{"NAME"}}, "the active scene is NAME", false, false, ExpectScene},
        {"expect-active",
         {{"PATH"}},
         "the object exists and is active",
         false,
         false,
         [](PlayScriptRunner&, const Args& a) { RequireActive(a[0]); }},
        {"expect-inactive",
         {{"PATH"}},
         "the object exists and is inactive",
         false,
         false,
         [](PlayScriptRunner&, const Args& a) {
             // Require comes first, so a missing object fails as missing instead of passing for
             // inactive. An object under an inactive parent counts as inactive.
             if (Require(a[0])->activeInHierarchy()) throw Failed(a[0] + " is active");
         }},
        {"expect-absent",
         {{"PATH"}},
         "no such object, active or not",
         false,
         false,
         [](PlayScriptRunner&, const Args& a) {
             // An inactive object still exists, so it fails this check; the message adds which of
             // the two states it is in.
             if (GameObject* go = ObjectPath::Find(a[0]))
                 throw Failed(a[0] + " exists (" + (go->activeInHierarchy() ? "active" : "inactive") + ")");
         }},
        {"expect-text",
         {{"PATH"}, {"TEXT"}},
         "the object shows TEXT, compared as the label shows it, in the language shown",
         true,
         true,
         ExpectText},
        {"expect-translated",
         {},
         "no label on the screen shows Japanese text that the language shown has no translation of",
         false,
         false,
         [](PlayScriptRunner&, const Args&) { ExpectTranslated(); }},
        {"expect-pref",
         {{"KEY"}, {"JSON-POINTER", Pointer}, {"VALUE"}},
         "the preference as the game holds it",
         true,
         false,
         [](PlayScriptRunner&, const Args& a) { ExpectPref(a[0], a[1], a[2]); }},
        {"expect-saved",
         {{"KEY"}, {"JSON-POINTER", Pointer}, {"VALUE"}},
         "the preference as the file on disk holds it",
         true,
         false,
         [](PlayScriptRunner&, const Args& a) { ExpectSaved(a[0], a[1], a[2]); }},
        {"expect-log",
         {{"TEXT"}},
         "a log line contains TEXT",
         true,
         false,
         [](PlayScriptRunner&, const Args& a) {
             if (!Log::Contains(a[0])) throw Failed("no log line contains \"" + a[0] + "\"");
         }},
        {"expect-log-count",
         {{"N", LineCount}, {"TEXT"}},
         "exactly N log lines contain TEXT",
         true,
         false,
         ExpectLogCount},
        {"expect-sound",
         {{"NAME"}},
         "a clip NAME started since the last expect-sound",
         false,
         false,
         ExpectSound},
        {"expect-heard",
         {{"NAME"}, {"VOLUME", Volume}},
         "the clip's latest sound is mixed at VOLUME, 0..1: its own volume times its mixer group's, so 0 is "
         "silent",
         false,
         false,
         [](PlayScriptRunner&, const Args& a) { ExpectHeard(a[0], std::stod(a[1])); }},
        {"expect-fullscreen",
         {{"on|off", OnOff}},
         "the window's full screen; headless runs record the wish",
         false,
         false,
         [](PlayScriptRunner&, const Args& a) {
             bool on = Renderer::IsFullScreen();
             if (on != (a[0] == "on")) throw Failed(std::string("full screen is ") + (on ? "on" : "off"));
         }},
        {"expect-quit",
         {},
         "the game has asked to quit; ends the script. After a quit only expect- commands may run",
         false,
         false,
         [](PlayScriptRunner& r, const Args&) {
             // The request must already have been made by an earlier command; this one does not
             // wait for it.
             if (!FrameLoop::QuitRequested()) throw Failed("the game has not quit");
             r.End();
         }},
        {"expect-refused",
         {{"tap", TapWord}, {"PATH"}},
         "a tap on PATH is refused; the script goes on",
         false,
         false,
         ExpectRefused},
        {"expect-color",
         {{"PATH"}, {"#RRGGBB", Colour, true}},
         "the colour drawn at the object's centre, within 8 a channel",
         false,
         false,
         ExpectColor},
        {"set-offline",
         {{"on|off", OnOff}},
         "the network as lost, or back",
         false,
         false,
         [](PlayScriptRunner&, const Args& a) { Network::ForceOffline(a[0] == "on"); }},
        {"set-store",
         {{"complete|fail|defer", StoreOutcome}},
         "how the simulated store ends the next purchases",
         false,
         false,
         [](PlayScriptRunner&, const Args& a) {
             // The argument check has limited the word to the three outcomes; the braces give the
             // variable a defined value before the call.
             PurchaseOutcome outcome{};
             EnumFromName(a[0], outcome);
             SimulatedStore::Instance().SetOutcome(outcome);
         }},
        {"set-ad-ready",
         {{"on|off", OnOff}},
         "whether the simulated advertising has an advert to show",
         false,
         false,
         [](PlayScriptRunner&, const Args& a) { SimulatedAdvertising::Instance().SetReady(a[0] == "on"); }},
        {"set-pref",
         {{"KEY"}, {"TEXT"}},
         "stores TEXT under KEY now, as the game saves; a record already read keeps its copy until it is "
         "read "
         "again, so set state before the scene that reads it, e.g. before the splash has made the "
         "controllers",
         true,
         false,
         SetPref},
        {"kill",
         {},
         "ends the player at once, as the system would: nothing saved, exit 137",
         false,
         false,
         [](PlayScriptRunner&, const Args&) {
             // Has to come before the signal: SIGKILL cannot be caught, so no destructor or exit
             // handler runs after it. A shell reports such an end as 128 + 9 = 137.
             CoverageRun::Flush();  // what the run reached is no game state, and is kept
             std::raise(SIGKILL);
         }},
        {"write-content",
         {{"PATH"}, {"TEXT"}},
         "with --watch only: writes TEXT into the content file PATH, for trying live reload on a copy of the "
         "content",
         true,
         false,
         WriteContent},
    };
    return table;
}

// Breaks a help text into lines of at most `width` characters, the first after `lead`, the
// others indented by four spaces.
std::string Wrapped(const std::string& lead, const std::string& text, size_t width) {
    // `out` gathers the whole text, while `line` repeats the current line for the sake of its
    // length.
    std::string out = lead, line = lead;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        std::string word = text.substr(start, end - start);
        // The 1 is the space before the word. At width 88, a line of 80 characters takes a word of
        // 7 (88 in all) but not one of 8 (89). A line of four characters or fewer is not broken,
        // so a long word does not leave a bare indent behind; it runs past the width instead.
        if (line.size() + 1 + word.size() > width && line.size() > 4) {
            out += "\n    ";
            // The indent already separates the word, so no further space is added on this path.
            line = "    ";
        } else {
            out += " ";
            line += " ";
        }
        out += word;
        line += word;
        start = end + 1;
    }
    return out + "\n";
}
}  // namespace

bool IsHexColour(const std::string& s) {
    // With the '#' this makes seven characters: "#12AB9f" passes, in either case of letters, and
    // the short form "#FFF" does not. The cast below is needed because isxdigit is undefined for
    // negative char values.
    if (s.size() != 7 || s[0] != '#') return false;
    for (size_t i = 1; i < s.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(s[i]))) return false;
    return true;
}

// Joins the name and the argument names as they stand in the table, as in "tap-at X Y".
std::string PlayCommand::Usage() const {
    std::string usage = name;
    for (const PlayArg& arg : args) usage += std::string(" ") + arg.name;
    return usage;
}

const std::vector<PlayCommand>& PlayCommands::All() { return Table(); }

// The name must match exactly, including case. Null means there is no such command; any other
// result points into the static table and needs no freeing.
const PlayCommand* PlayCommands::Find(std::string_view name) {
    for (const PlayCommand& command : Table())
        if (command.name == name) return &command;
    return nullptr;
}

// Checkers and run functions have no JSON form and are left out. A command without arguments gets
// an empty array, because `args` starts as an array and not as null.
std::string PlayCommands::ToJson() {
    gh::Json out = gh::Json::array();
    for (const PlayCommand& command : Table()) {
        gh::Json args = gh::Json::array();
        for (const PlayArg& arg : command.args) args.push_back(arg.name);
        out.push_back({{"name", command.name},
                       {"args", std::move(args)},
                       {"help", command.help},
                       {"restOfLine", command.restOfLine}});
    }
    return out.dump(2);
}

std::string PlayCommands::Help() {
    std::string out;
    // The lead is the indented usage with a colon, such as "  tap PATH:", and its length counts
    // towards the 88 characters of the first line.
    for (const PlayCommand& command : Table()) out += Wrapped("  " + command.Usage() + ":", command.help, 88);
    return out;
}

}  // namespace gh::app
