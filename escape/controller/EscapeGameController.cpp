/*
 * Wires the escape game's progress, item selection and event passes together and keeps them
 * running across scene changes. Awake builds the use cases around one repository, Start subscribes
 * to scene loads and launches the coroutine, and from then on passes run shortly after start, on
 * each scene load and on every turn of the update loop. The events a pass reports come back
 * through OnEventsExecuted, which feeds the registered listeners. Most other methods forward to
 * the progress store, the views or the audio player, and skip a view or player that is not set.
 */
#include "escape/controller/EscapeGameController.h"

#include "engine/core/Log.h"
#include "engine/object/Registry.h"
#include "engine/task/Awaitables.h"
#include "engine/time/FrameLoop.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "escape/events/ExcuteGameEventUseCase.h"
#include "escape/events/GameEventExecutorUseCase.h"

GH_COMPONENT(Orvo::EscapeFramework::EscapeGameController, "EscapeGameController");

namespace Orvo::EscapeFramework {

// The order matters: the repository must exist before it is initialized and before its stores go
// to the executor, and the item selection must exist before the executor and the event use case,
// which share it.
void EscapeGameController::Awake() {
    if (!repository) {
        // The progress still works; the catalogue, answers and scene list are simply empty.
        gh::Log::Warning(gameObject()->name + ": EscapeGameController has no repository set");
        repository = std::make_shared<EscapeGameRepository>();
    }
    if (auto* window = aDVWindowView.get()) window->Close();
    repository->Initialize();

    gh::InterfaceRef<IItemWindowView> window = itemWindowView;
    // The lambda holds its own copy of the reference and resolves it at each call, so a window
    // that has gone is seen as null rather than kept as a stale pointer.
    itemSelectUseCase = std::make_shared<ItemSelectUseCase>([window] { return window.get(); });
    if (auto* w = itemWindowView.get()) w->Hide();

    auto executor = std::make_shared<GameEventExecutorUseCase>(
        repository->EscapeGameUserDataStore(), escapeGameAudioPlayer, aDVWindowView, screenEffectView,
        itemSelectUseCase, repository->orderEventDataStore, sceneTransitionView, advViewTemplate);
    // The use case is handed a Ref instead of a bare this, so a pass that reports after the
    // controller's end does nothing.
    gh::Ref<EscapeGameController> self = this;
    excuteEventUseCase = std::make_shared<ExcuteGameEventUseCase>(
        [self](const std::vector<gh::Ref<GameEvent>>& events) {
            if (self) self->OnEventsExecuted(events);
        },
        executor, itemSelectUseCase);
}

void EscapeGameController::Start() {
    gh::Ref<EscapeGameController> self = this;
    // Connected here rather than in Awake, so excuteEventUseCase is already built when the handler
    // first needs it.
    sceneLoadedConnection =
        gh::SceneManager::sceneLoaded().Connect([self](gh::Scene* scene, gh::LoadSceneMode mode) {
            if (self) self->SceneLoaded(scene, mode);
        });
    StartCoroutine(StartRoutine(self));
}

// The scene-loaded signal does not belong to this object, so the handler is taken off it when the
// controller ends.
void EscapeGameController::OnDestroy() { sceneLoadedConnection.Disconnect(); }

// Waits 10 ms, runs the first scene-load pass, then stays inside the update loop for the rest of
// the controller's life.
gh::Task<void> EscapeGameController::StartRoutine(gh::Ref<EscapeGameController> self) {
    co_await gh::Delay(10);
    // The controller may have been destroyed during the wait.
    if (!self) co_return;
    self->ExecuteEvent(*self->excuteEventUseCase);
    gh::Task<void> loop = ExcuteUpdateEvent(self);
    co_await loop;
}

gh::Task<void> EscapeGameController::ExcuteUpdateEvent(gh::Ref<EscapeGameController> self) {
    while (self) {
        // The span is in seconds and Delay takes milliseconds, so 1.0 becomes 1000. The wait comes
        // first, so the first update pass runs about a second after the first scene-load pass.
        co_await gh::Delay(UPDATE_EVENT_EXCUTE_SPAN * 1000.0);
        if (!self) co_return;
        // A failing event ends this pass only; the loop goes on.
        gh::FrameLoop::Guard("update pass", [&] { self->excuteEventUseCase->ExcuteUpdateEvent(); });
    }
}

// The guard keeps a failing event inside this pass: StartRoutine still reaches its update loop,
// and SceneLoaded still assigns the camera.
void EscapeGameController::ExecuteEvent(IExcuteEventUseCase& useCase) {
    gh::FrameLoop::Guard("scene-load pass", [&] { useCase.ExcuteSceneLoadTimingEvent(); });
}

void EscapeGameController::SceneLoaded(gh::Scene* scene, gh::LoadSceneMode) {
    // Ended before the pass, so an effect started by the new scene's own events is not cut off.
    if (auto* effect = screenEffectView.get()) effect->TerminateScreenEffect();
    ExecuteEvent(*excuteEventUseCase);
    // Stays null when the scene is null or has no camera tagged MainCamera, and the canvases below
    // are then given null, which also drops the previous scene's camera.
    gh::Camera* camera = nullptr;
    if (scene)
        for (gh::GameObject* root : scene->GetRootGameObjects()) {
            for (gh::Camera* c : root->GetComponentsInChildren<gh::Camera>())
                if (c->gameObject()->tag == "MainCamera") {
                    camera = c;
                    break;
                }
            // The break above leaves only the inner loop; this one stops the search, so the first
            // match in root order wins.
            if (camera) break;
        }
    // These canvases are held by the controller, which outlives the scenes, so they need the new
    // scene's camera after every load.
    for (auto& canvas : canvasArry)
        if (canvas) canvas->worldCamera = camera;
}

void EscapeGameController::OnEventsExecuted(const std::vector<gh::Ref<GameEvent>>& events) {
    for (auto& callback : eventExecuteCallBack) callback(events);
    // The item list is built only when someone listens for it, since this runs for every reported
    // pass.
    if (userItemListChangeCallBack.empty()) return;
    auto items = repository->UserPossessionItemSpriteList();
    for (auto& callback : userItemListChangeCallBack) callback(items);
}

// Needs a repository, so it may be used only once Awake has run or the repository field has been
// set.
IEscapeGameUserDataStore& EscapeGameController::Store() const {
    return *repository->EscapeGameUserDataStore();
}

void EscapeGameController::AddEventExecuteCallBack(EventExecuteCallBack callback) {
    eventExecuteCallBack.push_back(std::move(callback));
}

void EscapeGameController::AddUserItemListChangeCallBack(UserItemListChangeCallBack callback) {
    userItemListChangeCallBack.push_back(std::move(callback));
}

IEscapeGameDefinsDataStore* EscapeGameController::GetEscapeGameDefins() const {
    return repository->EscapeGameDefinsDataStore();
}

bool EscapeGameController::GetItemPossession(const std::string& itemName) const {
    return Store().InPossessionItem(itemName);
}

int32_t EscapeGameController::GetNumberEventValue(const std::string& eventName) {
    return Store().GetCountEventValue(eventName);
}

std::vector<EscapeSceneObject> EscapeGameController::GetTransitionScenes() const {
    return repository->TransitionEscapeScenes();
}

// Changes the progress only; item-list listeners are called from OnEventsExecuted and
// SynthesizeItems, not from here.
void EscapeGameController::GetItem(const std::string& itemName) { Store().AddItem(itemName); }

void EscapeGameController::LostItem(const std::string& itemName) { Store().DecreaseItem(itemName); }

void EscapeGameController::IncreaseCountEvent(const std::string& eventName, int32_t count) {
    Store().IncrementEventCount(eventName, count);
}

void EscapeGameController::DecreaseCountEvent(const std::string& eventName, int32_t count) {
    Store().DecrementEventCount(eventName, count);
}

void EscapeGameController::SetCountEvent(const std::string& eventName, int32_t count) {
    Store().SetEventCount(eventName, count);
}

void EscapeGameController::ClearUserData() { Store().ClearUserData(); }

void EscapeGameController::ShowHintDisplay() {
    if (auto* hint = hintView.get()) {
        hint->ShowHintDisplay();
        hint->SetHintDialog();
    }
}

void EscapeGameController::HideHintDisplay() {
    if (auto* hint = hintView.get()) hint->HideHintDisplay();
}

void EscapeGameController::ShowItemWindow() {
    if (auto* window = itemWindowView.get()) window->Show();
}

const Orvo::EscapeFramework::GetItemAction& EscapeGameController::GetItemAction() const {
    return excuteEventUseCase->GetItemAction();
}

void EscapeGameController::SetGetItemAction(Orvo::EscapeFramework::GetItemAction action) {
    excuteEventUseCase->SetGetItemAction(std::move(action));
}

// Gives null when the repository has no item catalogue, so callers must check the result.
const IItemDataVO* EscapeGameController::GetItemDataFromName(const std::string& itemName) const {
    auto* catalogue = repository->ItemDataStore();
    return catalogue ? catalogue->GetItemFromItemName(itemName) : nullptr;
}

void EscapeGameController::SelectItem(const std::string& item) { itemSelectUseCase->SelectItem(item); }

// Asks the catalogue entries in order and returns the first result that is not empty; an empty
// string means the two items do not combine.
std::string EscapeGameController::JugSynthesizeable(const std::string& itemA,
                                                    const std::string& itemB) const {
    for (const IItemDataVO* entry : repository->AllItemSpriteList())
        if (std::string result = entry->JugSynthesizeable(itemA, itemB); !result.empty()) return result;
    return "";
}

std::string EscapeGameController::SynthesizeItems(const std::string& itemA, const std::string& itemB) {
    std::string result = JugSynthesizeable(itemA, itemB);
    // Nothing has been changed yet, so a pair that does not combine costs the player no items.
    if (result.empty()) return "";
    IEscapeGameUserDataStore& store = Store();
    // Both ingredients go and the result is added before anyone is told, so the callbacks below
    // see the finished exchange. Combining A and B into C takes one DecreaseItem for A, one for B
    // and one AddItem for C.
    store.DecreaseItem(itemA);
    store.DecreaseItem(itemB);
    store.AddItem(result);
    const IItemDataVO* a = GetItemDataFromName(itemA);
    const IItemDataVO* b = GetItemDataFromName(itemB);
    const IItemDataVO* c = GetItemDataFromName(result);
    // Each of the three pointers may be null when the item has no catalogue data.
    if (synthesizeCallback) synthesizeCallback(a, b, c);
    // This change happens outside an event pass, so OnEventsExecuted will not report it and the
    // listeners are told here.
    if (!userItemListChangeCallBack.empty()) {
        auto items = repository->UserPossessionItemSpriteList();
        for (auto& callback : userItemListChangeCallBack) callback(items);
    }
    return result;
}

void EscapeGameController::PlayAudio(const std::shared_ptr<gh::AudioClip>& clip) {
    if (escapeGameAudioPlayer) escapeGameAudioPlayer->PlayAudio(clip);
}

void EscapeGameController::PlaySE(const std::shared_ptr<gh::AudioClip>& clip) {
    if (escapeGameAudioPlayer) escapeGameAudioPlayer->PlaySE(clip);
}

void EscapeGameController::DumpUserdata() {
    IEscapeGameUserDataStore& store = Store();
    for (auto& item : store.Items()) gh::Log::Info(item.ItemName());
    for (auto& count : store.CountEvents())
        gh::Log::Info(count.CountEventType() + ":" + std::to_string(count.Count()));
    for (auto& flag : store.EventFlags())
        gh::Log::Info(flag.EventType() + ":" + (flag.IsOn() ? "True" : "False"));
}

// Logs the keys entered for one fixed order event, then the answer keys of every order event, then
// the flags. Counts are logged by DumpUserdata instead.
void EscapeGameController::DebugDumpCountEvents() {
    IEscapeGameUserDataStore& store = Store();
    if (const UserOrderEvent* entered = store.GetUserOrderEvent("宝箱の順番"))
        for (auto& key : entered->orders) gh::Log::Info(key);
    gh::Log::Info("＝＝＝＝＝＝＝＝");
    if (auto* answers = repository->OrderEventDataStore())
        for (auto& answer : answers->OrderEvents())
            for (auto& key : answer.orders) gh::Log::Info(answer.eventName + ":" + key);
    gh::Log::Info("＝＝＝＝＝＝＝＝");
    for (auto& flag : store.EventFlags())
        gh::Log::Info(flag.EventType() + ":" + (flag.IsOn() ? "True" : "False"));
}

}  // namespace Orvo::EscapeFramework
