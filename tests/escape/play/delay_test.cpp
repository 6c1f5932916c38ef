/*
 * Checks delayed actions by stepping frames and time: a tool that runs a callback on an object of
 * its own, and a component that activates a target named in the scene. A scene is loaded first,
 * because the tool's object is expected to belong to the active one.
 */
#include <gtest/gtest.h>

#include "engine/object/Find.h"
#include "engine/scene/SceneManager.h"
#include "escape/events/DelaySetactive.h"
#include "escape/events/DelayTool.h"
#include "tests/support/Harness.h"

using namespace Orvo::EscapeFramework;

TEST(DelayTool, EachDelayRunsOnceOnItsOwnObjectAndStopEndsIt) {
    gh::test::Harness h;
    h.Write("scenes/Here.json", R"({"objects": []})");
    h.Load("Here");
    int ran = 0, stopped = 0;
    DelayTool* first = DelayTool::Tools();
    DelayTool* second = DelayTool::Tools();
    EXPECT_NE(first->gameObject(), second->gameObject());
    EXPECT_EQ(first->gameObject()->name, "delayObject");
    EXPECT_EQ(first->gameObject()->scene()->name, "Here");
    first->Delay(0, [&] { ++ran; });
    EXPECT_EQ(ran, 0) << "a zero delay still waits for a later frame";
    auto handle = second->Delay(0.5f, [&] { ++stopped; });
    // A Ref turns false once its object is destroyed, so it can be tested after the tool is gone,
    // unlike the raw pointer.
    gh::Ref<gh::GameObject> firstObject = first->gameObject();
    h.Frames(2);
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(firstObject) << "the tool's object goes once its action ran";
    // Stopped well before its 0.5 seconds are up; the full second that follows would otherwise
    // have run it.
    second->Stop(handle);
    h.Step(1.0);
    EXPECT_EQ(stopped, 0);
    EXPECT_TRUE(gh::FindAll<DelayTool>().empty());
}

TEST(DelaySetactive, ActivatesItsTargetAfterItsDelay) {
    gh::test::Harness h;
    h.Write("scenes/Here.json", R"({"objects": [
        {"name": "Later", "id": "later", "active": false},
        {"name": "Timer", "components": [{"type": "DelaySetactive", "target": {"ref": "later"}, "delayTime": 1.5}]}]})");
    h.Load("Here");
    // 1.4 falls just short of the 1.5 delay, and the further 0.2 passes it.
    h.Step(1.4);
    EXPECT_FALSE(h.FindPath("Later")->activeSelf());
    h.Step(0.2);
    EXPECT_TRUE(h.FindPath("Later")->activeSelf());
}
