#pragma once
#include <string>
#include <vector>

#include "engine/object/Fields.h"
#include "engine/object/Ref.h"
#include "engine/rx/Subject.h"
#include "engine/task/Run.h"
#include "engine/task/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "story/choices/SelectItemView.h"
#include "story/views/ADVGameView.h"

namespace Orvo::ADVGame {

// The choice panel of a SELECT row: up to three choices, of which one may be held back and fade
// in later. A press plays the decision sound and reports the choice's jump label; hiding leaves
// the pressed choice on screen for two seconds and then removes the panel.
class NewChoiceSelectView : public ADVGameView {
  public:
    static constexpr float HELD_BACK_ALPHA_STEP = 0.02f;

    std::vector<gh::Ref<SelectItemView>> selectItems;
    gh::Ref<gh::Image> background;
    gh::Ref<gh::Text> selectTitleText;
    gh::Ref<gh::GameObject> titleView;

    gh::rx::Observable<std::string> SelectTrigger() const { return selectJump.AsObservable(); }

    void Initialize(const std::vector<std::string>& titles, const std::vector<std::string>& jumpValues,
                    const std::string& selectTitle);
    // Holds choice `hideNumber` (from 1) back for `sec` seconds, then fades it in.
    void DelayFadeInSelect(int hideNumber, int sec);
    // Ends once the panel has been destroyed (at the end of that frame).
    gh::Task<void> HideView();
    void HideImmediately();

    static void Fields(gh::FieldSet<NewChoiceSelectView>& f) {
        f("selectItems", &NewChoiceSelectView::selectItems);
        f("background", &NewChoiceSelectView::background);
        f("selectTitleText", &NewChoiceSelectView::selectTitleText);
        f("titleView", &NewChoiceSelectView::titleView);
    }

  private:
    void Select(const std::string& jumpValue);
    static gh::Task<void> FadeInLater(gh::Ref<SelectItemView> item, gh::Ref<gh::CanvasGroup> group, int sec);
    static gh::Task<void> Hide(gh::Ref<NewChoiceSelectView> self);

    gh::rx::Subject<std::string> selectJump;
    std::vector<gh::TaskHandle> heldBack;
    // Which choices the last setup showed, by position; empty before the first.
    std::vector<bool> offered;
};

}  // namespace Orvo::ADVGame
