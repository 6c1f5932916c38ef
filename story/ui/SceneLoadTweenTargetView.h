#pragma once
#include "engine/object/Component.h"
#include "engine/object/Fields.h"
#include "story/ui/SceneLoadTweenType.h"

// The root of a scene's screen: it animates in when the scene starts and out when the tweened
// scene loader leaves the scene. One per scene.
class SceneLoadTweenTargetView : public gh::Component {
  public:
    static constexpr double SHIELD_SECONDS = 0.75;

    SceneLoadTweenType tweenType = SceneLoadTweenType::CenterScale;

    void Start() override;

    static void Fields(gh::FieldSet<SceneLoadTweenTargetView>& f) {
        f("tweenType", &SceneLoadTweenTargetView::tweenType);
    }
};
