/*
 * Drives a small splash scene, written as JSON into a harness, to pin down two things: when the
 * escape controller comes into being and outlives later loads, and how far the item window shifts
 * on a tall screen. WriteSplash has to run before the scene is loaded, as it supplies the scenes
 * and templates that the load asks for. The harness's clock moves on by explicit steps, so the
 * times in the tests are exact limits.
 */
#include <gtest/gtest.h>

#include "engine/object/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Screen.h"
#include "escape/controller/EscapeGameController.h"
#include "tests/support/Harness.h"

namespace {

using Orvo::EscapeFramework::EscapeGameController;

// A splash scene whose escape controller template carries an item window at height 0.
void WriteSplash(gh::test::Harness& h) {
    h.Write("templates/EscapeController.json", R"({"name": "EscapeController", "components": [
        {"type": "EscapeGameController", "repository": {"asset": "assets/Repo"}, "itemWindowView": {"ref": "items"}}],
      "children": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "ItemWindow", "id": "items", "rect": {"size": [1080, 1920]},
         "components": [{"type": "ItemWindowView"}]}]}]})");
    h.Write("assets/Repo.json", R"({"type": "EscapeGameRepository", "fields": {}})");
    h.Write("scenes/Splash.json", R"({"objects": [{"name": "Splash", "components": [
        {"type": "SplashScene", "escapeController": {"template": "templates/EscapeController"}}]}]})");
    h.Write("scenes/23_Title.json", R"({"objects": [{"name": "Title"},
        {"name": "UnderItems", "components": [{"type": "TallScreenAdjuster", "isUnderItemWindow": true}]}]})");
    h.Write("scenes/Room.json", R"({"objects": [{"name": "Room"}]})");
}

}  // namespace

TEST(Splash, AfterItsWaitMakesTheLastingControllerAndGoesToTheTitle) {
    gh::test::Harness h;
    WriteSplash(h);
    h.Load("Splash");
    // The two steps straddle the end of the wait: nothing may exist at 1.45 s, and both the
    // controller and the title must be there at 1.55 s.
    h.Step(1.45);
    EXPECT_EQ(h.Find<EscapeGameController>(), nullptr);
    EXPECT_EQ(gh::SceneManager::GetActiveScene()->name, "Splash");
    h.Step(0.1);
    ASSERT_NE(h.Find<EscapeGameController>(), nullptr);
    EXPECT_EQ(gh::SceneManager::GetActiveScene()->name, "23_Title");

    // Held from before the load, because a lookup afterwards could find a newly made controller
    // and hide the loss of this one.
    gh::Ref<EscapeGameController> controller = h.Find<EscapeGameController>();
    gh::SceneManager::LoadScene("Room");
    h.Frames(2);
    EXPECT_TRUE(controller) << "kept across scene loads";
    EXPECT_EQ(gh::FindAll<EscapeGameController>().size(), 1u);
}

TEST(Splash, TheItemWindowMovesDownOnceOnATallScreenAndWhatLiesUnderItUp) {
    struct Case {
        int width, height;
        float y;
    };
    // The ratio of height to width decides, with 2 as the limit: 2160 / 1080 is exactly 2 and
    // moves, 2159 / 1080 falls just short. 720 x 1600 moves too, at about 2.2, although it has
    // fewer pixels in height than the unmoved 1080 x 1920.
    for (const Case& c :
         {Case{1080, 1920, 0}, Case{1080, 2159, 0}, Case{1080, 2160, -80}, Case{720, 1600, -80}}) {
        gh::test::Harness h;
        gh::Screen::SetSize(c.width, c.height);
        WriteSplash(h);
        h.Load("Splash");
        h.Step(1.6);
        auto* controller = h.Find<EscapeGameController>();
        ASSERT_TRUE(controller);
        gh::GameObject* window = controller->itemWindowView.component()->gameObject();
        EXPECT_FALSE(window->activeSelf()) << "the controller hides it until an event shows it";
        // Shown twice because a shift applied at each showing would add up to -160 by the second
        // round.
        for (int shown = 0; shown < 2; ++shown) {
            controller->ShowItemWindow();
            h.Frames(2);
            controller->ItemWindowView()->Hide();
        }
        EXPECT_EQ(window->transform()->localPosition.y, c.y) << c.width << " x " << c.height;
        // For the unmoved sizes this expects -0.0f, which compares equal to 0.
        EXPECT_EQ(h.FindPath("UnderItems")->transform()->localPosition.y, -c.y)
            << "what lies under it moves up";
    }
}
