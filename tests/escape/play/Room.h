#pragma once
// A small room for driving the escape logic through scene files: the controller with test
// stand-ins for its views, a canvas of event objects, and the framework's data assets.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/media/Mixer.h"
#include "escape/controller/EscapeGameController.h"
#include "escape/events/ExcuteGameEventUseCase.h"
#include "escape/events/GameEvent.h"
#include "escape/view/IADVWindowView.h"
#include "escape/view/IHintView.h"
#include "escape/view/IItemWindowView.h"
#include "escape/view/INewAdvView.h"
#include "escape/view/IScreenEffectView.h"
#include "tests/support/Harness.h"

namespace room {

using namespace Orvo::EscapeFramework;

struct TestMessageWindow : gh::Component, IADVWindowView {
    std::vector<std::string> shown;
    std::function<void(GameEvent*)> close;
    gh::Ref<GameEvent> event;
    int closes = 0;
    void Show() override {}
    void Close() override {
        ++closes;
        if (auto callback = std::exchange(close, nullptr)) callback(event.get());
    }
    void SetText(GameEvent* gameEvent, std::function<void(GameEvent*)> closeCallBack) override {
        event = gameEvent;
        shown = gameEvent->Texts();
        close = std::move(closeCallBack);
    }
};

struct TestStoryRunner : gh::Component, INewAdvView {
    std::vector<Orvo::ADVGame::NewCutVO> rows;
    EscapeGameAudioPlayer* audioPlayer = nullptr;
    gh::Ref<GameEvent> event;
    std::function<void(GameEvent*)> close;
    void Initialize(const std::vector<Orvo::ADVGame::NewCutVO>& advScenarioData, EscapeGameAudioPlayer* audio,
                    GameEvent* gameEvent, std::function<void(GameEvent*)> closeCallBack) override {
        rows = advScenarioData;
        audioPlayer = audio;
        event = gameEvent;
        close = std::move(closeCallBack);
    }
};

struct TestScreenEffect : gh::Component, IScreenEffectView {
    std::vector<std::string> calls;
    void BlockRaycasts() override { calls.push_back("BlockRaycasts"); }
    void UnBlockRaycasts() override { calls.push_back("UnBlockRaycasts"); }
    void BlackOut() override { calls.push_back("BlackOut"); }
    void UnBlackOut() override { calls.push_back("UnBlackOut"); }
    void TerminateScreenEffect() override { calls.push_back("TerminateScreenEffect"); }
};

struct TestItemWindow : gh::Component, IItemWindowView {
    std::vector<std::string> calls;
    void Hide() override { calls.push_back("Hide"); }
    void Show() override { calls.push_back("Show"); }
    void UseItem(const std::string& itemName) override { calls.push_back("UseItem " + itemName); }
    void DisSelectDisplay() override { calls.push_back("DisSelectDisplay"); }
};

struct TestHintView : gh::Component, IHintView {
    std::vector<std::string> calls;
    void ShowHintDisplay() override { calls.push_back("ShowHintDisplay"); }
    void SetHintDialog() override { calls.push_back("SetHintDialog"); }
    void HideHintDisplay() override { calls.push_back("HideHintDisplay"); }
};

// One event object under the canvas: its name, and the GameEvent fields as JSON members
// ("\"EventType\": \"フラグイベント\", ...").
struct EventObject {
    std::string name;
    std::string fields;
    std::string extraComponents = "";  // more components, each followed by a comma
    bool active = true;
    std::string raw = "";  // a whole OBJECT instead (fields unused)
};

class Room {
  public:
    Room();

    gh::test::Harness h;

    // Writes scenes/NAME.json: the controller (kept across loads when `persistent`) and a canvas
    // holding the events.
    void WriteScene(const std::string& name, const std::vector<EventObject>& events,
                    bool withController = true);
    // Loads the scene and runs the frames up to and including the controller's first pass.
    void Start(const std::string& scene = "Room");

    EscapeGameController& controller() const;
    EscapeGameUserDataStore& store() const;
    GameEvent& event(const std::string& name) const;
    void Tap(const std::string& name);
    int32_t Count(const std::string& name) const;
    // Runs one event now, as its trigger would.
    void Run(const std::string& name);
    template <class T>
    T& view() const {
        return *h.Find<T>();
    }
};

}  // namespace room
