#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/EscapeFrameworkCore.h"
#include "engine/media/Sprite.h"
#include "engine/object/Fields.h"
#include "engine/object/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Animator.h"
#include "escape/view/SceneTransitionButton.h"

namespace Orvo::EscapeFramework {

// The bar of unlocked rooms: one button per destination, refreshed a few times a second, and
// the short black-out of a move between rooms.
class SceneTransitionView : public gh::Component, public IView {
  public:
    static constexpr float UPDATE_INTERVAL = 0.4f;
    static constexpr double kBlackMilliseconds = 200;

    std::shared_ptr<gh::Sprite> buttonDiable;
    std::shared_ptr<gh::Sprite> buttonEnable;
    std::vector<gh::Ref<SceneTransitionButton>> buttons;
    gh::Ref<gh::Animator> animator;

    bool IsTranstioning() const { return transitioning; }

    gh::Task<void> PlayBlackOut();
    gh::Task<void> PlayBlackIn();
    void UpdateButtons();
    // Moves to the room `sceneName` unless a move is already under way. The move outlives a hidden
    // bar: it is bound only to the bar's existence.
    void Move(const std::string& sceneName);

    void Start() override;
    void Update() override;

    static void Fields(gh::FieldSet<SceneTransitionView>& f) {
        f("buttonDiable", &SceneTransitionView::buttonDiable);
        f("buttonEnable", &SceneTransitionView::buttonEnable);
        f("buttons", &SceneTransitionView::buttons);
        f("animator", &SceneTransitionView::animator);
    }

  private:
    static gh::Task<void> MoveRoutine(gh::Ref<SceneTransitionView> self, std::string sceneName);
    static gh::Task<void> PlayBlack(gh::Ref<SceneTransitionView> self, std::string state);

    bool transitioning = false;
    float currentTime = 0;
};

}  // namespace Orvo::EscapeFramework
