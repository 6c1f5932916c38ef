#pragma once
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace gh::app {

class OptionError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The player's command line. Later options override earlier ones, so options from a play
// script's first line can be placed before the command line's.
struct Options {
    std::filesystem::path content;  // empty: the sample game
    std::filesystem::path dataDir;  // empty: the default data folder
    bool headless = false;
    std::string scene;
    std::filesystem::path script;
    std::optional<double> seconds;
    double maxSeconds = 900;  // real time a play script run may take
    std::filesystem::path screenshotDir;
    int windowWidth = 540;
    int windowHeight = 960;
    bool offline = false;
    std::string ntp;  // HOST:PORT of the trusted-time server; empty: the content's settings
    bool debug = false;
    bool watch = false;  // reload the running scene when its files change
    LogLevel logLevel = LogLevel::Warning;
    std::string language;            // ja, en or zh; empty: the string table's own setting
    std::filesystem::path coverage;  // where to write what the run reached; empty: not recorded
    bool help = false;
    bool version = false;
    bool playCommands = false;  // print the play-script commands as JSON and quit

    // Throws OptionError naming the option at fault.
    void Parse(const std::vector<std::string>& args);
    static Options FromArgs(const std::vector<std::string>& args);

    // Makes the path-valued options that are relative absolute against `root`.
    void ResolvePaths(const std::filesystem::path& root);

    static std::string Usage();
};

}  // namespace gh::app
