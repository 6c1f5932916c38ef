/*
 * Calls the controller directly, as code outside the events would, and then the music player and
 * the fader. Changes to the user's progress can be read back at once, while the item list callback
 * reports either on a composition or at the next pass, so the tests take care over where they run
 * frames. The audio tests count frames because the fader moves by one hundredth in each. The
 * fader's own test builds its object by hand and needs no room.
 */
#include <gtest/gtest.h>

#include "engine/io/Prefs.h"
#include "engine/media/AudioSource.h"
#include "engine/media/Mixer.h"
#include "engine/object/World.h"
#include "engine/scene/DataAsset.h"
#include "tests/escape/play/Room.h"

using namespace room;

namespace {

// A null entry stands for a held item with no catalogue data; it keeps its place in the list as
// "(none)".
std::vector<std::string> Names(const std::vector<const IItemDataVO*>& items) {
    std::vector<std::string> out;
    for (auto* item : items) out.push_back(item ? item->ItemName() : "(none)");
    return out;
}

}  // namespace

TEST(EscapeGameController, ComposesHeldItemsByTheFirstMatchingRecipe) {
    Room r;
    r.WriteScene("Room", {});
    r.Start();
    EscapeGameController& c = r.controller();
    std::vector<std::string> composed;
    std::vector<std::vector<std::string>> lists;
    c.SetSynthesizeItemsCallBack([&](const IItemDataVO* a, const IItemDataVO* b, const IItemDataVO* result) {
        composed = {a->ItemName(), b->ItemName(), result->ItemName()};
    });
    c.AddUserItemListChangeCallBack(
        [&](const std::vector<const IItemDataVO*>& items) { lists.push_back(Names(items)); });
    // Two 紐 and one 棒 are held, so one 紐 must be left over after a composition.
    for (const char* item : {"紐", "棒", "紐"}) c.GetItem(item);

    // The arguments are in the order that 偽竿 lists its ingredients, yet 釣竿 is found, so argument
    // order plays no part.
    EXPECT_EQ(c.JugSynthesizeable("棒", "紐"), "釣竿") << "the earlier catalogue entry wins";
    // Two 紐 are held but no recipe joins them, so nothing is composed and the list callback stays
    // silent.
    EXPECT_EQ(c.SynthesizeItems("紐", "紐"), "");
    EXPECT_TRUE(lists.empty());
    EXPECT_EQ(c.SynthesizeItems("棒", "紐"), "釣竿");
    EXPECT_EQ(composed, (std::vector<std::string>{"棒", "紐", "釣竿"}));
    // A composition reports the list without waiting for a frame, and once only, although two
    // items leave and one arrives.
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0], (std::vector<std::string>{"紐", "釣竿"}))
        << "one of each ingredient goes, the result comes last";
}

TEST(EscapeGameController, ProgressChangedFromOutsideReachesTheItemWindowAtTheNextPass) {
    Room r;
    r.WriteScene("Room", {});
    r.Start();
    EscapeGameController& c = r.controller();
    std::vector<std::vector<std::string>> lists;
    int passes = 0;
    c.AddEventExecuteCallBack([&](const std::vector<gh::Ref<GameEvent>>&) { ++passes; });
    c.AddUserItemListChangeCallBack(
        [&](const std::vector<const IItemDataVO*>& items) { lists.push_back(Names(items)); });
    c.GetItem("棒");
    // An item unknown to the catalogue is still held; it reaches the callback as a null entry.
    c.GetItem("カタログに無い物");
    c.IncreaseCountEvent("n", 5);
    // Counts may go below zero: 0 + 5 - 7 gives -2.
    c.DecreaseCountEvent("n", 7);
    EXPECT_TRUE(lists.empty());
    // The four changes above share one pass and one list report, and the remaining frames of this
    // second add no more.
    r.h.Step(1.0);
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0], (std::vector<std::string>{"棒", "(none)"}));
    EXPECT_EQ(passes, 1);
    EXPECT_EQ(c.GetNumberEventValue("n"), -2);
    EXPECT_EQ(c.GetNumberEventValue("unknown"), 0);
    EXPECT_TRUE(c.GetItemPossession("棒"));
    c.LostItem("棒");
    EXPECT_FALSE(c.GetItemPossession("棒"));
    EXPECT_EQ(c.GetItemDataFromName("釣竿")->ItemDescription(), "");
    EXPECT_EQ(c.GetItemDataFromName("無い"), nullptr);
    EXPECT_EQ(c.GetEscapeGameDefins()->MAX_ITEM_LIST_COUNT(), 8);
}

TEST(EscapeGameController, TransitionScenesKeepTheUnlockOrderAndLeaveOutUnknownTitles) {
    Room r;
    r.WriteScene("Room", {});
    r.Start();
    // 地下室 is stored like the others but matches no stageTitle, so it is dropped from the result.
    // The other two come out as Attic, Room, the reverse of their catalogue order, which shows
    // that the unlock order is used.
    for (const char* title : {"屋根裏", "地下室", "玄関"}) r.store().AddTransitionScene(title);
    std::vector<std::string> scenes;
    for (auto& s : r.controller().GetTransitionScenes()) scenes.push_back(s.OrvoSceneObject().SceneName());
    EXPECT_EQ(scenes, (std::vector<std::string>{"Attic", "Room"}));
}

TEST(EscapeGameController, HintsAndDebugDumps) {
    Room r;
    r.WriteScene("Room", {});
    r.Start();
    EscapeGameController& c = r.controller();
    c.ShowHintDisplay();
    c.HideHintDisplay();
    // One request to show the hint makes two calls on the view, the display first and then its
    // dialog.
    EXPECT_EQ(r.view<TestHintView>().calls,
              (std::vector<std::string>{"ShowHintDisplay", "SetHintDialog", "HideHintDisplay"}));
    c.GetItem("紐");
    c.SetCountEvent("n", 3);
    r.store().SetEventFlag({"f", true});
    r.store().AddUserOrderEvent("宝箱の順番", "青");
    c.DumpUserdata();
    c.DebugDumpCountEvents();
    // Only 青 was entered, so the line with 緑 can come only from the answer in the order asset.
    for (const char* line : {"紐", "n:3", "f:True", "青", "＝＝＝＝＝＝＝＝", "宝箱の順番:緑"})
        EXPECT_TRUE(r.h.Logged(line)) << line;
    c.ClearUserData();
    EXPECT_TRUE(r.store().Items().empty());
}

TEST(EscapeGameController, TheSavedRecordSurvivesARestart) {
    Room r;
    r.WriteScene("Room",
                 {{"Give", R"("EventType": "アイテムイベント", "EventExecuteTiming": "クリックされた時",
                                      "ItemName": "鍵")"}});
    r.Start();
    // The item is given through a real tap, so the save happens on the same path as in play.
    r.Tap("Give");
    r.h.Frames(1);
    // A new process: nothing in memory, only what reached the prefs file.
    gh::World::Reset();
    // The user data is reached through the repository asset, so a cached copy could still hold the
    // item and hide a missing save.
    gh::Assets::ClearCache();
    gh::Prefs::Reload();
    r.Start();
    EXPECT_TRUE(r.store().InPossessionItem("鍵"));
}

TEST(EscapeGameAudioPlayer, KeepsTheSameClipSwitchesOthersAndFadesOut) {
    Room r;
    r.WriteScene("Room", {});
    r.Start();
    auto& player = *r.h.Find<EscapeGameAudioPlayer>();
    auto& source = *player.bgmAudioSource;
    auto town = gh::AudioClip::Make("town", 30);
    auto sea = gh::AudioClip::Make("sea", 30);

    player.PlayAudio(town);
    r.h.Step(0.5);
    double started = source.time();
    // A separately made clip of the same name and length counts as the one already playing.
    player.PlayAudio(gh::AudioClip::Make("town", 30));
    EXPECT_GE(source.time(), started) << "the clip already playing is not restarted";
    player.PlayAudio(sea);
    EXPECT_EQ(source.clip->name, "sea");
    EXPECT_TRUE(gh::Mixer::Get().IsPlayingClip("sea"));
    EXPECT_FALSE(gh::Mixer::Get().IsPlayingClip("town"));

    // The fader starts at volume 0, so a hundred frames bring it to full.
    r.h.Frames(100);
    EXPECT_FLOAT_EQ(source.volume, 1);
    player.StopBGM();
    // Fifty of the hundred fade-out steps give 0.5; the tolerance allows for one step more or
    // less.
    r.h.Frames(50);
    EXPECT_NEAR(source.volume, 0.5f, 0.011f);
    EXPECT_TRUE(source.isPlaying()) << "the fade brings the music down; the source is not stopped";
    // Makes 101 frames since StopBGM, one past the hundred steps, by which time the source is
    // disabled.
    r.h.Frames(51);
    EXPECT_FALSE(source.enabled());
    EXPECT_FALSE(gh::Mixer::Get().IsPlayingClip("sea"));

    // A null clip stops the music, so the two entries counted below are both effects.
    player.PlayAudio(nullptr);
    EXPECT_FALSE(source.isPlaying());
    player.PlaySE(town);
    player.PlaySE(town);
    EXPECT_EQ(gh::Mixer::Get().Playing().size(), 2u) << "effects overlap";
}

TEST(AudioFader, FadesInOneHundredthAFrameFromWhereItStood) {
    gh::test::Harness h;
    auto* go = gh::GameObject::Create("Music");
    auto* source = go->AddComponent<gh::AudioSource>();
    // The object is inactive while the fader is set up, so the source and the volume are in place
    // before the fader is enabled.
    go->SetActive(false);
    auto* fader = go->AddComponent<AudioFader>();
    fader->source = source;
    fader->volume = 40;
    go->SetActive(true);
    EXPECT_FLOAT_EQ(source->volume, 0.4f);
    // 40 + 59 = 99: one step for each frame, and none extra for the enabling itself.
    h.Frames(59);
    EXPECT_EQ(fader->volume, 99);
    h.Frames(1);
    EXPECT_FLOAT_EQ(source->volume, 1.0f);
    // Disabling the fader starts a fade-out: 30 frames take the volume from 100 to 70.
    fader->SetEnabled(false);
    h.Frames(30);
    fader->SetEnabled(true);
    EXPECT_EQ(fader->volume, 70) << "a fade-in after an interrupted fade-out starts where the volume stood";
    // Deactivating the whole object, unlike disabling the fader, stops the sound at once.
    go->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
}
