#include "data/strings/LocalizeText.h"

#include "data/uisystem/UIController.h"
#include "engine/core/Log.h"
#include "engine/object/Docs.h"
#include "engine/object/GameObject.h"
#include "engine/object/Registry.h"

GH_COMPONENT(Orvo::UISystem::LocalizeText, "LocalizeText");
GH_DOCS(
    {"LocalizeText",
     "A label whose Japanese text is a key of the string table: it shows the text of the language shown."},
    {"LocalizeText.useLocalize", "Lint holds the string table to a row for the text."});

namespace Orvo::UISystem {

void LocalizeText::Start() {
    gh::Text::Start();
    if (!useLocalize) return;
    auto* controller = ArchitectureCore::UI::ViewExtensions::GetController<UIController>(this);
    if (!controller || !controller->StringUseCase()) {
        gh::Log::Warning("LocalizeText " + gameObject()->name +
                         ": no UIController; the text stays as written");
    }
    // The text stays the key: labels show its translation (ContentTranslations), in whichever
    // language is chosen later too.
}

}  // namespace Orvo::UISystem
