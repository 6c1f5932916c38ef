#include "story/hints/HintPage.h"

#include "data/uisystem/UIController.h"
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
    if (IsWebAddress(hint.URL())) {
        gh::LinkOpener::Open(hint.URL());
        return;
    }
    auto language = UISystem::Language::JAPANESE;
    auto* controller = ArchitectureCore::UI::ViewExtensions::GetController<UISystem::UIController>(nullptr);
    if (controller && controller->StringUseCase()) language = controller->StringUseCase()->SelectedLanguage();
    gh::LinkOpener::OpenContentPage(FolderOf(language), hint.URL());
}

}  // namespace Orvo::ADVGame
