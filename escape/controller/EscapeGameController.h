/*
 * Declares the controller with its state in two groups: public references that scene data fills
 * through Fields, and private members that Awake, Start and callers fill at run time. Awake has to
 * come first, because the selection, item-action and pass methods rely on the use cases it builds.
 * Callers change progress through the methods here and hear of results through the callbacks they
 * register. The views are reached through interfaces, so a scene can supply a different component
 * for each.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/EscapeFrameworkCore.h"
#include "engine/core/Signal.h"
#include "engine/object/InterfaceRef.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"
#include "engine/task/Task.h"
#include "engine/ui/Canvas.h"
#include "escape/audio/AudioPlayer.h"
#include "escape/audio/EscapeGameAudioPlayer.h"
#include "escape/controller/IEscapeGameController.h"
#include "escape/events/IExcuteEventUseCase.h"
#include "escape/items/ItemSelectUseCase.h"
#include "escape/progress/EscapeGameRepository.h"
#include "escape/view/IADVWindowView.h"
#include "escape/view/IHintView.h"
#include "escape/view/IItemWindowView.h"
#include "escape/view/INewAdvView.h"
#include "escape/view/IScreenEffectView.h"

namespace Orvo::EscapeFramework {

// The facade of the escape-room framework. Made once at start-up and kept across scene loads:
// it owns the progress, the selection and the event machinery, runs each loaded scene's events
// and the update pass once a second, and holds the framework's persistent views.
class EscapeGameController : public AController<EscapeGameRepository>,
                             public IEscapeGameController,
                             public AudioPlayer {
  public:
    using SynthesizeCallBack =
        std::function<void(const IItemDataVO*, const IItemDataVO*, const IItemDataVO*)>;

    // In seconds; the update loop multiplies it by 1000 for its delay.
    static constexpr double UPDATE_EVENT_EXCUTE_SPAN = 1.0;

    // The controller keeps ownership. Null before Awake when the field was left unset.
    EscapeGameRepository* Repository() const override { return repository.get(); }
    // Null when no item window is set or its component has gone.
    IItemWindowView* ItemWindowView() const { return itemWindowView.get(); }

    // Listeners are added to a list that has no removal, so a callback must stay valid to call for
    // as long as the controller lives.
    void AddEventExecuteCallBack(EventExecuteCallBack callback) override;
    void AddUserItemListChangeCallBack(UserItemListChangeCallBack callback) override;
    IEscapeGameDefinsDataStore* GetEscapeGameDefins() const override;
    bool GetItemPossession(const std::string& itemName) const override;
    int32_t GetNumberEventValue(const std::string& eventName) override;
    std::vector<EscapeSceneObject> GetTransitionScenes() const override;
    void GetItem(const std::string& itemName) override;
    void LostItem(const std::string& itemName) override;
    void IncreaseCountEvent(const std::string& eventName, int32_t count) override;
    void DecreaseCountEvent(const std::string& eventName, int32_t count) override;
    void SetCountEvent(const std::string& eventName, int32_t count) override;
    void ClearUserData() override;
    void ShowHintDisplay() override;
    void HideHintDisplay() override;
    void ShowItemWindow() override;
    // The reference belongs to the event use case, so it is available only after Awake.
    const Orvo::EscapeFramework::GetItemAction& GetItemAction() const override;
    void SetGetItemAction(Orvo::EscapeFramework::GetItemAction action) override;
    const IItemDataVO* GetItemDataFromName(const std::string& itemName) const override;

    void SelectItem(const std::string& item);
    // Only asks what the pair would make; SynthesizeItems is the one that spends the items.
    std::string JugSynthesizeable(const std::string& itemA, const std::string& itemB) const;
    // Returns the name of the new item, or an empty string with the progress unchanged.
    std::string SynthesizeItems(const std::string& itemA, const std::string& itemB);
    // One slot, unlike the listener lists: a second call replaces the first callback. It receives
    // the data of both ingredients and then of the result.
    void SetSynthesizeItemsCallBack(SynthesizeCallBack callback) { synthesizeCallback = std::move(callback); }

    void PlayAudio(const std::shared_ptr<gh::AudioClip>& clip) override;
    void PlaySE(const std::shared_ptr<gh::AudioClip>& clip) override;

    // Runs the scene-load pass of the given use case, not an update pass.
    void ExecuteEvent(IExcuteEventUseCase& useCase);
    // The update loop: an update pass every UPDATE_EVENT_EXCUTE_SPAN seconds while the controller lives.
    static gh::Task<void> ExcuteUpdateEvent(gh::Ref<EscapeGameController> self);
    void SceneLoaded(gh::Scene* scene, gh::LoadSceneMode mode);

    void DumpUserdata();
    void DebugDumpCountEvents();

    // Null until Awake builds it; the controller keeps ownership.
    IExcuteEventUseCase* ExecuteEventUseCase() const { return excuteEventUseCase.get(); }
    ItemSelectUseCase* ItemSelection() const { return itemSelectUseCase.get(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Awake puts in an empty repository when scene data sets none, so later code can count on
    // having one.
    std::shared_ptr<EscapeGameRepository> repository;
    gh::Ref<EscapeGameAudioPlayer> escapeGameAudioPlayer;
    gh::InterfaceRef<IADVWindowView> aDVWindowView;
    gh::InterfaceRef<IScreenEffectView> screenEffectView;
    gh::InterfaceRef<IItemWindowView> itemWindowView;
    // Held as a plain component and passed on to the event executor; the controller calls nothing
    // on it.
    gh::Ref<gh::Component> sceneTransitionView;
    // A template rather than a live view; the controller only hands it to the executor.
    gh::TemplateRef<INewAdvView> advViewTemplate;
    gh::InterfaceRef<IHintView> hintView;
    // Canvases that get the loaded scene's main camera after each load. Empty references are
    // skipped.
    std::vector<gh::Ref<gh::Canvas>> canvasArry;

    // The strings are the keys under which the fields are read, so renaming one breaks existing
    // scene data even if the member keeps its name.
    static void Fields(gh::FieldSet<EscapeGameController>& f) {
        f("repository", &EscapeGameController::repository);
        f("escapeGameAudioPlayer", &EscapeGameController::escapeGameAudioPlayer);
        f("aDVWindowView", &EscapeGameController::aDVWindowView);
        f("screenEffectView", &EscapeGameController::screenEffectView);
        f("itemWindowView", &EscapeGameController::itemWindowView);
        f("sceneTransitionView", &EscapeGameController::sceneTransitionView);
        f("advViewTemplate", &EscapeGameController::advViewTemplate);
        f("hintView", &EscapeGameController::hintView);
        f("canvasArry", &EscapeGameController::canvasArry);
    }

  private:
    static gh::Task<void> StartRoutine(gh::Ref<EscapeGameController> self);
    // The callback of the event passes: tells the listeners and refreshes the item window.
    void OnEventsExecuted(const std::vector<gh::Ref<GameEvent>>& events);
    IEscapeGameUserDataStore& Store() const;

    // Called in the order they were added, and before the item-list listeners.
    std::vector<EventExecuteCallBack> eventExecuteCallBack;
    std::vector<UserItemListChangeCallBack> userItemListChangeCallBack;
    std::shared_ptr<IExcuteEventUseCase> excuteEventUseCase;
    // Shared with the executor and the event use case, so a selection made through SelectItem is
    // the one they work with.
    std::shared_ptr<ItemSelectUseCase> itemSelectUseCase;
    SynthesizeCallBack synthesizeCallback;
    // Kept so that OnDestroy can end the subscription made in Start.
    gh::Signal<gh::Scene*, gh::LoadSceneMode>::Connection sceneLoadedConnection;
};

}  // namespace Orvo::EscapeFramework
