#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/object/Fields.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "story/choices/ASelectItemView.h"
#include "story/stage/GlideAnimation.h"

namespace Orvo::ADVGame {

class SelectItemView : public ASelectItemView {
  public:
    gh::Ref<gh::Text> text;
    gh::Ref<gh::Button> button;
    std::vector<gh::Ref<GlideAnimation>> showAnimations;
    gh::Ref<GlideAnimation> hideAnimation;
    bool IsSelected = false;

    gh::Button* Button() const { return button.get(); }
    const std::string& JumpValue() const { return jumpValue; }
    // Active, and a show or the hide animation runs.
    bool IsAnimating() const;

    // A scenario choice: pressing it marks it selected and calls `selectAction` with `jumpValue`.
    // A choice without a jump label is not shown.
    void Initialize(const std::string& title, const std::string& jumpValue, SelectAction selectAction);
    void Initialize(const CommandValueList& selectCommands, SelectAction selectAction) override;

    gh::Task<void> HideView() override;
    void ShowView() override;
    void DisableButton() override;

    static void Fields(gh::FieldSet<SelectItemView>& f) {
        f("text", &SelectItemView::text);
        f("button", &SelectItemView::button);
        f("showAnimations", &SelectItemView::showAnimations);
        f("hideAnimation", &SelectItemView::hideAnimation);
    }

  private:
    void Bind(const std::string& label, const std::string& value, SelectAction selectAction);
    static gh::Task<void> Hide(gh::Ref<SelectItemView> self);

    std::string jumpValue;
    // The button's press transition while DisableButton has set it aside.
    std::optional<gh::Transition> keptTransition;
};

}  // namespace Orvo::ADVGame
