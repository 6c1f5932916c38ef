#pragma once
#include "core/OutGameBase.h"
#include "engine/core/Math.h"
#include "engine/object/Fields.h"
#include "engine/object/Ref.h"

namespace Orvo::WVRNEscape {

// Lays out the home screen once when it wakes: a player who has cleared no quest sees the title
// and only the button group, moved to its own place; everyone else sees the character, share,
// shop, menu and extras.
class HomeRecepter : public WVRNEscapeOut::BaseRecepter {
  public:
    gh::Ref<gh::GameObject> characterView;
    gh::Ref<gh::GameObject> titleView;
    gh::Ref<gh::GameObject> buttons;
    gh::Vec3 unAchievedButtonsLocalPostion;
    gh::Ref<gh::GameObject> tweetButton;
    gh::Ref<gh::GameObject> shopButton;
    gh::Ref<gh::GameObject> menuButton;
    gh::Ref<gh::GameObject> extrasButton;  // shown with the share, shop and menu buttons

    void Awake() override;

    static void Fields(gh::FieldSet<HomeRecepter>& f) {
        f("characterView", &HomeRecepter::characterView);
        f("titleView", &HomeRecepter::titleView);
        f("buttons", &HomeRecepter::buttons);
        f("unAchievedButtonsLocalPostion", &HomeRecepter::unAchievedButtonsLocalPostion);
        f("tweetButton", &HomeRecepter::tweetButton);
        f("shopButton", &HomeRecepter::shopButton);
        f("menuButton", &HomeRecepter::menuButton);
        f("extrasButton", &HomeRecepter::extrasButton);
    }
};

}  // namespace Orvo::WVRNEscape
