#include <gtest/gtest.h>

#include "engine/io/Prefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "outgame/extras/ExtraEntryView.h"
#include "tests/outgame/OutGameFixture.h"

namespace {

using namespace outgametest;
using Orvo::WVRNEscape::ExtraEntryView;
using Orvo::WVRNEscape::ItemType;

// An entry of the extras as a scene object: its title, description, locked text, lock and the
// button that opens it, for a story item (story 7, played in "Story") or a keepsake (4, shown
// in "Viewer").
std::string Entry(const char* name, const char* kind, int value) {
    const std::string n = name;
    return R"({"name": ")" + n + R"(", "components": [{"type": "ExtraEntryView", "itemType": ")" + kind +
           R"(", "value": )" + std::to_string(value) + R"(, "storyScene": "Story",
        "viewer": {"ref": "viewer", "component": "Dialog"}, "titleText": {"ref": ")" +
           n + R"(Title", "component": "Text"},
        "descriptionText": {"ref": ")" +
           n + R"(Text", "component": "Text"}, "lockedText": {"ref": ")" + n +
           R"(Locked", "component": "Text"},
        "openButton": {"ref": ")" +
           n + R"(Open", "component": "Button"}, "lockMark": {"ref": ")" + n + R"(Lock"}}], "children": [
        {"name": "Title", "id": ")" +
           n + R"(Title", "components": [{"type": "Text"}]},
        {"name": "Text", "id": ")" +
           n + R"(Text", "components": [{"type": "Text"}]},
        {"name": "Locked", "id": ")" +
           n + R"(Locked", "components": [{"type": "Text"}]},
        {"name": "Lock", "id": ")" +
           n + R"(Lock"},
        {"name": "Open", "id": ")" +
           n +
           R"(Open", "rect": {"size": [200, 100]}, "components": [{"type": "Image"}, {"type": "Button"}]}]})";
}

const char* kTable = R"({"type": "OutGameDataStore", "fields": {"shopItemVOs": [
    {"id": 1, "名称": "チケット", "交換ダイヤ": 3, "商品説明": "-", "タイプ": "チケット", "値": 7},
    {"id": 2, "名称": "手記", "交換ダイヤ": 5, "商品説明": "物語", "タイプ": "ストーリー", "値": 7},
    {"id": 3, "名称": "絵はがき", "交換ダイヤ": 1, "商品説明": "港の絵", "タイプ": "おまけ", "値": 4}]}})";

}  // namespace

// Each entry is named from the exchange row that gives it (by kind and value, never a row of
// another kind with the same value), locked with its price until had, then opened by its button:
// a story in its own scene, a keepsake in the viewer.
TEST(Extras, EntriesAreLockedWithTheirPriceUntilHadThenOpen) {
    struct Case {
        const char* stories;
        const char* keepsakes;
        bool story, keepsake;
    };
    for (const Case& c :
         {Case{"[]", "", false, false}, Case{"[7]", "", true, false},
          Case{"[]", R"({"owned":[4]})", false, true}, Case{"[3,7]", R"({"owned":[1,4]})", true, true}}) {
        const std::string what = std::string(c.stories) + " " + c.keepsakes;
        gh::test::Harness h;
        WriteTables(h);
        h.Write("assets/OutGameDataStore.json", kTable);
        h.Write("scenes/Story.json", R"({"objects": [{"name": "Here"}]})");
        StoreOutGame(0, c.stories);
        if (*c.keepsakes) gh::Prefs::SetString("KeepsakesKey", c.keepsakes);
        LoadControllers(h);
        WriteScreen(
            h, "Extras",
            R"({"name": "Canvas", "rect": {"size": [1080, 1920]}, "components": [{"type": "Canvas"}], "children": [)" +
                Entry("Journal", "ストーリー", 7) + ", " + Entry("Postcard", "おまけ", 4) + R"(,
            {"name": "Viewer", "id": "viewer", "active": false, "components": [{"type": "Dialog"}]}]})");
        h.Load("Extras");
        h.Frames(1);
        auto text = [&](const char* path) { return h.FindPath(path)->GetComponent<gh::Text>()->text; };
        EXPECT_EQ(text("Canvas/Journal/Title"), "手記");
        EXPECT_EQ(text("Canvas/Postcard/Text"), "港の絵");
        EXPECT_EQ(h.FindPath("Canvas/Journal/Open")->activeSelf(), c.story) << what;
        EXPECT_EQ(h.FindPath("Canvas/Journal/Lock")->activeSelf(), !c.story) << what;
        EXPECT_EQ(h.FindPath("Canvas/Journal/Locked")->activeSelf(), !c.story) << what;
        EXPECT_EQ(text("Canvas/Journal/Locked"), "交換所で◆5と交換");
        EXPECT_EQ(h.FindPath("Canvas/Postcard/Open")->activeSelf(), c.keepsake) << what;
        EXPECT_EQ(text("Canvas/Postcard/Locked"), "交換所で◆1と交換");

        h.FindPath("Canvas/Postcard")->GetComponent<ExtraEntryView>()->Open();
        EXPECT_EQ(h.FindPath("Canvas/Viewer")->activeSelf(), c.keepsake) << what;
        h.FindPath("Canvas/Journal")->GetComponent<ExtraEntryView>()->Open();
        h.Step(1);
        EXPECT_EQ(gh::SceneManager::GetActiveScene()->name, c.story ? "Story" : "Extras") << what;
    }
}
