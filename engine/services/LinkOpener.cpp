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
#include "engine/scene/ContentPath.h"

// POSIX leaves this declaration to the program; passing it on gives the launcher this process's
// environment.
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

namespace {
// Page names are kept to what every file system and browser reads alike.
bool PlainCharacter(unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '/';
}
constexpr size_t kLongestPage = 512;

// A file path as a file:// address: every byte but the unreserved ones and '/' encoded.
std::string FileAddress(const std::filesystem::path& file) {
    static const char* hex = "0123456789ABCDEF";
    std::string url = "file://";
    for (unsigned char c : file.string()) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~' || c == '/') {
            url += static_cast<char>(c);
        } else {
            url += '%';
            url += hex[c >> 4];
            url += hex[c & 15];
        }
    }
    return url;
}
}  // namespace

std::string LinkOpener::ContentPageFault(const std::string& page) {
    if (page.empty()) return "no page is named";
    if (page.size() > kLongestPage)
        return "the address is longer than " + std::to_string(kLongestPage) + " characters";
    for (unsigned char c : page)
        if (!PlainCharacter(c))
            return "a page is named by letters, digits, '-', '_', '.' and '/' alone (no scheme, no encoded "
                   "characters)";
    if (page.front() == '/') return "the path is absolute";
    for (size_t at = 0; at <= page.size();) {
        size_t end = std::min(page.find('/', at), page.size());
        std::string_view part(page.data() + at, end - at);
        if (part.empty() || part == "." || part == "..") return "the path has an empty, '.' or '..' part";
        at = end + 1;
    }
    return "";
}

std::optional<std::filesystem::path> LinkOpener::ContentPageFile(const std::filesystem::path& root,
                                                                 const std::string& page, std::string* why) {
    namespace fs = std::filesystem;
    std::string fault = ContentPageFault(page);
    if (fault.empty()) {
        std::error_code ec;
        fs::path folder = fs::canonical(root, ec);
        fs::path file = ec ? fs::path() : fs::canonical(root / page, ec);
        if (ec || !fs::is_regular_file(file, ec)) {
            fault = "there is no such page";
        } else {
            // A link inside the folder may point anywhere: the file it reaches must be inside too.
            auto rel = file.lexically_relative(folder);
            if (rel.empty() || *rel.begin() == "..") fault = "it resolves outside the folder";
            if (fault.empty()) return file;
        }
    }
    if (why) *why = fault;
    return std::nullopt;
}

bool LinkOpener::OpenContentPage(const std::string& folder, const std::string& page) {
    std::string why;
    std::string name = folder + "/" + page;
#ifdef __EMSCRIPTEN__
    // The page's build serves the folder beside it; what is in it was checked when it was built.
    why = ContentPageFault(page);
    std::string url = why.empty() ? name : "";
#else
    auto file = ContentPageFile(ContentPath::Root() / folder, page, &why);
    std::string url = file ? FileAddress(*file) : "";
#endif
    if (url.empty()) {
        // The address may come from downloaded data: the log shows its start only.
        std::string shown = page.size() > 80 ? page.substr(0, 80) + "..." : page;
        Log::Warning("open page: refused \"" + shown + "\" in " + folder + ": " + why);
        return false;
    }
    auto& s = State();
    if (!s.launch) {
        Log::Info("open page: " + name + " (not launched here)");
        return true;
    }
    Log::Info("open page: " + url);
    return Launch(s.launcher, url);
}

void LinkOpener::SetLaunchEnabled(bool enabled) { State().launch = enabled; }
void LinkOpener::SetLauncher(const std::string& program) { State().launcher = program; }

}  // namespace gh
