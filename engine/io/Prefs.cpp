#include "engine/io/Prefs.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/JsonEscape.h"
#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/io/DamagedRecords.h"
#include "engine/io/Folders.h"
#include "engine/time/FrameLoop.h"

namespace gh {

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {
struct PrefsState {
    bool loaded = false;
    std::uint64_t generation = 0;  // of the data folder the file was read from
    fs::path file;
    Json values = Json::object();
    bool dirty = false;
    // A damaged file that could not be moved aside stays untouched: saving would destroy it.
    bool blocked = false;
    bool lastSaveFailed = false;
    std::string loadProblem;
    FrameHookId hook = 0;
};
PrefsState& State() {
    static PrefsState s;
    return s;
}

GH_STATIC_RESET([] {
    if (State().hook != 0) RemoveFrameHook(State().hook);
    State() = PrefsState{};
});

void MoveAside(PrefsState& s, const std::string& problem) {
    s.loadProblem = problem;
    std::string stem = s.file.string() + ".damaged-" + DamagedRecords::UtcStamp();
    std::string target = stem;
    std::error_code ec;
    for (int n = 1; fs::exists(target, ec); ++n) target = stem + "-" + std::to_string(n);
    if (std::rename(s.file.c_str(), target.c_str()) != 0) {
        s.blocked = true;
        s.loadProblem += "; left untouched: it cannot be moved aside";
        Log::Error("prefs file " + s.file.string() + " cannot be read (" + problem +
                   ") and cannot be moved aside (" + std::strerror(errno) +
                   "); it is left untouched and preference changes will not be saved");
        return;
    }
    Log::Error("prefs file " + s.file.string() + " cannot be read (" + problem + "); moved it to " + target +
               " and started with empty preferences");
}

// Why the text is not a prefs file, or empty when it is one.
std::string Check(const std::string& bytes, Json& parsed) {
    try {
        parsed = Json::parse(bytes);
    } catch (const Json::exception& e) {
        // Not only syntax: a number beyond the double range is an out-of-range error.
        return e.what();
    }
    if (!parsed.is_object()) return "not a JSON object";
    for (const auto& [key, value] : parsed.items())
        if (!value.is_string()) return "the value of \"" + key + "\" is not a text";
    return {};
}

void Load(PrefsState& s) {
    s.file = Folders::DataDir() / "prefs.json";
    s.generation = Folders::DataDirGeneration();
    s.values = Json::object();
    s.dirty = s.blocked = s.lastSaveFailed = false;
    s.loadProblem.clear();
    s.loaded = false;
    Folders::RemoveAbandonedTempFiles(s.file);
    std::string bytes;
    try {
        bytes = Folders::ReadFile(s.file);
    } catch (const std::system_error& e) {
        if (e.code() != std::errc::no_such_file_or_directory) MoveAside(s, e.what());
        s.loaded = true;
        return;
    }
    Json parsed;
    std::string problem = Check(bytes, parsed);
    if (problem.empty())
        s.values = std::move(parsed);
    else
        MoveAside(s, problem);
    // Only now: a read cut short by anything else leaves the store unloaded, so the next use
    // reads the file again rather than saving an empty store over it.
    s.loaded = true;
}

// Length of the well-formed UTF-8 sequence starting at `p`, or 0.
size_t Utf8Length(const unsigned char* p, const unsigned char* end) {
    auto tail = [&](size_t n, unsigned char lo, unsigned char hi) -> size_t {
        if (static_cast<size_t>(end - p) < n || p[1] < lo || p[1] > hi) return 0;
        for (size_t i = 2; i < n; ++i)
            if ((p[i] & 0xC0) != 0x80) return 0;
        return n;
    };
    unsigned char c = p[0];
    if (c >= 0xC2 && c <= 0xDF) return tail(2, 0x80, 0xBF);
    if (c == 0xE0) return tail(3, 0xA0, 0xBF);
    if (c == 0xED) return tail(3, 0x80, 0x9F);  // no surrogates
    if (c >= 0xE1 && c <= 0xEF) return tail(3, 0x80, 0xBF);
    if (c == 0xF0) return tail(4, 0x90, 0xBF);
    if (c >= 0xF1 && c <= 0xF3) return tail(4, 0x80, 0xBF);
    if (c == 0xF4) return tail(4, 0x80, 0x8F);
    return 0;
}

// A JSON string literal. Bytes that are not UTF-8 become U+FFFD rather than making the file
// unreadable. Much faster than a general JSON writer on long texts, which prefs values are.
void AppendJsonString(std::string& out, std::string_view text) {
    out += '"';
    auto* p = reinterpret_cast<const unsigned char*>(text.data());
    auto* end = p + text.size();
    while (p < end) {
        const unsigned char* run = p;
        while (p < end && *p >= 0x20 && *p < 0x80 && *p != '"' && *p != '\\') ++p;
        out.append(reinterpret_cast<const char*>(run), static_cast<size_t>(p - run));
        if (p == end) break;
        unsigned char c = *p;
        if (c >= 0x80) {
            size_t n = Utf8Length(p, end);
            if (n == 0) {
                out += "\xEF\xBF\xBD";
                ++p;
            } else {
                out.append(reinterpret_cast<const char*>(p), n);
                p += n;
            }
            continue;
        }
        ++p;
        AppendJsonEscape(out, c);
    }
    out += '"';
}

std::string Serialised(const Json& values) {
    size_t size = 4;
    for (const auto& [key, value] : values.items())
        size += key.size() + value.get_ref<const std::string&>().size() + 6;
    std::string text;
    text.reserve(size + size / 8);
    text += '{';
    for (const auto& [key, value] : values.items()) {
        if (text.size() > 1) text += ',';
        AppendJsonString(text, key);
        text += ':';
        AppendJsonString(text, value.get_ref<const std::string&>());
    }
    text += "}\n";
    return text;
}

void Write(PrefsState& s) {
    if (s.blocked) return;
    std::string text = Serialised(s.values);
    try {
        Folders::WriteFileAtomic(s.file, text);
        s.dirty = false;
        s.lastSaveFailed = false;
    } catch (const std::exception& e) {
        // Retried every frame while it fails; one line per run of failures is enough.
        if (!s.lastSaveFailed) Log::Error(std::string("cannot save preferences: ") + e.what());
        s.lastSaveFailed = true;
    }
}

PrefsState& Ready() {
    auto& s = State();
    if (s.loaded && s.generation != Folders::DataDirGeneration()) {
        // The changes belong to the folder they were made in.
        if (s.dirty) Write(s);
        s.loaded = false;
    }
    if (!s.loaded) Load(s);
    return s;
}

void MarkChanged(PrefsState& s) {
    s.dirty = true;
    if (s.hook == 0) s.hook = AttachToFrame(FrameSlot::PrefsSave, [] { Prefs::Save(); });
}
}  // namespace

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    auto& s = Ready();
    auto it = s.values.find(key);
    return it == s.values.end() ? std::string(defaultValue) : it->get<std::string>();
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    auto& s = Ready();
    auto it = s.values.find(key);
    if (it != s.values.end() && it->get_ref<const std::string&>() == value) return;
    s.values[std::string(key)] = std::string(value);
    MarkChanged(s);
}

int Prefs::GetInt(std::string_view key, int defaultValue) {
    auto& s = Ready();
    auto it = s.values.find(key);
    if (it == s.values.end()) return defaultValue;
    const auto& text = it->get_ref<const std::string&>();
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : defaultValue;
}

void Prefs::SetInt(std::string_view key, int value) { SetString(key, std::to_string(value)); }

bool Prefs::HasKey(std::string_view key) { return Ready().values.contains(key); }

void Prefs::DeleteKey(std::string_view key) {
    auto& s = Ready();
    auto it = s.values.find(key);
    if (it == s.values.end()) return;
    s.values.erase(it);
    MarkChanged(s);
}

void Prefs::DeleteAll() {
    auto& s = Ready();
    if (s.values.empty()) return;
    s.values = Json::object();
    MarkChanged(s);
}

bool Prefs::Save() {
    auto& s = Ready();
    if (s.dirty) Write(s);
    return !s.dirty;
}

std::vector<std::string> Prefs::Keys() {
    std::vector<std::string> keys;
    for (const auto& [key, value] : Ready().values.items()) keys.push_back(key);
    return keys;
}

std::string Prefs::LoadProblem() { return Ready().loadProblem; }

void Prefs::Reload() {
    State().loaded = false;
    Ready();
}

fs::path Prefs::FilePath() { return Ready().file; }

bool Prefs::ReadSaved(std::string_view key, std::string* value, std::string* problem) {
    fs::path file = Ready().file;
    std::string bytes;
    try {
        bytes = Folders::ReadFile(file);
    } catch (const std::system_error& e) {
        *problem = file.string() + " cannot be read: " + e.what();
        return false;
    }
    Json parsed;
    if (std::string why = Check(bytes, parsed); !why.empty()) {
        *problem = file.string() + " is damaged: " + why;
        return false;
    }
    auto found = parsed.find(key);
    if (found == parsed.end()) {
        *problem = "no saved preference \"" + std::string(key) + "\" in " + file.string();
        return false;
    }
    *value = found->get<std::string>();
    return true;
}

}  // namespace gh
