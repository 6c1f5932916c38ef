#pragma once
#include <optional>
#include <string>
#include <vector>

namespace gh {

// The languages the player's system is set to, most preferred first, as the system writes them
// ("ja_JP.UTF-8", "en-US", "C"): the locale of the environment (the first of LC_ALL,
// LC_MESSAGES and LANG that is set), then SDL's preferred locales (on the web, the browser's
// languages).
class SystemLanguages {
  public:
    static std::vector<std::string> Preferred();
    // Tests give the list instead of the machine (nullopt: the machine's again).
    static void SetForTests(std::optional<std::vector<std::string>> languages);
};

}  // namespace gh
