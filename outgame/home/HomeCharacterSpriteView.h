#pragma once
#include <optional>

#include "core/OutGameBase.h"
#include "engine/object/Fields.h"
#include "engine/object/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "outgame/home/HomeCharacterSpriteVO.h"

namespace Orvo::WVRNEscape {

// The home character's picture. A change of character fades out (0.3 s), swaps and fades in
// (0.5 s); another face or comment of the same character swaps at once. Each set is its own
// task, so when sets arrive during a fade the last task to finish is what shows.
class HomeCharacterSpriteView : public WVRNEscapeOut::BaseView {
  public:
    static constexpr double kFadeOutSeconds = 0.3;
    static constexpr double kFadeInSeconds = 0.5;

    gh::Ref<gh::Image> bodyImage;
    gh::Ref<gh::Image> faceImage;
    gh::Ref<gh::CanvasGroup> canvasGroup;
    gh::Ref<gh::GameObject> hidePoint;
    std::optional<WVRNEscapeOut::HomeCharacterSpriteVO> prevChara;

    void Awake() override;

    static void Fields(gh::FieldSet<HomeCharacterSpriteView>& f) {
        f("bodyImage", &HomeCharacterSpriteView::bodyImage);
        f("faceImage", &HomeCharacterSpriteView::faceImage);
        f("canvasGroup", &HomeCharacterSpriteView::canvasGroup);
        f("hidePoint", &HomeCharacterSpriteView::hidePoint);
    }

  private:
    static gh::Task<void> Show(gh::Ref<HomeCharacterSpriteView> self,
                               WVRNEscapeOut::HomeCharacterSpriteVO set);
    void Place(gh::Image* image, const std::shared_ptr<gh::Sprite>& sprite,
               const Orvo::ADVGame::CharacterPostionVO& postion);
};

}  // namespace Orvo::WVRNEscape
