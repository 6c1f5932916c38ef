#pragma once
#include "engine/object/Component.h"
#include "engine/object/Fields.h"
#include "engine/scene/Template.h"
#include "story/ui/TapEffect.h"

// Marks every place the player touches: on each release of the pointer a tap effect appears
// ten units in front of the camera tagged "EffectCamera", under the finger.
class TapEffectManager : public gh::Component {
  public:
    static constexpr const char* EFFECT_CAMERA_TAG = "EffectCamera";
    static constexpr float EFFECT_DISTANCE = 10;

    gh::TemplateRef<TapEffect> mTapEffectTemplate;

    void Update() override;

    static void Fields(gh::FieldSet<TapEffectManager>& f) {
        f("mTapEffectTemplate", &TapEffectManager::mTapEffectTemplate);
    }
};
