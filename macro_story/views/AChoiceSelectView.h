/*
 * Declares a choice panel that is built from a cut's choice commands, reports the pick through a
 * callback and is then hidden by its owner.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/task/Task.h"
#include "macro_story/cuts/ICommandWrapVO.h"
#include "story/choices/SelectItemView.h"
#include "story/views/ADVGameView.h"

namespace Orvo::ADVGame {

// The macro runner's choice panel.
class AChoiceSelectView : public ADVGameView {
  public:
    using SelectAction = std::function<void(const std::string&)>;

    virtual void Initialize(SelectAction selectAction,
                            const std::vector<std::shared_ptr<ICommandWrapVO>>& commands,
                            const std::string& selectTitle) = 0;
    virtual gh::Task<void> HideView() = 0;
    virtual void HideImmediately() = 0;
    // A selected item's index is recorded as the choice number, so the order has to match the
    // commands.
    virtual const std::vector<gh::Ref<SelectItemView>>& SelectItems() const = 0;
    virtual void SetSelectItems(std::vector<gh::Ref<SelectItemView>> items) = 0;
};

}  // namespace Orvo::ADVGame
