#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Fields.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "macro_story/views/AChoiceSelectView.h"

namespace Orvo::ADVGame {

// The choice panel of a macro cut: one button per seladd command under the select title.
// Hiding takes the other buttons away at once and the chosen one two seconds later, then the
// panel removes itself.
class ChoiceSelectView : public AChoiceSelectView {
  public:
    std::vector<gh::Ref<SelectItemView>> selectItems;
    gh::Ref<gh::Image> background;
    gh::Ref<gh::Text> selectTitleText;

    void Initialize(SelectAction selectAction, const std::vector<std::shared_ptr<ICommandWrapVO>>& commands,
                    const std::string& selectTitle) override;
    // Ends once the panel has been destroyed (at the end of that frame).
    gh::Task<void> HideView() override;
    void HideImmediately() override;
    const std::vector<gh::Ref<SelectItemView>>& SelectItems() const override { return selectItems; }
    void SetSelectItems(std::vector<gh::Ref<SelectItemView>> items) override {
        selectItems = std::move(items);
    }

    static void Fields(gh::FieldSet<ChoiceSelectView>& f) {
        f("selectItems", &ChoiceSelectView::selectItems);
        f("background", &ChoiceSelectView::background);
        f("selectTitleText", &ChoiceSelectView::selectTitleText);
    }
};

}  // namespace Orvo::ADVGame
