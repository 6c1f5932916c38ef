#pragma once
#include <memory>

#include "core/EscapeFrameworkCore.h"
#include "engine/media/Sprite.h"
#include "engine/object/Fields.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "escape/progress/EscapeSceneObject.h"

namespace Orvo::EscapeFramework {

class SceneTransitionView;

// One destination on the scene-transition bar: its title, and a press that moves there.
class SceneTransitionButton : public gh::Component, public IView {
  public:
    gh::Ref<gh::Button> button;
    gh::Ref<gh::Image> backGround;
    gh::Ref<gh::Text> sceneDisplayName;
    gh::Ref<SceneTransitionView> sceneTransitionView;

    void Initialize(SceneTransitionView* view) { sceneTransitionView = view; }
    // Sets the background and sizes it to the picture.
    void SetbackGroundSprite(const std::shared_ptr<gh::Sprite>& sprite);
    // The room now loaded is shown but cannot be pressed.
    void SetTransitionSceneName(const EscapeSceneObject& escapeSceneObject);

    static void Fields(gh::FieldSet<SceneTransitionButton>& f) {
        f("button", &SceneTransitionButton::button);
        f("backGround", &SceneTransitionButton::backGround);
        f("sceneDisplayName", &SceneTransitionButton::sceneDisplayName);
        f("sceneTransitionView", &SceneTransitionButton::sceneTransitionView);
    }
};

}  // namespace Orvo::EscapeFramework
