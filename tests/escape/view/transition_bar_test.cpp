/*
 * Checks the bar of buttons that moves the player between rooms. Scene-load events unlock
 * destinations by title, the bar turns them into active buttons, and a press runs a black-out, the
 * scene load and a black-in, with IsTranstioning true until the end. The tests compare snapshots
 * of the active buttons and step time through a move to see each stage.
 */
#include <gtest/gtest.h>

#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"
#include "tests/escape/view/ViewRoom.h"

using namespace viewroom;

namespace {

// Scene-load events that unlock destinations by stage title, in order.
RoomObject Unlock(const std::string& name, const std::string& title) {
    return {name,
            R"({"type": "Image"}, {"type": "Button"}, {"type": "GameEvent", "EventType": "ステージ遷移先追加",
        "EventExecuteTiming": "シーン読み込み時", "AddTransitionSceneName": ")" +
                title + R"("})"};
}

struct Shown {
    std::string label;
    bool enabledBackground;
    bool pressable;
    bool operator==(const Shown&) const = default;
};

// Inactive buttons are left out, so the result's length is the number of destinations on show and
// its order is that of the bar. Comparing whole vectors therefore checks count, order and state
// together.
std::vector<Shown> Buttons(ViewRoom& r) {
    std::vector<Shown> out;
    for (auto& button : r.bar().buttons) {
        if (!button->gameObject()->activeSelf()) continue;
        out.push_back({button->sceneDisplayName->text, button->backGround->sprite == r.bar().buttonEnable,
                       button->button->interactable});
    }
    return out;
}

}  // namespace

TEST(TransitionBar, ShowsUnlockedRoomsInOrderWithTheRoomNowLoadedEnabledAndNotPressable) {
    ViewRoom r(4);
    r.WriteRoom("Hall", {Unlock("A", "玄関"), Unlock("B", "屋根裏"), Unlock("C", "地下室"),
                         Unlock("D", "桟橋"), Unlock("E", "灯台")});
    r.Start("Hall");
    EXPECT_TRUE(r.Path("Escape/UI/Bar")->activeSelf()) << "unlocking shows the bar";
    EXPECT_EQ(
        Buttons(r),
        (std::vector<Shown>{
            {"玄関", true, false}, {"屋根裏", false, true}, {"地下室", false, true}, {"桟橋", false, true}}))
        << "five destinations on four buttons: the first four";
    auto* hall = r.bar().buttons[0]->backGround.get();
    EXPECT_EQ(hall->rectTransform()->sizeDelta, r.bar().buttonEnable->size) << "sized to its picture";
}

TEST(TransitionBar, ANewlyUnlockedRoomAppearsWithinTheRefreshInterval) {
    ViewRoom r;
    r.WriteRoom("Hall", {Unlock("A", "玄関")});
    r.Start("Hall");
    ASSERT_EQ(Buttons(r).size(), 1u);
    // The title goes straight into the store with no event run, so the bar has to pick it up on
    // its own refresh, within the 0.42 s stepped next.
    r.store().AddTransitionScene("屋根裏");
    r.h.Step(0.42);
    EXPECT_EQ(Buttons(r), (std::vector<Shown>{{"玄関", true, false}, {"屋根裏", false, true}}));
}

TEST(TransitionBar, PressingTwiceQuicklyMovesOnceAndTheNewRoomCannotBePressed) {
    ViewRoom r;
    r.WriteRoom("Hall", {Unlock("A", "玄関"), Unlock("B", "屋根裏")});
    r.WriteRoom("Attic", {});
    r.Start("Hall");
    int loads = 0;
    // Connected after Start, so the first load of Hall is not counted. The handler holds a
    // reference to the local loads, so it must be disconnected before the test returns.
    auto connection =
        gh::SceneManager::sceneLoaded().Connect([&](gh::Scene*, gh::LoadSceneMode) { ++loads; });

    r.Tap("Escape/UI/Bar/Button1");
    EXPECT_TRUE(r.bar().IsTranstioning());
    r.h.Step(0.1);
    r.Tap("Escape/UI/Bar/Button1");  // within the 200 ms black-out
    // This makes 0.25 s since the first press: the 200 ms black-out is over and Attic is loaded,
    // but the black-in is still running. The next 0.25 s finishes it.
    r.h.Step(0.15);
    EXPECT_EQ(gh::SceneManager::GetActiveScene()->name, "Attic");
    EXPECT_TRUE(r.bar().IsTranstioning()) << "the black-in follows the load";
    r.h.Step(0.25);
    EXPECT_FALSE(r.bar().IsTranstioning());
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(r.Played("decide"), 1);

    EXPECT_EQ(Buttons(r), (std::vector<Shown>{{"玄関", false, true}, {"屋根裏", true, false}}))
        << "shown at once after the move";
    std::string why;
    EXPECT_FALSE(gh::Input::CanTap(r.Path("Escape/UI/Bar/Button1"), &why));
    r.Tap("Escape/UI/Bar/Button0");
    r.h.Step(0.5);
    EXPECT_EQ(gh::SceneManager::GetActiveScene()->name, "Hall");
    EXPECT_EQ(loads, 2);
    connection.Disconnect();
}

TEST(TransitionBar, AMoveFinishesEvenWhenTheBarIsHiddenDuringIt) {
    ViewRoom r;
    r.WriteRoom("Hall", {Unlock("A", "玄関"), Unlock("B", "屋根裏")});
    r.WriteRoom("Attic", {});
    r.Start("Hall");
    r.Tap("Escape/UI/Bar/Button1");
    // Hidden before any time passes, so the black-out, the load and the black-in all have to run
    // while the bar is inactive.
    r.Path("Escape/UI/Bar")->SetActive(false);
    r.h.Step(0.5);
    EXPECT_EQ(gh::SceneManager::GetActiveScene()->name, "Attic");
    EXPECT_FALSE(r.bar().IsTranstioning()) << "a later move is not locked out";
}
