#pragma once
#include <memory>

#include "engine/media/Sprite.h"
#include "engine/object/Fields.h"
#include "engine/object/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "story/views/ABackgroundView.h"

namespace Orvo::ADVGame {

// The story background. A change plays "ADVBackGroundChange", which reveals the lower picture
// over the upper one; after 1.5 s both hold the new picture.
class BackgroundView : public ABackgroundView {
  public:
    static constexpr const char* CHANGE_STATE = "ADVBackGroundChange";

    gh::Ref<gh::Image> upperBackgroundImage;
    gh::Ref<gh::Image> downerBackgroundImage;
    gh::Ref<gh::Animator> animator;

    // The returned task ends after the change; run it to have the change happen.
    gh::Task<void> SetBackGround(std::shared_ptr<gh::Sprite> sprite);
    // Puts the macro runner's picture into the upper element at once.
    void SetBackgroundVO(const IADVImageVO* vo) override;
    // Background effects are not played from commands: this does nothing.
    void SetEffect(const std::vector<std::shared_ptr<ICommandWrapVO>>& commands) override;

    static void Fields(gh::FieldSet<BackgroundView>& f) {
        f("upperBackgroundImage", &BackgroundView::upperBackgroundImage);
        f("downerBackgroundImage", &BackgroundView::downerBackgroundImage);
        f("animator", &BackgroundView::animator);
    }

  private:
    static gh::Task<void> Change(gh::Ref<BackgroundView> self, std::shared_ptr<gh::Sprite> sprite);
};

}  // namespace Orvo::ADVGame
