#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/EscapeFrameworkCore.h"
#include "engine/object/Fields.h"
#include "engine/object/Ref.h"
#include "escape/view/IADVWindowView.h"
#include "escape/view/TextAnimation.h"

namespace Orvo::EscapeFramework {

class GameEvent;

// The message window: types an event's lines one by one, each press completing or advancing,
// and reports to the event once the last line has been read.
class ADVWindowView : public gh::Component, public IADVWindowView {
  public:
    gh::Ref<TextAnimation> textAnimation;

    void Show() override;
    // The callback runs at most once, when this message closes or another message replaces it.
    void SetText(GameEvent* gameEvent, std::function<void(GameEvent*)> closeCallBack) override;
    void Close() override;
    // The window's press area calls this.
    void NextText();

    static void Fields(gh::FieldSet<ADVWindowView>& f) { f("textAnimation", &ADVWindowView::textAnimation); }

  private:
    bool Typing() const { return textAnimation && !textAnimation->IsCompleteDisplayText(); }

    std::vector<std::string> texts;
    size_t currentCount = 0;
    gh::Ref<GameEvent> gameEvent;
    std::function<void(GameEvent*)> closeCallBack;
};

}  // namespace Orvo::EscapeFramework
