#pragma once
#include <string>

#include "core/OutGameBase.h"
#include "engine/object/Fields.h"
#include "engine/object/Ref.h"
#include "engine/task/Task.h"

namespace Orvo::WVRNEscape {

// The opening: six panels shown in turn (40.5 s in all), then the first quest without its title
// card and without spending tickets.
class OPScene : public WVRNEscapeOut::BaseRecepter {
  public:
    gh::Ref<gh::GameObject> animationOne, animationTwo, animationThree, animationFour, animationFive,
        animationSix;

    void Start() override;

  private:
    static gh::Task<void> Play(gh::Ref<OPScene> self);

  public:
    static void Fields(gh::FieldSet<OPScene>& f) {
        f("animationOne", &OPScene::animationOne);
        f("animationTwo", &OPScene::animationTwo);
        f("animationThree", &OPScene::animationThree);
        f("animationFour", &OPScene::animationFour);
        f("animationFive", &OPScene::animationFive);
        f("animationSix", &OPScene::animationSix);
    }
};

}  // namespace Orvo::WVRNEscape
