#include "engine/services/LinkOpener.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"

extern char** environ;

namespace gh {

namespace {
struct OpenerState {
    bool launch = false;
    std::string launcher = "xdg-open";
};
OpenerState& State() {
    static OpenerState s;
    return s;
}
GH_STATIC_RESET([] { State() = OpenerState{}; });

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

#ifdef __EMSCRIPTEN__
// In a page the link opens in a new tab of the browser; the page itself plays on.
// clang-format off
EM_JS(void, gh_web_open_link, (const char* url), { window.open(UTF8ToString(url), "_blank", "noopener"); });
// clang-format on
bool Launch(const std::string&, const std::string& url) {
    gh_web_open_link(url.c_str());
    return true;
}
#else
bool Launch(const std::string& program, const std::string& url) {
    std::vector<char*> argv = {const_cast<char*>(program.c_str()), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    int err = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (err != 0) {
        Log::Warning("open link: cannot start " + program + ": " + std::strerror(err));
        return false;
    }
    // The browser may run for long; reap the launcher without holding up the frame loop.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}
#endif
}  // namespace

bool LinkOpener::IsAllowed(const std::string& url) {
    auto colon = url.find("://");
    if (colon == std::string::npos || colon + 3 >= url.size()) return false;
    std::string scheme = Lower(url.substr(0, colon));
    return scheme == "http" || scheme == "https";
}

bool LinkOpener::Open(const std::string& url) {
    if (!IsAllowed(url)) {
        Log::Warning("open link: refused \"" + url + "\" (only http and https addresses are opened)");
        return false;
    }
    auto& s = State();
    if (!s.launch) {
        Log::Info("open link: " + url + " (not launched here)");
        return true;
    }
    Log::Info("open link: " + url);
    return Launch(s.launcher, url);
}

void LinkOpener::SetLaunchEnabled(bool enabled) { State().launch = enabled; }
void LinkOpener::SetLauncher(const std::string& program) { State().launcher = program; }

}  // namespace gh
