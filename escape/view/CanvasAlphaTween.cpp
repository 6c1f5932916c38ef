/*
 * Fades a canvas group: SetAlphaTween sets the range and the clock, and Update advances the clock
 * and writes the alpha until the time is used up.
 */
#include "escape/view/CanvasAlphaTween.h"

#include <algorithm>

#include "engine/object/Registry.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"

GH_COMPONENT(CanvasAlphaTween, "CanvasAlphaTween");

float CanvasAlphaTween::effectValue() const {
    if (durationTime <= 0) return targetAlpha;
    float t = std::clamp(currentEffectTime / durationTime, 0.0f, 1.0f);
    // From 1 to 0 over 2 seconds, after 0.5 seconds: t is 0.25 and the alpha 0.75.
    return defaultAlpha + (targetAlpha - defaultAlpha) * t;
}

void CanvasAlphaTween::SetAlphaTween(float defautlAlpha, float target, float duration) {
    defaultAlpha = defautlAlpha;
    targetAlpha = target;
    durationTime = duration;
    currentEffectTime = 0;
}

void CanvasAlphaTween::Start() {
    if (!canvasGroup) return;
    canvasGroup->alpha = 0;
    canvasGroup->blocksRaycasts = false;
}

void CanvasAlphaTween::Update() {
    if (currentEffectTime >= durationTime) return;
    // Capped at the duration, so the last step gives the target exactly.
    currentEffectTime = std::min(durationTime, currentEffectTime + static_cast<float>(gh::Time::deltaTime()));
    if (canvasGroup) canvasGroup->alpha = effectValue();
}
