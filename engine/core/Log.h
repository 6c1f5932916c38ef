#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace gh {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

// The log: standard error and log.txt in the data folder. The newest lines are also kept in
// memory so tests and play scripts can ask what was written. A line break inside a message is
// written as "\n"; a line repeating one of the last few is counted rather than written again,
// and the count follows as "LINE … repeated N times".
class Log {
  public:
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);
    // Writes the counts of repeats folded so far.
    static void Flush();

    // Lines below this level are not printed to standard error (they are still kept and filed).
    static void SetConsoleLevel(LogLevel level);
    static void SetConsoleEnabled(bool enabled);
    // Opens (appending) log.txt in the given folder; an empty path closes it.
    static void SetFile(const std::filesystem::path& file);

    struct Line {
        LogLevel level;
        std::string text;
    };
    static const std::vector<Line>& Lines();
    static bool Contains(std::string_view fragment);
    static void ClearLines();
};

const char* LogLevelName(LogLevel level);

}  // namespace gh
