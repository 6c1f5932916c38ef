/*
 * Gives the player an item and a flag, presses the start button, and checks that the store holds
 * neither and that the JSON saved under EscapeGameSaveData has all five lists empty.
 */
#include <gtest/gtest.h>

#include "tests/escape/view/ViewRoom.h"

using namespace viewroom;

TEST(StartButton, PressingItDiscardsTheRoomProgress) {
    ViewRoom r;
    r.WriteRoom("Hall", {{"Start", R"({"type": "Image"}, {"type": "StartButtonView"})"}});
    r.Start("Hall");
    r.controller().GetItem("紐");
    r.store().SetEventFlag({"opened", true});
    r.Tap("Canvas/Start");
    EXPECT_TRUE(r.store().Items().empty());
    EXPECT_FALSE(r.store().GetEventFlagValue("opened"));
    EXPECT_EQ(r.h.Prefs("EscapeGameSaveData"),
              R"({"items":[],"eventFlags":[],"countEvents":[],"userOrderEvents":[],"transitionScenes":[]})");
}
