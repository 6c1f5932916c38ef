/*
 * Starts the built player as a child process and waits for it, so a script is judged by exit
 * status alone, and keeps scratch folders whose lifetime is that of an object.
 */
#include "tests/support/PlayerProcess.h"

#include <spawn.h>
#include <sys/wait.h>

#include <random>
#include <string>
#include <vector>

extern char** environ;

namespace gh::test {

int RunPlayerScript(const std::filesystem::path& script, const std::filesystem::path& dataDir) {
    std::string player = std::string(GH_BUILD_DIR) + "/glassharbor";
    std::vector<std::string> args = {player,     "--headless",    "--log-level", "error",
                                     "--script", script.string(), "--data-dir",  dataDir.string()};
    // Points into the strings of args, which must stay unchanged until the spawn; the null ends
    // the list.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, player.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) < 0) return -1;
    // A player killed by a signal gives -1, as a failed spawn does.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TempFolder::TempFolder(const char* prefix) {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() /
            (std::string(prefix) + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

}  // namespace gh::test
