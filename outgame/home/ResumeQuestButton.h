#pragma once
#include "engine/object/Component.h"
#include "engine/object/Fields.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Orvo::WVRNEscape {

// The home screen's way back into a quest left in the middle: shown only while its room can be
// gone back to, with the quest named, and pressing it goes into that room as it was left.
class ResumeQuestButton : public gh::Component {
  public:
    gh::Ref<gh::Button> button;
    gh::Ref<gh::Text> questLabel;  // "1-2 霧の倉庫"

    void Start() override;

    static void Fields(gh::FieldSet<ResumeQuestButton>& f) {
        f("button", &ResumeQuestButton::button);
        f("questLabel", &ResumeQuestButton::questLabel);
    }
};

}  // namespace Orvo::WVRNEscape
