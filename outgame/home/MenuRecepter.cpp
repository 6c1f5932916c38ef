#include "outgame/home/MenuRecepter.h"

#include "engine/object/Registry.h"
#include "engine/services/LinkOpener.h"

GH_COMPONENT(Orvo::WVRNEscape::MenuRecepter, "MenuRecepter");

namespace Orvo::WVRNEscape {

void MenuRecepter::Start() {
    const std::pair<gh::Ref<gh::Button>*, std::string*> links[] = {
        {&privacyPolicyButton, &privacyPolicyUrl},
        {&officialWebButton, &officialWebUrl},
        {&officialTwitterButton, &officialTwitterUrl},
    };
    gh::Ref<MenuRecepter> self = this;
    for (const auto& link : links) {
        auto* button = link.first;
        const std::string* url = link.second;  // a named copy: Clang 14 cannot capture a binding
        if (!*button) continue;
        // The address is read at the press, so a change made after the screen starts still holds.
        (*button)->onClick.AddListener([self, url] {
            if (self) gh::LinkOpener::Open(*url);
        });
    }
}

}  // namespace Orvo::WVRNEscape
