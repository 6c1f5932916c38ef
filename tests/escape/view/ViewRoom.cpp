/*
 * Writes the pictures, sounds, assets, templates and scenes that the view tests load, then drives
 * the loaded scene with taps and given items. The constructor writes what is the same for each
 * test, and WriteRoom adds one scene per room, the first of them with the controller and its whole
 * UI. After Start, the accessors find the views by path, so object names in the JSON and paths in
 * the code have to agree. The order of calls is therefore construction, WriteRoom, Start, and only
 * then the accessors, Tap and Give.
 */
#include "tests/escape/view/ViewRoom.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/media/Mixer.h"
#include "engine/ui/Input.h"

namespace viewroom {

namespace {

// A 4 x 4 amber picture.
const std::string kPng(
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x04\x00\x00\x00\x04\x08\x06"
    "\x00\x00\x00\xa9\xf1\x9e\x7e\x00\x00\x00\x12\x49\x44\x41\x54\x78\x9c\x63\xf8\xb4\x21\xee\x3f\x32\x66\x20"
    "\x5d\x00\x00\x5f\xd6\x2f\xf1\xc3\x9e\x32\xd2\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
    75);

// A tenth of a second of silence, 8 kHz mono 8-bit.
std::string Wav() {
    // Appends the low byte first, as RIFF files store numbers: 8000 is 0x1F40, so four bytes of it
    // come out as 40 1F 00 00.
    auto le = [](std::string& s, uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    // With one channel and one byte per sample, this count is also the size of the data in bytes.
    const uint32_t samples = 800;
    std::string s = "RIFF";
    // The RIFF size covers all that follows this field: 4 bytes for "WAVE", 24 for the format
    // chunk, 8 for the data chunk's header, and the samples, 836 in total.
    le(s, 36 + samples, 4);
    s += "WAVEfmt ";
    // The format chunk has 16 bytes, in fixed order: format 1 for PCM, channels, sample rate,
    // bytes per second, bytes per sample frame, bits per sample.
    le(s, 16, 4);
    le(s, 1, 2);
    le(s, 1, 2);
    le(s, 8000, 4);
    // Bytes per second, equal to the sample rate only because a sample frame is one byte. Another
    // width or channel count would change this and the next value.
    le(s, 8000, 4);
    le(s, 1, 2);
    le(s, 8, 2);
    s += "data";
    le(s, samples, 4);
    // 8-bit WAV samples are unsigned, so the silent middle is 0x80; zeros would be full negative
    // deflection.
    s.append(samples, '\x80');
    return s;
}

// The refs point to ids inside this template. The mark starts inactive and covers the whole cell,
// so it is no raycast target; otherwise it would take the presses meant for the cell's button. The
// drag view sits on the icon, which is why the drag tests start from the Icon child and not from
// the cell.
const char* kCell = R"({"name": "ItemCell", "rect": {"size": [160, 160]}, "components": [
    {"type": "Image", "color": "#2B3A5C"}, {"type": "Button"},
    {"type": "ItemColumnView", "itemImage": {"ref": "icon", "component": "Image"},
     "selectImage": {"ref": "mark", "component": "Image"}}],
  "children": [
    {"name": "Icon", "id": "icon", "rect": {"size": [140, 140]},
     "components": [{"type": "Image"}, {"type": "ItemDragableView"}]},
    {"name": "Mark", "id": "mark", "active": false, "rect": {"size": [160, 160]},
     "components": [{"type": "Image", "color": "#F2B05E80", "raycastTarget": false}]}]})";

// It has no button and no column view, so it only fills a place in the grid. The item window tests
// recognise it by its object name.
const char* kEmptyCell = R"({"name": "EmptyCell", "rect": {"size": [160, 160]},
  "components": [{"type": "Image", "color": "#2B3A5C"}]})";

// The state names are the ones the tests read back from the animator. Opening fades in over 0.2 s
// and closing fades out over 0.4 s, and the time steps in the closing test are chosen around that
// second value. The Close button reaches the view through its onClick entry, so a tap on it runs
// the same Close method that code would call.
const char* kDetail = R"({"name": "ItemDetail", "rect": {"size": [100, 100]}, "components": [
    {"type": "ItemDetailView", "itemImage": {"ref": "picture", "component": "Image"},
     "itemDescription": {"ref": "description", "component": "Text"},
     "animator": {"ref": "detail", "component": "Animator"}, "contents": {"ref": "contents"}},
    {"type": "CanvasGroup"},
    {"type": "Animator", "states": [
      {"name": "ItemDetailViewOpen", "tracks": [{"property": "alpha", "keys": [[0, 0], [0.2, 1]]}]},
      {"name": "ItemDetailViewClose", "tracks": [{"property": "alpha", "keys": [[0, 1], [0.4, 0]]}]}]}],
  "id": "detail",
  "children": [
    {"name": "Contents", "id": "contents", "rect": {"size": [900, 900]}, "components": [{"type": "Image"}],
     "children": [
       {"name": "Picture", "id": "picture", "rect": {"size": [400, 400]}, "components": [{"type": "Image"}]},
       {"name": "Description", "id": "description", "position": [0, -300], "rect": {"size": [800, 200]},
        "components": [{"type": "Text", "fontSize": 40}]},
       {"name": "Close", "id": "close", "position": [380, 380], "rect": {"size": [100, 100]},
        "components": [{"type": "Image"},
                       {"type": "Button", "onClick": [{"target": {"ref": "detail", "component": "ItemDetailView"},
                                                       "method": "Close"}]}]}]}]})";

// Two ingredients and the result side by side. The item window test looks up the result picture by
// the child name "C", so renaming that child breaks it.
const char* kComposit =
    R"({"name": "ItemComposit", "id": "composit", "rect": {"size": [900, 400]}, "components": [
    {"type": "ItemCompositView", "itemA": {"ref": "a", "component": "Image"},
     "itemB": {"ref": "b", "component": "Image"}, "itemC": {"ref": "c", "component": "Image"}}],
  "children": [
    {"name": "A", "id": "a", "position": [-300, 0], "rect": {"size": [160, 160]}, "components": [{"type": "Image"}]},
    {"name": "B", "id": "b", "rect": {"size": [160, 160]}, "components": [{"type": "Image"}]},
    {"name": "C", "id": "c", "position": [300, 0], "rect": {"size": [160, 160]}, "components": [{"type": "Image"}]}]})";

// Returns the JSON of the Escape object with everything under it. The bar is put together first,
// because its list of button refs and its children both depend on the number of buttons, and is
// then placed into the UI canvas.
std::string Controller(int buttons) {
    std::string bar = R"({"name": "Bar", "id": "bar", "active": false, "position": [0, 880],
      "rect": {"size": [1080, 160]}, "components": [
        {"type": "SceneTransitionView", "buttonEnable": "ui/on", "buttonDiable": "ui/off",
         "animator": {"ref": "bar", "component": "Animator"}, "buttons": [)";
    std::string children;
    // Each pass adds a ref to the bar's list and the matching object to its children, both under
    // the same id. The comma goes before every entry but the first, so zero buttons still give
    // valid empty lists.
    for (int i = 0; i < buttons; ++i) {
        std::string id = "button" + std::to_string(i);
        bar +=
            std::string(i ? ", " : "") + R"({"ref": ")" + id + R"(", "component": "SceneTransitionButton"})";
        // Centres are 260 apart and buttons 240 wide, which leaves a gap of 20: x is -400, then
        // -140, then 120. The label has its own id, such as "button0label", and is no raycast
        // target, so a tap on the text reaches the button.
        children += std::string(i ? ", " : "") + R"({"name": "Button)" + std::to_string(i) + R"(", "id": ")" +
                    id + R"(", "position": [)" + std::to_string(-400 + 260 * i) +
                    R"(, 0], "rect": {"size": [240, 120]},
          "components": [{"type": "Image"}, {"type": "Button"},
            {"type": "SceneTransitionButton", "button": {"ref": ")" +
                    id + R"(", "component": "Button"},
             "backGround": {"ref": ")" +
                    id + R"(", "component": "Image"},
             "sceneDisplayName": {"ref": ")" +
                    id + R"(label", "component": "Text"}}],
          "children": [{"name": "Label", "id": ")" +
                    id + R"(label", "rect": {"size": [240, 120]},
                        "components": [{"type": "Text", "raycastTarget": false}]}]})";
    }
    bar += R"(]}, {"type": "Animator", "states": [
          {"name": "BlackOut", "tracks": [{"path": "Curtain", "property": "alpha", "keys": [[0, 0], [0.2, 1]]}]},
          {"name": "BlackIn", "tracks": [{"path": "Curtain", "property": "alpha", "keys": [[0, 1], [0.2, 0]]}]}]}],
      "children": [)" +
           children + R"(]})";

    // Views refer to each other by id, and these ids have to match the refs in the controller. The
    // item window and the bar start inactive, so a test has to run an event that shows the window
    // before it can use it. The grid holds 6 columns of 160 with gaps of 10, which takes 1010 of
    // the 1080 available. The canvas has sorting order 10, while the room's own canvas sets none.
    return R"({"name": "Escape", "id": "escape", "components": [
        {"type": "EscapeGameController", "repository": {"asset": "assets/Repo"},
         "escapeGameAudioPlayer": {"ref": "audio"}, "aDVWindowView": {"ref": "window"},
         "screenEffectView": {"ref": "effect"}, "itemWindowView": {"ref": "items"},
         "sceneTransitionView": {"ref": "bar", "component": "SceneTransitionView"},
         "canvasArry": [{"ref": "ui"}]},
        {"type": "EscapeGameBootstrap"}],
      "children": [
        {"name": "Audio", "id": "audio", "components": [
            {"type": "AudioSource", "playOnAwake": false, "loop": true},
            {"type": "AudioFader", "source": {"ref": "audio", "component": "AudioSource"}},
            {"type": "EscapeGameAudioPlayer", "bgmAudioSource": {"ref": "audio", "component": "AudioSource"},
             "seAudioSource": {"ref": "se", "component": "AudioSource"},
             "bgmAudioFader": {"ref": "audio", "component": "AudioFader"}}]},
        {"name": "SE", "id": "se", "components": [{"type": "AudioSource", "playOnAwake": false}]},
        {"name": "UI", "id": "ui", "rect": {"size": [1080, 1920]}, "components": [{"type": "Canvas", "sortingOrder": 10}],
         "children": [
          {"name": "ItemWindow", "id": "items", "active": false, "rect": {"size": [1080, 1920]}, "components": [
            {"type": "ItemWindowView", "grid": {"ref": "grid", "component": "GridLayoutGroup"},
             "itemColumnViewTemplate": {"template": "templates/ItemCell", "component": "ItemColumnView"},
             "emptyItemColumnViewTemplate": {"template": "templates/EmptyCell"},
             "itemDetailViewTemplate": {"template": "templates/ItemDetail", "component": "ItemDetailView"},
             "itemCompositViewTemplate": {"template": "templates/ItemComposit", "component": "ItemCompositView"}}],
           "children": [
            {"name": "Grid", "id": "grid", "position": [0, -780], "rect": {"size": [1080, 360]},
             "components": [{"type": "GridLayoutGroup", "cellSize": [160, 160], "spacing": [10, 10],
                             "childAlignment": "UpperCenter", "constraint": "FixedColumnCount",
                             "constraintCount": 6}]}]},
          )" +
           bar + R"(,
          {"name": "Message", "id": "window", "rect": {"size": [1080, 1920]}, "components": [
            {"type": "Image", "color": "#00000000"},
            {"type": "Button", "onClick": [{"target": {"ref": "window", "component": "ADVWindowView"},
                                            "method": "NextText"}]},
            {"type": "ADVWindowView",
             "textAnimation": {"ref": "line", "component": "Orvo.EscapeFramework.TextAnimation"}}],
           "children": [
            {"name": "Line", "id": "line", "position": [0, -500], "rect": {"size": [900, 300]}, "components": [
              {"type": "Text", "fontSize": 40, "raycastTarget": false},
              {"type": "Orvo.EscapeFramework.TextAnimation", "uiText": {"ref": "line", "component": "Text"}}]}]},
          {"name": "Effect", "id": "effect", "rect": {"size": [1080, 1920]}, "components": [
            {"type": "Image", "color": "#000000"}, {"type": "CanvasGroup"},
            {"type": "CanvasAlphaTween", "canvasGroup": {"ref": "effect", "component": "CanvasGroup"}},
            {"type": "ScreenEffectView", "canvasAlphaTween": {"ref": "effect", "component": "CanvasAlphaTween"},
             "canvasGroup": {"ref": "effect", "component": "CanvasGroup"},
             "image": {"ref": "effect", "component": "Image"}}]}]}]})";
}

}  // namespace

ViewRoom::ViewRoom(int transitionButtons) : buttons_(transitionButtons) {
    // All pictures share the same bytes but have their own paths. Tests tell them apart by the
    // sprite object, not by what it shows.
    for (const char* name : {"items/string", "items/pole", "items/rod", "items/coin", "ui/on", "ui/off"})
        h.Write(std::string("images/") + name + ".png", kPng);
    for (const char* name : {"decide", "discover", "cancel"})
        h.Write(std::string("sounds/se/") + name + ".wav", Wav());
    // These items are loaded as an asset and do not go through the row import, so the recipe of 釣竿
    // is written out by name next to its id columns. 紐 and 棒 are the only pair that combines; 硬貨
    // is there as the item that fits nothing. The ¥n in the first description is what the detail
    // view has to turn into a line break.
    h.Write("assets/Items.json", R"({"type": "ItemDataStore", "fields": {"items": [
        {"id": 1, "itemName": "紐", "sprite": "items/string", "itemDescription": "丈夫な紐。¥n船で使う。"},
        {"id": 2, "itemName": "棒", "sprite": "items/pole", "itemDescription": "長い棒"},
        {"id": 3, "itemName": "釣竿", "sprite": "items/rod", "合成1": 1, "合成2": 2,
         "itemCompostionInfos": [{"itemA": "紐", "itemB": "棒"}], "itemDescription": "手作りの釣竿"},
        {"id": 4, "itemName": "硬貨", "sprite": "items/coin", "itemDescription": "古い硬貨"}]}})");
    // The last value is the number of cells the window is topped up to: 3 held items leave 5 empty
    // cells. The sound paths have to match the files written above.
    h.Write("assets/Defins.json", R"({"type": "EscapeGameDefinsDataStore", "fields": {"決定音": "se/decide",
        "発見音": "se/discover", "キャンセル音": "se/cancel", "初期の空アイテム表示数": 8}})");
    h.Write("assets/Orders.json", R"({"type": "OrderEventDataStore", "fields": {"orderEvents": []}})");
    // An entry here does not create a scene file. A test still has to call WriteRoom for each
    // scene it goes to.
    h.Write("assets/Scenes.json", R"({"type": "GameSceneDataStore", "fields": {"escapeSceneObjects": [
        {"orvoSceneObject": {"_sceneName": "Hall"}, "stageTitle": "玄関"},
        {"orvoSceneObject": {"_sceneName": "Attic"}, "stageTitle": "屋根裏"},
        {"orvoSceneObject": {"_sceneName": "Cellar"}, "stageTitle": "地下室"},
        {"orvoSceneObject": {"_sceneName": "Dock"}, "stageTitle": "桟橋"},
        {"orvoSceneObject": {"_sceneName": "Tower"}, "stageTitle": "灯台"}]}})");
    h.Write("assets/Repo.json", R"({"type": "EscapeGameRepository", "fields": {
        "itemDataStore": {"asset": "assets/Items"}, "escapeGameDefinsDataStore": {"asset": "assets/Defins"},
        "orderEventDataStore": {"asset": "assets/Orders"}, "gameSceneDataStore": {"asset": "assets/Scenes"}}})");
    // The file names have to match the template paths in the item window's JSON.
    h.Write("templates/ItemCell.json", kCell);
    h.Write("templates/EmptyCell.json", kEmptyCell);
    h.Write("templates/ItemDetail.json", kDetail);
    h.Write("templates/ItemComposit.json", kComposit);
}

// The object's name is also its id and the last part of its path, as in "Canvas/Lock", so names
// should be unique within a room. Name and components are pasted in unescaped, and the components
// come without the enclosing brackets, which are added here.
void ViewRoom::WriteRoom(const std::string& name, const std::vector<RoomObject>& objects) {
    std::string canvas =
        R"({"name": "Canvas", "rect": {"size": [1080, 1920]}, "components": [{"type": "Canvas"}],
      "children": [)";
    for (size_t i = 0; i < objects.size(); ++i) {
        const RoomObject& o = objects[i];
        canvas += std::string(i ? "," : "") + R"({"name": ")" + o.name + R"(", "id": ")" + o.name +
                  R"(", "position": [)" + std::to_string(o.x) + ", " + std::to_string(o.y) +
                  R"(], "rect": {"size": [120, 120]}, "components": [)" + o.components + "]}";
    }
    canvas += "]}";
    std::string camera =
        R"({"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera"}]})";
    // Only the first call on this ViewRoom writes the controller, because it persists across
    // scenes and a second file with it would bring a second copy. The room written first must
    // therefore be the room started first. The comma belongs to this part, so leaving it out keeps
    // the list valid.
    std::string controller = controllerWritten_ ? "" : Controller(buttons_) + ",";
    controllerWritten_ = true;
    h.Write("scenes/" + name + ".json", R"({"objects": [)" + controller + camera + "," + canvas + "]}");
}

// Needs a scene that WriteRoom has written with the controller in it; the accessors dereference
// what they find without a check.
void ViewRoom::Start(const std::string& scene) {
    h.Load(scene);
    h.Frames(2);
}

// Looked up by path on every call, so no pointer is kept that a scene change could leave dangling.
ItemWindowView& ViewRoom::window() const {
    return *Path("Escape/UI/ItemWindow")->GetComponent<ItemWindowView>();
}
SceneTransitionView& ViewRoom::bar() const {
    return *Path("Escape/UI/Bar")->GetComponent<SceneTransitionView>();
}
ScreenEffectView& ViewRoom::effect() const {
    return *Path("Escape/UI/Effect")->GetComponent<ScreenEffectView>();
}
ADVWindowView& ViewRoom::message() const { return *Path("Escape/UI/Message")->GetComponent<ADVWindowView>(); }

// The ASSERT macros leave only this function. The calling test is marked as failed but goes on, so
// it must not rely on the tap having worked.
void ViewRoom::Tap(const std::string& path) {
    std::string reason;
    gh::GameObject* go = Path(path);
    ASSERT_TRUE(go) << "no object " << path;
    ASSERT_TRUE(gh::Input::Tap(go, &reason)) << reason;
}

void ViewRoom::Give(const std::string& item) {
    controller().GetItem(item);
    // The window takes up a changed list about once a second, and 1.05 s is just enough to pass
    // one such refresh.
    h.Step(1.05);
}

int ViewRoom::Played(const std::string& clip) const {
    int n = 0;
    // Only one-shot voices count, which leaves out looping music. The clip is compared by its bare
    // name, so tests ask for "discover", not "se/discover".
    for (const gh::Voice& v : gh::Mixer::Get().History())
        if (v.clip == clip && v.oneShot) ++n;
    return n;
}

}  // namespace viewroom
