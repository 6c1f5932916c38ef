#include "story/hints/HintPage.h"

#include "data/strings/ContentTranslations.h"
#include "engine/services/LinkOpener.h"
#include "story/hints/HintEntity.h"

namespace Orvo::ADVGame {

bool HintPage::IsWebAddress(const std::string& url) { return gh::LinkOpener::IsAllowed(url); }

std::string HintPage::FolderOf(UISystem::Language language) {
    switch (language) {
        case UISystem::Language::ENGLISH:
            return "hints/en";
        case UISystem::Language::CHINESE:
            return "hints/zh";
        default:
            return "hints/ja";
    }
}

void HintPage::Open(const HintEntity& hint) {
    // A hosted page may have an address of its own in each language; a shipped one lives in the
    // folder of the language shown.
    if (IsWebAddress(hint.URL())) {
        gh::LinkOpener::Open(UISystem::ContentTranslations::Of(hint.URL()));
        return;
    }
    gh::LinkOpener::OpenContentPage(FolderOf(UISystem::ContentTranslations::Shown()), hint.URL());
}

}  // namespace Orvo::ADVGame
