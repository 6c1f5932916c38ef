/*
 * Builds the list of preferred languages from the environment and then from SDL, unless a list was
 * set by hand, which replaces both until it is reset. Duplicates are kept, and the list may be
 * empty.
 */
#include "engine/services/SystemLanguages.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/core/StaticResets.h"

namespace gh {

namespace {
std::optional<std::vector<std::string>> given;
GH_STATIC_RESET([] { given.reset(); });

// SDL's list ends with an entry without a language; a system may name a few dozen at most.
constexpr int kMaxLocales = 64;
}  // namespace

std::vector<std::string> SystemLanguages::Preferred() {
    if (given) return *given;
    std::vector<std::string> out;
    // An empty variable counts as unset: with LC_ALL="" and LANG="ja_JP.UTF-8" the second is
    // taken.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name); value && *value) {
            out.emplace_back(value);
            break;
        }
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        for (int i = 0; i < kMaxLocales && locales[i].language; ++i) {
            std::string tag = locales[i].language;
            // "en" with country "US" becomes "en_US"; without a country the tag stays "en".
            if (locales[i].country) tag += std::string("_") + locales[i].country;
            out.push_back(std::move(tag));
        }
        SDL_free(locales);
    }
    return out;
}

void SystemLanguages::SetForTests(std::optional<std::vector<std::string>> languages) {
    given = std::move(languages);
}

}  // namespace gh
