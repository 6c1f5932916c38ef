#pragma once
#include <memory>

#include "core/OutGameBase.h"
#include "engine/object/Fields.h"
#include "engine/object/Ref.h"
#include "engine/scene/Template.h"
#include "escape/view/IHintView.h"
#include "story/hints/HintDataStore.h"
#include "story/hints/HintDialogView.h"

namespace Orvo::ADVGame {

// The stage's hint entry: shown while a quest is played, it opens a dialog with that quest's
// hints, rebuilt each time the display is shown.
class HintView : public WVRNEscapeOut::BaseRecepter, public EscapeFramework::IHintView {
  public:
    gh::Ref<gh::GameObject> hintDisplay;
    gh::TemplateRef<HintDialogView> hintDialogViewTemplate;
    gh::Ref<HintDialogView> hintDialogView;
    std::shared_ptr<HintDataStore> hintDataStore;

    void ShowHintDisplay() override;
    void HideHintDisplay() override;
    // Destroys the dialog built before and builds one, closed, for the quest being played.
    void SetHintDialog() override;
    void Open();
    void Close();

    static void Fields(gh::FieldSet<HintView>& f) {
        f("hintDisplay", &HintView::hintDisplay);
        f("hintDialogViewTemplate", &HintView::hintDialogViewTemplate);
        f("hintDataStore", &HintView::hintDataStore);
    }
};

}  // namespace Orvo::ADVGame
