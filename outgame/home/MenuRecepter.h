/*
 * Pairs three menu buttons with three address strings, filled in through Fields. Start gives a
 * press listener to the buttons that are set, and the listener hands the paired string to the link
 * opener.
 */
#pragma once
#include <string>

#include "core/OutGameBase.h"
#include "engine/object/Fields.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"

namespace Orvo::WVRNEscape {

// The menu's three links, each opened in the browser.
class MenuRecepter : public WVRNEscapeOut::BaseRecepter {
  public:
    gh::Ref<gh::Button> privacyPolicyButton;
    std::string privacyPolicyUrl;
    gh::Ref<gh::Button> officialWebButton;
    std::string officialWebUrl;
    gh::Ref<gh::Button> officialTwitterButton;
    std::string officialTwitterUrl;

    // The listeners point at this object's strings, so they check that the object still exists
    // before reading one.
    void Start() override;

    static void Fields(gh::FieldSet<MenuRecepter>& f) {
        f("privacyPolicyButton", &MenuRecepter::privacyPolicyButton);
        f("privacyPolicyUrl", &MenuRecepter::privacyPolicyUrl);
        f("officialWebButton", &MenuRecepter::officialWebButton);
        f("officialWebUrl", &MenuRecepter::officialWebUrl);
        f("officialTwitterButton", &MenuRecepter::officialTwitterButton);
        f("officialTwitterUrl", &MenuRecepter::officialTwitterUrl);
    }
};

}  // namespace Orvo::WVRNEscape
