/*
 * Declares a component that fades a canvas group. Elapsed time, duration and target are open
 * fields, while the starting alpha is set only through SetAlphaTween; the first two alone decide
 * whether the fade is still running.
 */
#pragma once
#include "engine/object/Component.h"
#include "engine/object/Fields.h"
#include "engine/object/Ref.h"
#include "engine/ui/CanvasGroup.h"

// A linear change of a group's alpha, stepped once per frame.
class CanvasAlphaTween : public gh::Component {
  public:
    gh::Ref<gh::CanvasGroup> canvasGroup;
    float currentEffectTime = 0;
    float durationTime = 0;
    float targetAlpha = 0;

    // The alpha of the current moment.
    float effectValue() const;
    // Also true before the first tween, as both times start at 0.
    bool isCompleatedeffect() const { return currentEffectTime >= durationTime; }

    // Starts over from zero elapsed time, dropping a fade still running.
    void SetAlphaTween(float defautlAlpha, float targetAlpha, float duration);

    void Start() override;
    void Update() override;

    static void Fields(gh::FieldSet<CanvasAlphaTween>& f) {
        f("canvasGroup", &CanvasAlphaTween::canvasGroup);
        f("currentEffectTime", &CanvasAlphaTween::currentEffectTime);
        f("durationTime", &CanvasAlphaTween::durationTime);
        f("targetAlpha", &CanvasAlphaTween::targetAlpha);
    }

  private:
    float defaultAlpha = 0;
};
