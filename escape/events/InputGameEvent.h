#pragma once
#include <string>

#include "engine/core/Uuid.h"
#include "engine/object/Ref.h"
#include "escape/events/AEvent.h"

namespace gh {
class InputField;
}

namespace Orvo::EscapeFramework {

class GameEvent;

// Watches a text field and runs one of two events by what the player typed. Its own restriction
// lists are never evaluated; the two events it runs are judged as usual.
class InputGameEvent : public AEvent {
  public:
    gh::InputField* TargetInput() const { return targetInput.get(); }
    const std::string& CorrectWord() const { return 正解の言葉; }
    GameEvent* CorrectChainEvent() const { return 正解時に実行するEvent.get(); }
    GameEvent* FailedChainEvent() const { return 不正解時に実行するEvent.get(); }

    gh::Ref<gh::InputField> targetInput;
    std::string 正解の言葉;
    gh::Ref<GameEvent> 正解時に実行するEvent;
    gh::Ref<GameEvent> 不正解時に実行するEvent;
    // Made with the object when its scene loads, as a game event's.
    std::string EventToken = gh::Uuid::NewText();

    static void Fields(gh::FieldSet<InputGameEvent>& f) {
        f.Inherit<AEvent>();
        f("targetInput", &InputGameEvent::targetInput);
        f("正解の言葉", &InputGameEvent::正解の言葉);
        f("正解時に実行するEvent", &InputGameEvent::正解時に実行するEvent);
        f("不正解時に実行するEvent", &InputGameEvent::不正解時に実行するEvent);
        f("EventToken", &InputGameEvent::EventToken);
    }
};

}  // namespace Orvo::EscapeFramework
