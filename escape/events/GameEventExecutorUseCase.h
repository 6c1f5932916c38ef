/*
 * Declares the executor that carries out events against the player's record and the scene's views.
 * It is built once with its stores and views and then called with one event at a time; the events
 * themselves are not kept. Between calls it holds only those collaborators, a cached story
 * controller and an optional callback for gained items. Progress such as flags, items and counts
 * goes to escapeGameUserDataStore.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "core/ArchitectureCoreADVGame.h"
#include "engine/object/Find.h"
#include "engine/object/InterfaceRef.h"
#include "engine/scene/Template.h"
#include "escape/controller/SceneTransitionUseCase.h"
#include "escape/events/IGameEventExecutorUseCase.h"
#include "escape/events/JudgeIgnitionOverTheLimitUseCase.h"
#include "escape/items/IItemSelectUseCase.h"
#include "escape/progress/IEscapeGameUserDataStore.h"
#include "escape/progress/IOrderEventDataStore.h"
#include "escape/view/IADVWindowView.h"
#include "escape/view/INewAdvView.h"
#include "escape/view/IScreenEffectView.h"

namespace Orvo::EscapeFramework {

class EscapeGameAudioPlayer;

class GameEventExecutorUseCase : public IGameEventExecutorUseCase,
                                 public Orvo::ArchitectureCore::ADVGame::IReceivableADVContoroller {
  public:
    // Start of the ContentError text that ExcuteAnswerOrderEvent throws; the name of the order
    // event follows it.
    static constexpr const char* MISSING_ORDER_ANSWER = "答え合わせの対象順番イベントが存在しません：";

    GameEventExecutorUseCase(std::shared_ptr<IEscapeGameUserDataStore> escapeGameUserDataStore,
                             gh::Ref<EscapeGameAudioPlayer> audioPlayer,
                             gh::InterfaceRef<IADVWindowView> aDVWindowView,
                             gh::InterfaceRef<IScreenEffectView> screenEffectView,
                             std::shared_ptr<IItemSelectUseCase> itemSelectUseCase,
                             std::shared_ptr<IOrderEventDataStore> orderEventDataStore,
                             gh::Ref<gh::Component> sceneTransitionView,
                             gh::TemplateRef<INewAdvView> advViewTemplate);

    bool ExcuteSceneTransitionEvent(GameEvent& gameEvent) override;
    bool ExcuteScreenEffectEvent(GameEvent& gameEvent) override;
    bool ExcuteWindowEvent(GameEvent& gameEvent, CloseCallBack closeCallBack) override;
    bool ExcuteADVEvent(GameEvent& gameEvent, CloseCallBack closeCallBack) override;
    bool ExcuteBGMEvent(GameEvent& gameEvent) override;
    bool ExcuteSEEvent(GameEvent& gameEvent) override;
    bool ExcuteEventFlagEvent(GameEvent& gameEvent) override;
    bool ExcuteDisplayEvent(GameEvent& gameEvent) override;
    bool ExcuteItemIncreaseEvent(GameEvent& gameEvent) override;
    bool ExcuteCountIncreaseAndDecreaseEvent(GameEvent& gameEvent) override;
    bool ExcuteAddOrderEvent(GameEvent& gameEvent) override;
    bool ExcuteAnswerOrderEvent(GameEvent& gameEvent) override;
    bool ExcuteResetOrderEvent(GameEvent& gameEvent) override;
    bool ExcuteSpriteChangeEvent(GameEvent& gameEvent) override;
    bool ExcuteItemWindowEvent(GameEvent& gameEvent) override;
    bool ExcuteChangeDisplaySceneTransitionWindow(GameEvent& gameEvent) override;
    bool ExcuteAddTransitionScene(GameEvent& gameEvent) override;
    DialTurn ExcuteDialEvent(DialGameEvent& dialEvent, size_t dial) override;
    void ShowDials(DialGameEvent& dialEvent) override;

    // The macro story controller, found by type on first use and again once its object is gone.
    template <class TController>
    TController* GetADVController() {
        // One slot serves every TController. While it holds a controller no new search is made, so
        // a request for a type that object doesn't have gives null. ResetADVReference empties the
        // slot and forces a search on the next call.
        if (!advController) advController = gh::FindFirst<TController>();
        return dynamic_cast<TController*>(advController.get());
    }
    void ResetADVReference() override { advController = nullptr; }

    // The method hides the type of the same name, so the type is written in full. The returned
    // function may be empty and must be tested before it is called.
    const Orvo::EscapeFramework::GetItemAction& GetItemAction() const override { return getItemAction; }
    void SetGetItemAction(Orvo::EscapeFramework::GetItemAction action) override {
        getItemAction = std::move(action);
    }

  private:
    // True when the event may act; the GameEvent methods call it before any effect.
    bool Judge(GameEvent& gameEvent);
    // The kept positions; a dial not yet turned stands at its first.
    std::vector<int32_t> DialPositions(const DialGameEvent& dialEvent) const;
    // The consequence of an answer check that came out as the event expects.
    void ExcuteOrderEvent(GameEvent& gameEvent);

    // Has to be set: the methods that change progress use it without a null test. The views and
    // the audio player may be absent, which is logged.
    std::shared_ptr<IEscapeGameUserDataStore> escapeGameUserDataStore;
    gh::Ref<EscapeGameAudioPlayer> audioPlayer;
    gh::InterfaceRef<IADVWindowView> aDVWindowView;
    gh::InterfaceRef<IScreenEffectView> screenEffectView;
    std::shared_ptr<IItemSelectUseCase> itemSelectUseCase;
    // May be null, in which case no answer is found and an answer check throws.
    std::shared_ptr<IOrderEventDataStore> orderEventDataStore;
    // Held as a plain component because only its game object is needed, to show or hide the bar.
    gh::Ref<gh::Component> sceneTransitionView;
    gh::TemplateRef<INewAdvView> advViewTemplate;
    SceneTransitionUseCase sceneTransitionUseCase;
    // Keep this below the record and the item selection: members are built in the order of
    // declaration, and the constructor passes those two to it.
    JudgeIgnitionOverTheLimitUseCase judgeIgnitionOverTheLimitUseCase;
    gh::Ref<gh::Component> advController;
    // Empty until SetGetItemAction is called. An item event that adds an item calls it; the item
    // given by an answer check doesn't.
    Orvo::EscapeFramework::GetItemAction getItemAction;
};

}  // namespace Orvo::EscapeFramework
