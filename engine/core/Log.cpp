#include "engine/core/Log.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <mutex>

namespace gh {

namespace {
struct LogState {
    std::mutex mutex;
    std::vector<Log::Line> lines;
    std::ofstream file;
    LogLevel consoleLevel = LogLevel::Info;
    bool consoleEnabled = true;
};
LogState& State() {
    static LogState state;
    return state;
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
    std::lock_guard lock(s.mutex);
    s.lines.push_back({level, std::string(message)});
    if (s.consoleEnabled && level >= s.consoleLevel) {
        std::cerr << "[" << LogLevelName(level) << "] " << message << "\n";
    }
    if (s.file.is_open()) {
        s.file << "[" << LogLevelName(level) << "] " << message << "\n";
        s.file.flush();
    }
}

void Log::SetConsoleLevel(LogLevel level) { State().consoleLevel = level; }
void Log::SetConsoleEnabled(bool enabled) { State().consoleEnabled = enabled; }

void Log::SetFile(const std::filesystem::path& file) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file.is_open()) s.file.close();
    if (file.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    s.file.open(file, std::ios::app);
}

const std::vector<Log::Line>& Log::Lines() { return State().lines; }

bool Log::Contains(std::string_view fragment) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    for (const auto& line : s.lines)
        if (line.text.find(fragment) != std::string::npos) return true;
    return false;
}

void Log::ClearLines() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.lines.clear();
}

}  // namespace gh
