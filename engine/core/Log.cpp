#include "engine/core/Log.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <mutex>

namespace gh {

namespace {
// Lines kept in memory: the newest kKeptLines at least, never more than twice as many.
constexpr size_t kKeptLines = 10000;
// How many recent distinct lines a repeat is folded into, so that a few failures repeating
// every frame in turn still fold; and how many repeats are folded before the count is written.
constexpr size_t kFoldWindow = 4;
constexpr size_t kFoldAtMost = 10000;

struct Recent {
    LogLevel level;
    std::string text;
    size_t repeats = 0;
};

struct LogState {
    std::mutex mutex;
    std::vector<Log::Line> lines;
    std::vector<Recent> recent;  // oldest first
    std::ofstream file;
    LogLevel consoleLevel = LogLevel::Info;
    bool consoleEnabled = true;
};
LogState& State() {
    static LogState state;
    return state;
}

// One line per message: a line break inside a logged value (an address, a name) would let it
// pass for a line of its own.
std::string Escaped(std::string_view message) {
    std::string out;
    out.reserve(message.size());
    for (char c : message) {
        if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else
            out += c;
    }
    return out;
}

void Emit(LogState& s, LogLevel level, std::string text) {
    if (s.consoleEnabled && level >= s.consoleLevel)
        std::cerr << "[" << LogLevelName(level) << "] " << text << "\n";
    if (s.file.is_open()) {
        s.file << "[" << LogLevelName(level) << "] " << text << "\n";
        s.file.flush();
    }
    s.lines.push_back({level, std::move(text)});
    if (s.lines.size() >= 2 * kKeptLines)
        s.lines.erase(s.lines.begin(),
                      s.lines.begin() + static_cast<std::ptrdiff_t>(s.lines.size() - kKeptLines));
}

void EmitRepeats(LogState& s, Recent& r) {
    if (r.repeats == 0) return;
    Emit(s, r.level, r.text + " \u2026 repeated " + std::to_string(r.repeats) + " times");
    r.repeats = 0;
}

void FlushRepeats(LogState& s) {
    for (auto& r : s.recent) EmitRepeats(s, r);
    s.recent.clear();
}
}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
    auto& s = State();
    std::string text = Escaped(message);
    std::lock_guard lock(s.mutex);
    for (auto& r : s.recent)
        if (r.level == level && r.text == text) {
            if (++r.repeats == kFoldAtMost) EmitRepeats(s, r);
            return;
        }
    if (s.recent.size() == kFoldWindow) {
        EmitRepeats(s, s.recent.front());
        s.recent.erase(s.recent.begin());
    }
    s.recent.push_back({level, text});
    Emit(s, level, std::move(text));
}

void Log::Flush() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    FlushRepeats(s);
}

void Log::SetConsoleLevel(LogLevel level) { State().consoleLevel = level; }
void Log::SetConsoleEnabled(bool enabled) { State().consoleEnabled = enabled; }

void Log::SetFile(const std::filesystem::path& file) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    FlushRepeats(s);
    if (s.file.is_open()) s.file.close();
    if (file.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    s.file.open(file, std::ios::app);
}

const std::vector<Log::Line>& Log::Lines() {
    Flush();
    return State().lines;
}

bool Log::Contains(std::string_view fragment) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    FlushRepeats(s);
    for (const auto& line : s.lines)
        if (line.text.find(fragment) != std::string::npos) return true;
    return false;
}

void Log::ClearLines() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.lines.clear();
    s.recent.clear();
}

}  // namespace gh
