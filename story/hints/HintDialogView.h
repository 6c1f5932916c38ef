#pragma once
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Fields.h"
#include "engine/object/Ref.h"
#include "story/hints/HintButtonView.h"
#include "story/hints/HintEntity.h"
#include "story/ui/Dialog.h"

namespace Orvo::ADVGame {

// The dialog listing one quest's hints; each button opens its hint's page in the browser
// (HintPage: a page shipped with the game in the language shown, or a web address).
class HintDialogView : public gh::Component {
  public:
    gh::Ref<Dialog> hintDialog;
    std::vector<gh::Ref<HintButtonView>> hintButtonViews;

    // Hint i goes to button i; buttons beyond the hints keep no hint. Every button is unlocked.
    void Initialize(const std::vector<HintEntity>& hints);
    void Open();
    void Close();

    static void Fields(gh::FieldSet<HintDialogView>& f) {
        f("hintDialog", &HintDialogView::hintDialog);
        f("hintButtonViews", &HintDialogView::hintButtonViews);
    }
};

}  // namespace Orvo::ADVGame
