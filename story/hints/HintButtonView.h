#pragma once
#include <functional>

#include "engine/object/Component.h"
#include "engine/object/Fields.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "story/hints/HintEntity.h"

namespace Orvo::ADVGame {

// One button of the hint dialog. It starts locked as set in the scene file (the lock shown, the
// button not pressable) until the dialog unlocks it.
class HintButtonView : public gh::Component {
  public:
    gh::Ref<gh::Button> button;
    gh::Ref<gh::GameObject> lockDisplay;
    HintEntity hint;

    void Initialize(const HintEntity& hint, std::function<void(const HintEntity&)> onTapAction);
    void UnLock();

    static void Fields(gh::FieldSet<HintButtonView>& f) {
        f("button", &HintButtonView::button);
        f("lockDisplay", &HintButtonView::lockDisplay);
    }
};

}  // namespace Orvo::ADVGame
