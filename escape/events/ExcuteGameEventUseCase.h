#pragma once
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/object/Ref.h"
#include "escape/events/IExcuteEventUseCase.h"
#include "escape/events/IGameEventExecutorUseCase.h"
#include "escape/items/IItemSelectUseCase.h"

namespace Orvo::EscapeFramework {

class DialGameEvent;
class GameEvent;
class InputGameEvent;

// Finds the loaded scenes' events, connects their triggers (presses, text entry, item drops,
// completion of other events) and runs the scene-load and update passes.
class ExcuteGameEventUseCase : public IExcuteEventUseCase,
                               public std::enable_shared_from_this<ExcuteGameEventUseCase> {
  public:
    using EventExecuteCallBack = std::function<void(const std::vector<gh::Ref<GameEvent>>&)>;

    // Listeners left on scene objects reach the use case weakly, so make it with std::make_shared.
    ExcuteGameEventUseCase(EventExecuteCallBack eventExcuteCallBack,
                           std::shared_ptr<IGameEventExecutorUseCase> gameEventExecutor,
                           std::shared_ptr<IItemSelectUseCase> itemSelectUseCase);

    void ExcuteSceneLoadTimingEvent() override;
    void ExcuteUpdateEvent() override;
    void ResetADVReference() override { gameEventExecutor->ResetADVReference(); }
    const Orvo::EscapeFramework::GetItemAction& GetItemAction() const override {
        return gameEventExecutor->GetItemAction();
    }
    void SetGetItemAction(Orvo::EscapeFramework::GetItemAction action) override {
        gameEventExecutor->SetGetItemAction(std::move(action));
    }

    void SetSceneEvents();
    void ExcuteEvent(GameEvent& gameEvent);
    void ExcuteChainEvent(const std::string& token);
    void ExcuteTargetTokenEvent(GameEvent& chainEvent, const std::string& token);
    void ExcuteItemDropEvent(GameEvent& gameEvent, const std::string& dropedItem);
    // The button trigger: the event acts after its delay (in a later frame even for 0), followed
    // by an update pass; the selection is cleared half a second after that.
    void ExcuteNormalEvent(GameEvent& gameEvent);
    void ExecuteInputEvent(InputGameEvent& inputEvent, std::string value);
    // A dial's press, like a button's: the turn acts after the event's delay (in a later frame
    // even for 0), then its turn and solved events, then an update pass.
    void ExecuteDialEvent(DialGameEvent& dialEvent, size_t dial);

    // Evaluated anew on every call: events whose objects are gone since the scan drop out.
    std::vector<GameEvent*> normalEvents() const;
    std::vector<GameEvent*> chainEvents() const;

  private:
    void Notify();
    // Connects a trigger once per scene object, however often the scenes are scanned.
    bool FirstWiring(const gh::Object& target);

    std::vector<gh::Ref<GameEvent>> events;
    std::vector<gh::Ref<GameEvent>> chains;  // the events among them that follow another
    EventExecuteCallBack eventExcuteCallBack;
    std::vector<gh::Ref<InputGameEvent>> inputEvents;
    std::vector<gh::Ref<DialGameEvent>> dialEvents;  // those whose dials are within bounds
    std::shared_ptr<IGameEventExecutorUseCase> gameEventExecutor;
    std::shared_ptr<IItemSelectUseCase> itemSelectUseCase;
    // Objects whose triggers are connected, by instance id; dead entries are dropped at each scan.
    std::unordered_map<uint64_t, gh::Ref<gh::Object>> wired;
};

}  // namespace Orvo::EscapeFramework
