#pragma once
#include <string>
#include <string_view>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/time/FrameLoop.h"
#include "engine/ui/Text.h"

// Shows a numbered name without its numbering: the label on the same object keeps only the part
// before the first "_", without ASCII digits ("Key_12" shows "Key", "Room2" shows "Room"). It is
// applied every frame after the components' updates, so a label set by any of them is cleaned
// before it is drawn.
class ReplaceNumberAndAnderScore : public gh::Component {
  public:
    void Start() override;
    void OnDestroy() override;

    static bool IsContainNumber(std::string_view text);

  private:
    void Apply();

    gh::Ref<gh::Text> text_;
    gh::FrameHookId hook_ = 0;
};
