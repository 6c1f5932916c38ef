#pragma once
#include "engine/object/Component.h"
#include "engine/object/Fields.h"
#include "engine/object/Ref.h"
#include "story/ui/MobilePostProcessing.h"

// Blurs the screen behind the title (its blur and glow rise to full over 0.4 s).
class DoBlur : public gh::Component {
  public:
    static constexpr double BLUR_SECONDS = 0.4;

    gh::Ref<MobilePostProcessing> mobilePostProcessing;

    void Blur();

    static void Fields(gh::FieldSet<DoBlur>& f) { f("mobilePostProcessing", &DoBlur::mobilePostProcessing); }
};
