#pragma once
#include <string>

#include "core/OutGameBase.h"
#include "engine/object/Fields.h"
#include "engine/object/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"

namespace Orvo::WVRNEscape {

// The opening: six panels shown in turn (40.5 s in all), then the first quest without its title
// card and without spending tickets. Once it has been watched to its end, `skip` (a tap anywhere)
// passes it.
class OPScene : public WVRNEscapeOut::BaseRecepter {
  public:
    static constexpr const char* NEXT_SCENE = "1_1_Quest";

    gh::Ref<gh::GameObject> animationOne, animationTwo, animationThree, animationFour, animationFive,
        animationSix;
    gh::Ref<gh::Button> skip;

    void Start() override;

  private:
    static gh::Task<void> Play(gh::Ref<OPScene> self);
    void Leave();

    bool leaving = false;

  public:
    static void Fields(gh::FieldSet<OPScene>& f) {
        f("animationOne", &OPScene::animationOne);
        f("animationTwo", &OPScene::animationTwo);
        f("animationThree", &OPScene::animationThree);
        f("animationFour", &OPScene::animationFour);
        f("animationFive", &OPScene::animationFive);
        f("animationSix", &OPScene::animationSix);
        f("skip", &OPScene::skip);
    }
};

}  // namespace Orvo::WVRNEscape
