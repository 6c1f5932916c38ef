#pragma once
#include "engine/object/Component.h"
#include "engine/object/Fields.h"
#include "engine/scene/Template.h"
#include "engine/task/Task.h"

namespace Orvo::WVRNEscape {

// The first screen: after a short wait it makes the controllers that live for the whole run,
// fits the item window to the screen's shape and goes on to the title.
class SplashScene : public gh::Component {
  public:
    static constexpr double kWaitMilliseconds = 1500;
    static constexpr const char* kNextScene = "23_Title";

    gh::TemplateRef<gh::GameObject> escapeController;
    gh::TemplateRef<gh::GameObject> gameController;

    void Start() override;

    static void Fields(gh::FieldSet<SplashScene>& f) {
        f("escapeController", &SplashScene::escapeController);
        f("gameController", &SplashScene::gameController);
    }

  private:
    static gh::Task<void> Run(gh::Ref<SplashScene> self);
    void CreateControllers();
};

}  // namespace Orvo::WVRNEscape
