/*
 * Writes a small game as JSON files, loads it and offers short operations to play rows and read
 * back what the screen shows. The constructor only writes the files; Start loads the room and
 * attaches the generated media, and Play turns Row values into cuts and starts a screen on them.
 * The accessors for the window, the stage and the text go through the runner that Play sets, so
 * the order is Start, then Play, then taps and reads. Inside the JSON, parts find each other by id
 * and files by path, so an id or path and the references to it must change together.
 */
#pragma once
// A story screen to drive through its public operations: the escape controller of a small room,
// the story screen template with every part the runner drives, a choice panel template with
// three choices, and the story data assets with generated pictures and clips. Header-only, so
// that each story test program can use it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/media/Mixer.h"
#include "engine/object/Find.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/Template.h"
#include "engine/ui/Input.h"
#include "escape/controller/EscapeGameController.h"
#include "escape/events/GameEvent.h"
#include "escape/items/ItemDataStore.h"
#include "escape/progress/EscapeGameDefinsDataStore.h"
#include "escape/scenario/AdvDatastore.h"
#include "story/audio/ADVAudioDataStore.h"
#include "story/choices/NewChoiceSelectView.h"
#include "story/runner/NewAdvView.h"
#include "story/stage/ADVSpriteDataStore.h"
#include "story/stage/NewCharactersWrapView.h"
#include "story/views/WindowView.h"
#include "tests/support/Harness.h"

namespace storytest {

using namespace Orvo::ADVGame;
namespace esc = Orvo::EscapeFramework;

// One scenario row, written as the cells a sheet would hold.
struct Row {
    // Each cell defaults to empty text, so a test gives only the leading cells it needs: {"BGM",
    // "harbour"} sets the command and the first value and leaves the rest blank.
    std::string command = "", value1 = "", value2 = "", character = "", expression = "", text = "";
    std::vector<std::string> choices = {};  // label, jump, label, jump, label, jump

    // Copies the cells as plain text and checks nothing, so a misspelt command passes through here
    // and only shows when the cut's own getters read it.
    NewCutVO Cut() const {
        NewCutVO cut;
        cut.コマンド = command;
        cut.値1 = value1;
        cut.値2 = value2;
        cut.キャラクター = character;
        cut.表情 = expression;
        cut.文章 = text;
        // The table puts the six cells in the order of the choices list. With {"Go", "a", "Stay"}
        // the first choice gets a label and a jump, the second only a label, and the third stays
        // empty. Entries past the sixth are ignored.
        std::string* cells[] = {&cut.選択肢1,       &cut.選択肢1飛び先, &cut.選択肢2,
                                &cut.選択肢2飛び先, &cut.選択肢3,       &cut.選択肢3飛び先};
        for (size_t i = 0; i < choices.size() && i < 6; ++i) *cells[i] = choices[i];
        return cut;
    }
};

inline std::vector<NewCutVO> Cuts(const std::vector<Row>& rows) {
    std::vector<NewCutVO> cuts;
    for (auto& r : rows) cuts.push_back(r.Cut());
    return cuts;
}

// The markers %NAME%, %ID% and %Y% are filled in by ChoiceItem. The label's id is the item's id
// with "label" added, which keeps the references of one choice apart from those of the next. The
// fade on the item itself, 0.3 long, is its hide animation, and the growth on the label, 0.2 long,
// is its show animation. The label's text takes no raycasts, so it does not stand between a tap
// and the button.
inline const char* kChoiceItem = R"({"name": "%NAME%", "position": [0, %Y%, 0], "rect": {"size": [600, 120]},
    "components": [{"type": "Image"}, {"type": "Button"},
      {"type": "GlideAnimation", "tweenType": "ALPHA", "from": 1, "to": 0, "time": 0.3, "easeType": 21},
      {"type": "SelectItemView", "text": {"ref": "%ID%label", "component": "Text"},
       "button": {"ref": "%ID%", "component": "Button"},
       "showAnimations": [{"ref": "%ID%label", "component": "GlideAnimation"}],
       "hideAnimation": {"ref": "%ID%", "component": "GlideAnimation"}}],
    "id": "%ID%",
    "children": [{"name": "Label", "id": "%ID%label", "rect": {"size": [600, 120]}, "components": [
      {"type": "Text", "raycastTarget": false},
      {"type": "GlideAnimation", "tweenType": "SCALE", "from": 0.9, "to": 1, "time": 0.2, "easeType": 1}]}]})";

// Replaces every occurrence from left to right in its own copy of the text. The search goes on
// behind the inserted text, so a replacement that contains the searched text cannot make it run
// forever. The searched text must not be empty, because an empty one is found again at each new
// position and the loop would not end.
inline std::string Replace(std::string s, const std::string& from, const std::string& to) {
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return s;
}

// ChoiceItem(2, 0) gives an object named Choice2 with the id choice2, a label with the id
// choice2label, and height 0. Tests tap by the name, while the panel refers to the id.
inline std::string ChoiceItem(int n, int y) {
    std::string id = "choice" + std::to_string(n);
    return Replace(Replace(Replace(kChoiceItem, "%NAME%", "Choice" + std::to_string(n)), "%ID%", id), "%Y%",
                   std::to_string(y));
}

// Slot(1, -350) gives Slot1 with the ids slot1, slot1body and slot1face, placed 350 to the left.
// Its canvas group starts at alpha 0, so a character slot is invisible until something raises it.
// Both images ignore raycasts, so a figure on the stage does not catch taps meant for the screen
// button.
inline std::string Slot(int n, int x) {
    std::string id = "slot" + std::to_string(n);
    return R"({"name": "Slot)" + std::to_string(n) + R"(", "id": ")" + id + R"(", "position": [)" +
           std::to_string(x) + R"(, 0, 0], "rect": {"size": [400, 900]}, "components": [
        {"type": "CanvasGroup", "alpha": 0},
        {"type": "NewCharacterView", "characterBodyImage": {"ref": ")" +
           id + R"(body", "component": "Image"},
         "characterFaceImage": {"ref": ")" +
           id + R"(face", "component": "Image"}, "canvasGroup": {"ref": ")" + id +
           R"(", "component": "CanvasGroup"}}],
      "children": [{"name": "Body", "id": ")" +
           id + R"(body", "rect": {}, "components": [{"type": "Image", "raycastTarget": false}]},
                   {"name": "Face", "id": ")" +
           id + R"(face", "rect": {}, "components": [{"type": "Image", "raycastTarget": false}]}]})";
}

class StoryScreen {
  public:
    // Declared before the other members, so it is built before the constructor writes through it
    // and destroyed after the store pointers and the runner reference have gone.
    gh::test::Harness h;

    // Nothing is loaded yet at this point, so a test can still overwrite one of these files
    // through h before it calls Start.
    StoryScreen() {
        WriteAssets();
        WriteTemplates();
        WriteRoom();
    }

    // Loads the room and lets the controller start; the story assets get their pictures and clips.
    void Start() {
        h.Load("Room");
        h.Frames(1);
        // The media go onto loaded store objects, so this follows the load. It relies on the story
        // screen getting the same objects for the same asset paths, and has to happen before a
        // screen looks up its first picture or clip.
        Dress();
    }

    // A story screen made from the template as the story event makes it, playing `rows`.
    NewAdvView* Play(const std::vector<Row>& rows, esc::GameEvent* event = nullptr) {
        // The reference is filled by hand with the same template and component that the room gives
        // its controller, so a screen from Play and one opened by the Talk event have the same
        // parts.
        auto prefab = gh::TemplateRef<NewAdvView>();
        prefab.tmpl = gh::Template::Load("templates/StoryScreen");
        prefab.component = "NewAdvView";
        NewAdvView* screen =
            Orvo::ArchitectureCore::ADVGame::TemplateFolder::InstantiateTo<NewAdvView>(prefab);
        // Set before Initialize, so that the accessors already work if the opening rows call back
        // into the test.
        runner = screen;
        // The audio player comes from the room, so Start must have run. The closing callback
        // captures this object, which therefore has to outlive the screen. It counts its calls, so
        // a test can tell a screen that closed once from one that closed twice.
        screen->Initialize(Cuts(rows), gh::FindFirst<esc::EscapeGameAudioPlayer>(), event,
                           [this](esc::GameEvent* e) {
                               ++closes;
                               closedWith = e;
                           });
        return screen;
    }

    // A failed ASSERT leaves only this function and not the calling test, which carries on with
    // its next line. A test that cannot go on without the tap has to check for the failure itself.
    void Tap(const std::string& path) {
        gh::GameObject* go = h.FindPath(path);
        ASSERT_TRUE(go) << path;
        std::string reason;
        ASSERT_TRUE(gh::Input::Tap(go, &reason)) << reason;
    }
    void TapScreen() { Tap("StoryScreen/ScreenButton"); }
    void TapSkip() { Tap("StoryScreen/SkipButton"); }
    // A missing object answers false here, where Tap would report a failure, so a test can ask
    // about a part that is not there yet or is already gone.
    bool CanTap(const std::string& path) {
        gh::GameObject* go = h.FindPath(path);
        return go && gh::Input::CanTap(go);
    }

    // These go straight through the runner, so they need a screen that is still alive; once it may
    // have closed, ask ScreenAlive first.
    WindowView& window() const { return *runner->windowView; }
    NewCharactersWrapView& stage() const { return *runner->characterView; }
    std::string Line() const { return window().body->text; }
    std::string Speaker() const { return window().name->text; }
    // The choice panel comes from a template of its own, so it is looked up in the scene and not
    // through the runner. The result is null while there is no panel.
    NewChoiceSelectView* panel() const { return gh::FindFirst<NewChoiceSelectView>(); }
    bool ScreenAlive() const { return runner.get() != nullptr; }

    esc::EscapeGameController& controller() const { return *h.Find<esc::EscapeGameController>(); }
    int32_t Count(const std::string& name) const { return controller().GetNumberEventValue(name); }

    // One-shots and plays of the mixer, by clip name.
    int Played(const std::string& clip) const {
        int n = 0;
        // Nothing here clears the mixer's history, so the result is a running total. To test a
        // single step, compare the count before it with the count after it.
        for (auto& v : gh::Mixer::Get().History())
            if (v.clip == clip) ++n;
        return n;
    }

    // Filled by Dress, so these three are null until Start has run.
    std::shared_ptr<ADVSpriteDataStore> sprites;
    std::shared_ptr<ADVAudioDataStore> audio;
    std::shared_ptr<esc::ItemDataStore> items;
    gh::Ref<NewAdvView> runner;
    int closes = 0;
    // Null before the first close too, so look at closes before reading anything into a null here.
    esc::GameEvent* closedWith = nullptr;

  private:
    void WriteAssets() {
        // The key has to stay the first item, because Dress gives its picture to index 0.
        h.Write("assets/Items.json", R"({"type": "ItemDataStore", "fields": {"items": [
            {"id": 1, "itemName": "灯台の鍵", "fileName": "lighthouse_key"}]}})");
        h.Write("assets/Defins.json", R"({"type": "EscapeGameDefinsDataStore", "fields": {}})");
        h.Write("assets/Orders.json", R"({"type": "OrderEventDataStore", "fields": {}})");
        h.Write("assets/Scenes.json", R"({"type": "GameSceneDataStore", "fields": {}})");
        // The room's controller names only this repository, which leads on to the four stores by
        // their paths. A store file that is renamed has to be renamed here as well.
        h.Write("assets/Repo.json", R"({"type": "EscapeGameRepository", "fields": {
            "itemDataStore": {"asset": "assets/Items"}, "escapeGameDefinsDataStore": {"asset": "assets/Defins"},
            "orderEventDataStore": {"asset": "assets/Orders"}, "gameSceneDataStore": {"asset": "assets/Scenes"}}})");
        std::string entities;
        // NONE gets an entity like the named characters, so a line without a speaker finds one
        // too. Each entity starts with a null face record, and so without a face.
        for (const char* who : {"ミナト", "アカリ", "トウマ", "シオン", "ナレーション", "NONE"}) {
            std::string c = who;
            // The comma goes in front of each entry except the first, so the joined list has none
            // at its end, which JSON would not accept.
            entities += std::string(entities.empty() ? "" : ",") + R"({"character": ")" + c +
                        R"(", "characterBodySpriteVO": {"character": ")" + c +
                        R"(", "costume": "通常服"},
                "characterFaceSpriteVO": null,
                "characterBodyPostion": {"postion": [0, -100], "character": ")" +
                        c + R"(", "scale": [1, 1, 1]},
                "characterFacePostion": {"postion": [0, 250], "character": ")" +
                        c + R"(", "scale": [0.5, 0.5, 1]}})";
        }
        // Only ミナト and アカリ have faces, two each; the others have an entity but no face record,
        // which lets a test reach that case. The order of the backgrounds matters, since Dress
        // gives pictures to the first two by index and leaves the third without one.
        h.Write("assets/StorySprites.json", R"({"type": "ADVSpriteDataStore", "fields": {
            "faceSpriteList": [{"character": "ミナト", "expression": "真顔"}, {"character": "ミナト", "expression": "笑顔"},
                               {"character": "アカリ", "expression": "微笑"}, {"character": "アカリ", "expression": "驚き"}],
            "backgroundSpriteList": [{"id": 1, "fileName": "pier_night"}, {"id": 2, "fileName": "lamp_shop"},
                                     {"id": 3, "fileName": "unattached"}],
            "characterEntities": [)" + entities +
                                                "]}}");
        h.Write("assets/StoryAudio.json", R"({"type": "ADVAudioDataStore", "fields": {}})");
        // These are the rows behind the room's Talk event: one spoken line and then a COUNTUP row
        // with the values 会話 and 1.
        h.Write("assets/Scenario.json", R"({"type": "AdvDatastore", "fields": {"advScenarioData": [
            {"コマンド": "TEXT", "キャラクター": "アカリ", "文章": "いらっしゃい"},
            {"コマンド": "COUNTUP", "値1": "会話", "値2": "1"}]}})");
    }

    void WriteTemplates() {
        // The items are 120 high and stand at 200, 0 and -200, which leaves a gap of 80 between
        // neighbours. The selectItems references choice1 to choice3 match the ids that ChoiceItem
        // builds from the numbers 1 to 3, so a fourth choice would need an entry in both places.
        h.Write("templates/ChoicePanel.json",
                R"({"name": "ChoicePanel", "id": "panel", "rect": {"size": [1080, 1920]}, "components": [
              {"type": "NewChoiceSelectView",
               "selectItems": [{"ref": "choice1", "component": "SelectItemView"},
                               {"ref": "choice2", "component": "SelectItemView"},
                               {"ref": "choice3", "component": "SelectItemView"}],
               "background": {"ref": "panelBack", "component": "Image"},
               "selectTitleText": {"ref": "titleText", "component": "Text"}, "titleView": {"ref": "title"}}],
            "children": [
              {"name": "Background", "id": "panelBack", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
               "components": [{"type": "Image", "color": "#00000080"}]},
              {"name": "Title", "id": "title", "position": [0, 500, 0], "rect": {"size": [800, 120]}, "children": [
                {"name": "Text", "id": "titleText", "rect": {"size": [800, 120]}, "components": [{"type": "Text", "raycastTarget": false}]}]},
              )" + ChoiceItem(1, 200) +
                    "," + ChoiceItem(2, 0) + "," + ChoiceItem(3, -200) + "]}");

        // The screen button fills the whole screen with a fully transparent image, and the
        // pictures and texts around it turn raycasts off so that they do not take its taps. The
        // background change fades the upper image from 1 to 0 over 1.5 seconds, so a test that
        // wants the finished picture has to let that time pass. The sepia image and the page mark
        // start inactive. The skip button calls SkipADV by its name in text, so renaming that
        // method means changing this string too.
        h.Write("templates/StoryScreen.json", R"({"name": "StoryScreen", "id": "screen", "rect": {},
          "components": [
            {"type": "Canvas", "sortingOrder": 10}, {"type": "CanvasGroup"},
            {"type": "NewAdvView", "screenButton": {"ref": "screenButton", "component": "Button"},
             "skipButton": {"ref": "skip", "component": "Button"}, "windowView": {"ref": "window", "component": "WindowView"},
             "advCanvas": {"ref": "screen", "component": "Canvas"}, "aDVSpriteDataStore": {"asset": "assets/StorySprites"},
             "characterView": {"ref": "stage", "component": "NewCharactersWrapView"},
             "backgroundView": {"ref": "background", "component": "BackgroundView"},
             "imageView": {"ref": "imageLayer", "component": "ImageView"},
             "audioDataStore": {"asset": "assets/StoryAudio"}, "itemDataStore": {"asset": "assets/Items"},
             "canvasGroup": {"ref": "screen", "component": "CanvasGroup"},
             "_choiceSelectViewEmitter": {"ref": "emitter"},
             "newChoiceSelectViewTemplate": {"template": "templates/ChoicePanel", "component": "NewChoiceSelectView"},
             "newEffectView": {"ref": "effect", "component": "NewEffectView"},
             "filterView": {"ref": "filter", "component": "FilterView"}}],
          "children": [
            {"name": "Background", "id": "background", "rect": {"size": [1080, 1920]}, "components": [
              {"type": "Animator", "states": [{"name": "ADVBackGroundChange", "length": 1.5, "tracks": [
                {"path": "Upper", "property": "alpha", "keys": [[0, 1], [1.5, 0]]}]}]},
              {"type": "BackgroundView", "upperBackgroundImage": {"ref": "upper", "component": "Image"},
               "downerBackgroundImage": {"ref": "downer", "component": "Image"},
               "animator": {"ref": "background", "component": "Animator"}}],
             "children": [
               {"name": "Downer", "id": "downer", "rect": {"size": [1080, 1920]}, "components": [{"type": "Image", "raycastTarget": false}]},
               {"name": "Upper", "id": "upper", "rect": {"size": [1080, 1920]}, "components": [{"type": "Image", "raycastTarget": false}]}]},
            {"name": "Stage", "id": "stage", "rect": {"size": [1080, 1000]}, "components": [
              {"type": "NewCharactersWrapView", "characterViews": [
                {"ref": "slot1", "component": "NewCharacterView"}, {"ref": "slot2", "component": "NewCharacterView"},
                {"ref": "slot3", "component": "NewCharacterView"}]}],
             "children": [)" + Slot(1, -350) + "," +
                                                  Slot(2, 0) + "," + Slot(3, 350) + R"(]},
            {"name": "ImageLayer", "id": "imageLayer", "rect": {"size": [600, 600]}, "components": [
              {"type": "CanvasGroup", "blocksRaycasts": false},
              {"type": "ImageView", "targetImage": {"ref": "picture", "component": "Image"},
               "canvasGroup": {"ref": "imageLayer", "component": "CanvasGroup"}}],
             "children": [{"name": "Picture", "id": "picture", "rect": {}, "components": [{"type": "Image", "raycastTarget": false}]}]},
            {"name": "Filter", "id": "filter", "rect": {"size": [1080, 1920]}, "components": [
              {"type": "FilterView", "sepiaImage": {"ref": "sepia", "component": "Image"}}],
             "children": [{"name": "Sepia", "id": "sepia", "active": false, "rect": {"size": [1080, 1920]},
                           "components": [{"type": "Image", "color": "#70421480", "raycastTarget": false}]}]},
            {"name": "Window", "id": "window", "position": [0, -700, 0], "rect": {"size": [1000, 400]}, "components": [
              {"type": "TextAnimation", "uiText": {"ref": "body", "component": "Text"}},
              {"type": "AudioSource", "playOnAwake": false},
              {"type": "WindowView", "name": {"ref": "name", "component": "Text"}, "body": {"ref": "body", "component": "Text"},
               "bodyTextAnimation": {"ref": "window", "component": "TextAnimation"},
               "nameDisplay": {"ref": "nameDisplay"}, "bodyDisplay": {"ref": "bodyDisplay"}, "pageNextAnimation": {"ref": "pageNext"},
               "nextPaugeSeAudioSource": {"ref": "window", "component": "AudioSource"}}],
             "children": [
               {"name": "NameDisplay", "id": "nameDisplay", "position": [-300, 220, 0], "rect": {"size": [360, 90]}, "children": [
                 {"name": "Name", "id": "name", "rect": {"size": [360, 90]}, "components": [{"type": "Text", "raycastTarget": false}]}]},
               {"name": "BodyDisplay", "id": "bodyDisplay", "rect": {"size": [1000, 400]}, "children": [
                 {"name": "Body", "id": "body", "rect": {"size": [940, 340]}, "components": [{"type": "Text", "raycastTarget": false}]}]},
               {"name": "PageNext", "id": "pageNext", "active": false, "position": [440, -160, 0], "rect": {"size": [40, 40]},
                "components": [{"type": "Image", "raycastTarget": false}]}]},
            {"name": "ScreenButton", "id": "screenButton", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
             "components": [{"type": "Image", "color": "#00000000"}, {"type": "Button"}]},
            {"name": "Emitter", "id": "emitter", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}},
            {"name": "Effect", "id": "effect", "rect": {"size": [1080, 1920]}, "components": [
              {"type": "NewEffectView", "blackOutImage": {"ref": "blackOut", "component": "Image"},
               "flashImage": {"ref": "flash", "component": "Image"}, "shakeEffectTarget": {"ref": "stage"}}],
             "children": [
               {"name": "BlackOut", "id": "blackOut", "rect": {"size": [1080, 1920]}, "components": [{"type": "Image", "color": "#00000000", "raycastTarget": false}]},
               {"name": "Flash", "id": "flash", "rect": {"size": [1080, 1920]}, "components": [{"type": "Image", "raycastTarget": false}]}]},
            {"name": "SkipButton", "id": "skip", "position": [420, 860, 0], "rect": {"size": [200, 100]},
             "components": [{"type": "Image"}, {"type": "Button", "onClick": [
               {"target": {"ref": "screen", "component": "NewAdvView"}, "method": "SkipADV"}]}]}]})");
    }

    void WriteRoom() {
        // A story can start here by tapping Talk, whose event holds the scenario asset, or by
        // calling Play. AfterTalk names Talk as its chain event and is timed for when that event
        // has finished, so the count named chained shows whether the end of the story was passed
        // on. Music and effects have separate audio sources, so a sound effect does not take over
        // the source of the music.
        h.Write("scenes/Room.json", R"({"objects": [
          {"name": "Escape", "id": "escape", "components": [
            {"type": "EscapeGameController", "repository": {"asset": "assets/Repo"},
             "escapeGameAudioPlayer": {"ref": "audio"},
             "advViewTemplate": {"template": "templates/StoryScreen", "component": "NewAdvView"}}],
           "children": [
            {"name": "Audio", "id": "audio", "components": [
              {"type": "AudioSource", "playOnAwake": false, "loop": true},
              {"type": "AudioFader", "source": {"ref": "audio", "component": "AudioSource"}, "volume": 0},
              {"type": "EscapeGameAudioPlayer", "bgmAudioSource": {"ref": "audio", "component": "AudioSource"},
               "seAudioSource": {"ref": "se", "component": "AudioSource"},
               "bgmAudioFader": {"ref": "audio", "component": "AudioFader"}}]},
            {"name": "SE", "id": "se", "components": [{"type": "AudioSource", "playOnAwake": false}]}]},
          {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera"}]},
          {"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}], "children": [
            {"name": "Talk", "id": "talk", "rect": {"size": [200, 200]}, "components": [{"type": "Image"}, {"type": "Button"},
              {"type": "GameEvent", "EventType": "ADVイベント", "EventExecuteTiming": "クリックされた時",
               "advData": {"asset": "assets/Scenario"}}]},
            {"name": "AfterTalk", "id": "afterTalk", "components": [
              {"type": "GameEvent", "EventType": "カウントイベント", "EventExecuteTiming": "指定のイベントが実行完了した時",
               "CountEventName": "chained", "chainEvent": {"ref": "talk", "component": "GameEvent"}}]}]}]})");
    }

    // Pictures and clips are attached here, as an author attaches them in the editor.
    void Dress() {
        sprites = gh::Assets::Load<ADVSpriteDataStore>("assets/StorySprites");
        for (auto& body : sprites->bodySpriteList) body.bodySprite = gh::Sprite::Make("body", {400, 800});
        // Taken by reference, because the picture must land in the store's own record and not in a
        // copy. The sprite is named after its character, so a test can tell from the name whose
        // body is shown.
        for (auto& entity : sprites->characterEntities) {
            std::string name = gh::EnumName(entity.character);
            entity.characterBodySpriteVO.bodySprite = gh::Sprite::Make(name + "_body", {400, 800});
        }
        // The name joins character and expression, as in ミナト_笑顔, so each of the four faces can be
        // told apart by its sprite.
        for (auto& face : sprites->faceSpriteList)
            face.faceSprite = gh::Sprite::Make(
                std::string(gh::EnumName(face.character)) + "_" + gh::EnumName(face.expression), {200, 200});
        // The names given to the sprites are what a background lookup matches, not the file names
        // in the asset; here the two are equal. The third background stays without a picture, so
        // the store treats it as not there.
        sprites->backgroundSpriteList[0].sprite = gh::Sprite::Make("pier_night", {1080, 1920});
        sprites->backgroundSpriteList[1].sprite = gh::Sprite::Make("lamp_shop", {1080, 1920});
        audio = gh::Assets::Load<ADVAudioDataStore>("assets/StoryAudio");
        // Both lists are assigned and not added to, so a second Start still leaves two pads and
        // one bell. The clip names are what BGM and SE rows refer to and what Played counts.
        audio->orvoAudios = {OrvoAudioAsset(gh::AudioClip::Make("harbour_pad", 8)),
                             OrvoAudioAsset(gh::AudioClip::Make("night_pad", 8))};
        audio->orvoSEs = {OrvoAudioAsset(gh::AudioClip::Make("bell", 0.5))};
        items = gh::Assets::Load<esc::ItemDataStore>("assets/Items");
        items->items[0].SetSprite(gh::Sprite::Make("lighthouse_key", {160, 160}));
        auto definitions = gh::Assets::Load<esc::EscapeGameDefinsDataStore>("assets/Defins");
        // The definitions asset is written without any fields, so its decision and cancel sounds
        // are given here.
        definitions->決定音 = gh::AudioClip::Make("decision", 0.3);
        definitions->キャンセル音 = gh::AudioClip::Make("cancel", 0.3);
    }
};

}  // namespace storytest
