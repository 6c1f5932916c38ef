#pragma once
#include <string>

#include "data/strings/Language.h"

namespace Orvo::ADVGame {

class HintEntity;

// Where a hint's page is. A web address (http, https) opens in the browser as it is, for hints
// hosted elsewhere; any other address is a page shipped with the game, a path inside
// content/hints/LANG/ for the language the game is shown in (ja, en, zh): "1-2/1.html".
class HintPage {
  public:
    static bool IsWebAddress(const std::string& url);
    // The content folder of the shipped pages in one language ("hints/en").
    static std::string FolderOf(UISystem::Language language);
    // The languages pages are shipped in.
    static constexpr UISystem::Language kLanguages[] = {
        UISystem::Language::JAPANESE, UISystem::Language::ENGLISH, UISystem::Language::CHINESE};

    // Opens the hint's page for the language shown (Japanese where no string table says).
    static void Open(const HintEntity& hint);
};

}  // namespace Orvo::ADVGame
