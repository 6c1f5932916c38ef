/*
 * Checks the full-screen effect by reading its canvas group: the alpha over timed steps of a fade,
 * and whether its raycast blocking stops a press on the room's Door. The last test loads a second
 * room during a fade and expects both to be cleared.
 */
#include <gtest/gtest.h>

#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Input.h"
#include "tests/escape/view/ViewRoom.h"

using namespace viewroom;

namespace {

float Alpha(ViewRoom& r) { return r.effect().canvasGroup->alpha; }

void StartRoom(ViewRoom& r) {
    r.WriteRoom("Hall", {{"Door", R"({"type": "Image"}, {"type": "Button"})"}});
    r.WriteRoom("Attic", {});
    r.Start("Hall");
}

}  // namespace

TEST(ScreenEffect, FadesLinearlyOverOneSecondEachWay) {
    ViewRoom r;
    StartRoom(r);
    EXPECT_EQ(Alpha(r), 0);
    r.effect().BlackOut();
    r.h.Step(0.5);
    EXPECT_NEAR(Alpha(r), 0.5, 0.02);
    // The steps add up to 1.1 s, past the one-second fade, so the alpha must equal 1 exactly, not
    // nearly.
    r.h.Step(0.6);
    EXPECT_EQ(Alpha(r), 1) << "reaches the target on its last step";
    r.effect().UnBlackOut();
    r.h.Step(0.25);
    EXPECT_NEAR(Alpha(r), 0.75, 0.02);
    r.h.Step(1);
    EXPECT_EQ(Alpha(r), 0);
}

TEST(ScreenEffect, BlockingHoldsOffPressesUntilUnblocked) {
    ViewRoom r;
    StartRoom(r);
    std::string why;
    ASSERT_TRUE(gh::Input::CanTap(r.Path("Canvas/Door"), &why)) << why;
    r.effect().BlockRaycasts();
    EXPECT_FALSE(gh::Input::CanTap(r.Path("Canvas/Door"), &why));
    EXPECT_NE(why.find("Effect"), std::string::npos) << why;
    r.effect().UnBlockRaycasts();
    EXPECT_TRUE(gh::Input::CanTap(r.Path("Canvas/Door"), &why)) << why;
}

TEST(ScreenEffect, ASceneLoadMidFadeEndsTheEffectForGood) {
    ViewRoom r;
    StartRoom(r);
    r.effect().BlockRaycasts();
    r.effect().BlackOut();
    r.h.Step(0.4);
    gh::SceneManager::LoadScene("Attic");
    r.h.Frames(1);
    EXPECT_EQ(Alpha(r), 0);
    EXPECT_FALSE(r.effect().canvasGroup->blocksRaycasts);
    // The fade had 0.6 s left when the scene changed; a full second gives any leftover fade time
    // to show itself.
    r.h.Step(1);
    EXPECT_EQ(Alpha(r), 0) << "the interrupted fade does not carry on in the new room";
}
