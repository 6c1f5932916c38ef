/*
 * Declares the shared base of pressable controls together with the settings its four transitions
 * read. Derived controls such as InputField and Slider add their own behaviour on top and call the
 * base versions of the handlers they override. What was last shown is kept beside the live
 * settings, so the per-frame update touches the graphic only when something differs.
 */
#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/media/Sprite.h"
#include "engine/object/Component.h"
#include "engine/object/Fields.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"

namespace gh {

// How a control shows that it is pressed or disabled.
enum class Transition { None, ColorTint, SpriteSwap, Animation };

// Pairs each transition with its text name; a new enumerator needs a row here as well.
template <>
struct EnumNames<Transition> {
    static const std::vector<std::pair<const char*, Transition>>& Get() {
        // A function-local static is built once, on the first call, so the returned reference
        // stays valid for later callers.
        static const std::vector<std::pair<const char*, Transition>> names = {
            {"None", Transition::None},
            {"ColorTint", Transition::ColorTint},
            {"SpriteSwap", Transition::SpriteSwap},
            {"Animation", Transition::Animation}};
        return names;
    }
};

// Tints for the ColorTint transition. They are written to the graphic's tint, separately from its
// own color.
struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{245 / 255.0f, 245 / 255.0f, 245 / 255.0f, 1};
    Color pressedColor{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 1};
    Color selectedColor{245 / 255.0f, 245 / 255.0f, 245 / 255.0f, 1};
    // The same grey as pressedColor, at about half opacity (128/255 is roughly 0.5).
    Color disabledColor{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 128 / 255.0f};
    // Scales all four channels, alpha included, before they are clamped to 0..1.
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;

    // The string keys are independent of the C++ names, so renaming a member does not change its
    // key.
    static void Fields(FieldSet<ColorBlock>& f) {
        f("normalColor", &ColorBlock::normalColor);
        f("highlightedColor", &ColorBlock::highlightedColor);
        f("pressedColor", &ColorBlock::pressedColor);
        f("selectedColor", &ColorBlock::selectedColor);
        f("disabledColor", &ColorBlock::disabledColor);
        f("colorMultiplier", &ColorBlock::colorMultiplier);
        f("fadeDuration", &ColorBlock::fadeDuration);
    }
};

// Sprites for the SpriteSwap transition, which needs the target graphic to be an Image. There is
// no normal sprite, since the normal state removes the override.
struct SpriteState {
    std::shared_ptr<Sprite> highlightedSprite, pressedSprite, selectedSprite, disabledSprite;

    static void Fields(FieldSet<SpriteState>& f) {
        f("highlightedSprite", &SpriteState::highlightedSprite);
        f("pressedSprite", &SpriteState::pressedSprite);
        f("selectedSprite", &SpriteState::selectedSprite);
        f("disabledSprite", &SpriteState::disabledSprite);
    }
};

// Animator states played by the Animation transition.
struct AnimationTriggers {
    // A state name the animator does not have is skipped rather than played.
    std::string normalTrigger = "Normal";
    std::string highlightedTrigger = "Highlighted";
    std::string pressedTrigger = "Pressed";
    std::string selectedTrigger = "Selected";
    std::string disabledTrigger = "Disabled";

    static void Fields(FieldSet<AnimationTriggers>& f) {
        f("normalTrigger", &AnimationTriggers::normalTrigger);
        f("highlightedTrigger", &AnimationTriggers::highlightedTrigger);
        f("pressedTrigger", &AnimationTriggers::pressedTrigger);
        f("selectedTrigger", &AnimationTriggers::selectedTrigger);
        f("disabledTrigger", &AnimationTriggers::disabledTrigger);
    }
};

// Base of the pressable controls: interactability (its own flag, its enabled state and every
// canvas group above) and the press transition on its target graphic (its own by default).
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
  public:
    bool interactable = true;
    Transition transition = Transition::ColorTint;
    // When left unset, Awake fills it with the Graphic found on the same object.
    Ref<Graphic> targetGraphic;
    ColorBlock colors;
    SpriteState spriteState;
    AnimationTriggers animationTriggers;

    // Derived controls bring these fields in through f.Inherit<Selectable>().
    static void Fields(FieldSet<Selectable>& f) {
        f("interactable", &Selectable::interactable);
        f("transition", &Selectable::transition);
        f("targetGraphic", &Selectable::targetGraphic);
        f("colors", &Selectable::colors);
        f("spriteState", &Selectable::spriteState);
        f("animationTriggers", &Selectable::animationTriggers);
    }

    bool IsInteractable() const;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

    void Awake() override;
    void OnDisable() override;
    // Picks up changes that arrive without an event, such as a new interactable value. An override
    // that does not call this loses that refresh.
    void LateUpdate() override { ApplyState(); }

    // Shows the current state on the target graphic now (otherwise done each frame).
    void ApplyState();

  private:
    enum class State { Normal, Pressed, Disabled };
    State CurrentState() const;
    void Show(State state);

    // Set by an accepted press; cleared by release or disable.
    bool pressed_ = false;
    // False until the first ApplyState, which makes the two fields below meaningful.
    bool shown_ = false;
    State shownState_ = State::Normal;
    Transition shownTransition_ = Transition::None;
};

}  // namespace gh
