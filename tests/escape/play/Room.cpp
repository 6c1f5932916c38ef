/*
 * Writes the data assets, templates and scenes the play tests run on as JSON, and gives the tests
 * short ways into the running game. The constructor lays down the shared assets, WriteScene adds a
 * scene that refers to them by path and id, and Start loads it. The lookups and actions search the
 * loaded scene, so they are usable only after Start, and their names are paths below the Canvas
 * object.
 */
#include "tests/escape/play/Room.h"

#include <gtest/gtest.h>

#include "engine/object/Registry.h"
#include "engine/ui/Input.h"

// The scene and template JSON below names components by these strings, so a string changed here
// must be changed there too.
GH_COMPONENT(room::TestMessageWindow, "TestMessageWindow");
GH_COMPONENT(room::TestStoryRunner, "TestStoryRunner");
GH_COMPONENT(room::TestScreenEffect, "TestScreenEffect");
GH_COMPONENT(room::TestItemWindow, "TestItemWindow");
GH_COMPONENT(room::TestHintView, "TestHintView");

namespace room {

Room::Room() {
    // Items 3 and 4 are made from the same two items in opposite order: 釣竿 lists 1 then 2, 偽竿
    // lists 2 then 1. This lets a test tell whether the order of composition counts.
    h.Write("assets/Items.json", R"({"type": "ItemDataStore", "fields": {"items": [
        {"id": 1, "itemName": "紐", "itemDescription": "丈夫な紐"},
        {"id": 2, "itemName": "棒", "itemDescription": "長い棒"},
        {"id": 3, "itemName": "釣竿", "合成1": 1, "合成2": 2, "itemCompostionInfos": [{"itemA": "紐", "itemB": "棒"}]},
        {"id": 4, "itemName": "偽竿", "合成1": 2, "合成2": 1, "itemCompostionInfos": [{"itemA": "棒", "itemB": "紐"}]}]}})");
    h.Write("assets/Defins.json",
            R"({"type": "EscapeGameDefinsDataStore", "fields": {"初期の空アイテム表示数": 8}})");
    h.Write("assets/Orders.json", R"({"type": "OrderEventDataStore", "fields": {"orderEvents": [
        {"eventName": "宝箱の順番", "orders": ["赤", "青", "緑"]}]}})");
    h.Write("assets/Scenes.json", R"({"type": "GameSceneDataStore", "fields": {"escapeSceneObjects": [
        {"orvoSceneObject": {"_sceneName": "Room"}, "stageTitle": "玄関"},
        {"orvoSceneObject": {"_sceneName": "Attic"}, "stageTitle": "屋根裏"}]}})");
    // Asset references leave off the .json ending that the files are written with.
    h.Write("assets/Repo.json", R"({"type": "EscapeGameRepository", "fields": {
        "itemDataStore": {"asset": "assets/Items"}, "escapeGameDefinsDataStore": {"asset": "assets/Defins"},
        "orderEventDataStore": {"asset": "assets/Orders"}, "gameSceneDataStore": {"asset": "assets/Scenes"}}})");
    h.Write("templates/Story.json", R"({"name": "Story", "components": [{"type": "TestStoryRunner"}]})");
    h.Write("assets/Scenario.json", R"({"type": "AdvDatastore", "fields": {"advScenarioData": [
        {"コマンド": "TEXT", "文章": "一行目"}, {"コマンド": "TEXT", "文章": "二行目"}]}})");
}

void Room::WriteScene(const std::string& name, const std::vector<EventObject>& events, bool withController) {
    // Each ref must match an id given among the children below, or the controller is left without
    // that view. The story runner is the exception: it is named as a template, so none stands in
    // the scene at the start.
    std::string controller = R"({"name": "Escape", "id": "escape", "components": [
        {"type": "EscapeGameController", "repository": {"asset": "assets/Repo"},
         "escapeGameAudioPlayer": {"ref": "audio"}, "aDVWindowView": {"ref": "window"},
         "screenEffectView": {"ref": "effect"}, "itemWindowView": {"ref": "items"},
         "sceneTransitionView": {"ref": "bar"}, "hintView": {"ref": "hint"},
         "advViewTemplate": {"template": "templates/Story", "component": "TestStoryRunner"},
         "canvasArry": [{"ref": "escapeCanvas"}]},
        {"type": "EscapeGameBootstrap"}],
      "children": [
        {"name": "Audio", "id": "audio", "components": [
            {"type": "AudioSource", "playOnAwake": false, "loop": true},
            {"type": "AudioFader", "source": {"ref": "audio", "component": "AudioSource"}, "volume": 0},
            {"type": "EscapeGameAudioPlayer", "bgmAudioSource": {"ref": "audio", "component": "AudioSource"},
             "seAudioSource": {"ref": "se", "component": "AudioSource"},
             "bgmAudioFader": {"ref": "audio", "component": "AudioFader"}}]},
        {"name": "SE", "id": "se", "components": [{"type": "AudioSource", "playOnAwake": false}]},
        {"name": "EscapeCanvas", "id": "escapeCanvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "Window", "id": "window", "components": [{"type": "TestMessageWindow"}]},
            {"name": "Effect", "id": "effect", "components": [{"type": "TestScreenEffect"}]},
            {"name": "Items", "id": "items", "components": [{"type": "TestItemWindow"}]},
            {"name": "Bar", "id": "bar", "active": false, "components": [{"type": "Image"}]},
            {"name": "Hint", "id": "hint", "components": [{"type": "TestHintView"}]}]}]})";
    std::string canvas =
        R"({"name": "Canvas", "rect": {"size": [1080, 1920]}, "components": [{"type": "Canvas"}],
      "children": [)";
    for (size_t i = 0; i < events.size(); ++i) {
        const EventObject& e = events[i];
        // A raw object is spliced in whole, and name, active and the other members are ignored. It
        // still uses up its index, so the next built event keeps its place in the row.
        if (!e.raw.empty()) {
            canvas += std::string(i ? "," : "") + e.raw;
            continue;
        }
        // The name doubles as the id, which is how one event refers to another. Positions step by
        // 90 for a width of 80, so event 0 stands at -400 and event 1 at -310 with a gap of 10
        // between them, and a tap meets one event only. The strings are pasted in unescaped:
        // extraComponents must end in a comma, and fields must not be empty, because a comma comes
        // before it.
        canvas += std::string(i ? "," : "") + R"({"name": ")" + e.name + R"(", "id": ")" + e.name +
                  R"(", "active": )" + (e.active ? "true" : "false") + R"(, "position": [)" +
                  std::to_string(-400 + 90 * static_cast<int>(i)) +
                  R"(, 0, 0], "rect": {"size": [80, 80]}, "components": [)" + e.extraComponents +
                  R"({"type": "GameEvent", )" + e.fields + "}]}";
    }
    canvas += "]}";
    std::string camera =
        R"({"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera"}]})";
    h.Write("scenes/" + name + ".json",
            R"({"objects": [)" + (withController ? controller + "," : "") + camera + "," + canvas + "]}");
}

void Room::Start(const std::string& scene) {
    h.Load(scene);
    h.Frames(1);
}

// The result of the search is dereferenced unchecked, so the loaded scene must hold a controller.
// The store lookup below rests on the same condition.
EscapeGameController& Room::controller() const { return *h.Find<EscapeGameController>(); }

EscapeGameUserDataStore& Room::store() const { return *controller().Repository()->escapeGameUserDataStore; }

// Nested names such as "Panel/Correct" work, and objects that are not active are found as well. A
// missing object throws, which ends the test with the name in the message.
GameEvent& Room::event(const std::string& name) const {
    gh::GameObject* go = h.FindPath("Canvas/" + name);
    if (!go) throw std::runtime_error("no event object " + name);
    return *go->GetComponent<GameEvent>();
}

void Room::Tap(const std::string& name) {
    std::string reason;
    gh::GameObject* go = h.FindPath("Canvas/" + name);
    // A failed assertion returns from Tap only; the calling test is marked as failed but goes on
    // to its next line.
    ASSERT_TRUE(go) << name;
    ASSERT_TRUE(gh::Input::Tap(go, &reason)) << reason;
}

void Room::Run(const std::string& name) {
    // The downcast holds only while the controller's use case really is an ExcuteGameEventUseCase.
    // Going straight to it needs no tap, so events that wait to be run by others can be driven
    // too.
    static_cast<ExcuteGameEventUseCase*>(controller().ExecuteEventUseCase())->ExcuteEvent(event(name));
}

int32_t Room::Count(const std::string& name) const { return store().GetCountEventValue(name); }

}  // namespace room
