#pragma once
#include "engine/object/Component.h"
#include "engine/object/Fields.h"

// The screen's post-processing: a blur and a glow over the whole frame, 0 for none to 1 for the
// strongest, applied by the renderer while this component is enabled.
class MobilePostProcessing : public gh::Component {
  public:
    float BlurAmount = 0;
    float BloomAmount = 0;

    void OnEnable() override { Publish(); }
    void LateUpdate() override { Publish(); }
    void OnDisable() override;

    static void Fields(gh::FieldSet<MobilePostProcessing>& f) {
        f("BlurAmount", &MobilePostProcessing::BlurAmount);
        f("BloomAmount", &MobilePostProcessing::BloomAmount);
    }

  private:
    void Publish();
};
