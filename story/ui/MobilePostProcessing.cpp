/*
 * Copies the component's amounts into the global post-processing state and zeroes that state on
 * disable.
 */
#include "story/ui/MobilePostProcessing.h"

#include "engine/backend/PostProcess.h"
#include "engine/object/Registry.h"

GH_COMPONENT(MobilePostProcessing, "MobilePostProcessing");

void MobilePostProcessing::Publish() {
    gh::PostProcess::SetBlur(BlurAmount);
    gh::PostProcess::SetBloom(BloomAmount);
}

void MobilePostProcessing::OnDisable() {
    // BlurAmount and BloomAmount are kept, so enabling the component again brings the effect back.
    gh::PostProcess::SetBlur(0);
    gh::PostProcess::SetBloom(0);
}
