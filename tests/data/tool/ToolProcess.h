#pragma once
// Runs the built glassharbor-tool as a child process on a temporary content folder.
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace tooltest {

struct ToolRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

inline std::string Slurp(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// A temporary folder holding a content folder ("content/") and the tool's captured output.
class ToolFolder {
  public:
    ToolFolder() {
        static std::atomic<int> serial{0};
        dir_ = std::filesystem::temp_directory_path() /
               ("gh-tool-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
        std::filesystem::create_directories(content());
    }
    ~ToolFolder() { std::filesystem::remove_all(dir_); }
    ToolFolder(const ToolFolder&) = delete;
    ToolFolder& operator=(const ToolFolder&) = delete;

    std::filesystem::path dir() const { return dir_; }
    std::filesystem::path content() const { return dir_ / "content"; }

    // Writes a file below the folder and returns its path.
    std::string Write(const std::string& relative, const std::string& bytes) const {
        auto path = dir_ / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }
    std::string Read(const std::string& relative) const { return Slurp(dir_ / relative); }

    // Arguments are passed through the shell: the tests give only their own paths and words.
    ToolRun Tool(const std::string& args) const { return ToolIn(".", args); }
    // The same, run from the working folder `workingFolder`.
    ToolRun ToolIn(const std::filesystem::path& workingFolder, const std::string& args) const {
        std::string cmd = "cd " + workingFolder.string() + " && " + std::string(GH_BUILD_DIR) +
                          "/glassharbor-tool " + args + " >" + (dir_ / "out").string() + " 2>" +
                          (dir_ / "err").string();
        int status = std::system(cmd.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Slurp(dir_ / "out"), Slurp(dir_ / "err")};
    }

  private:
    std::filesystem::path dir_;
};

// The smallest PNG file (1 x 1), enough for a picture reference to load.
inline std::string TinyPng() {
    static const unsigned char png[] = {
        0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00,
        0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0x1F, 0x15, 0xC4, 0x89, 0x00,
        0x00, 0x00, 0x0A, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0x00, 0x01, 0x00, 0x00, 0x05, 0x00, 0x01,
        0x0D, 0x0A, 0x2D, 0xB4, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
    return std::string(reinterpret_cast<const char*>(png), sizeof png);
}

}  // namespace tooltest
