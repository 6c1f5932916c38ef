/*
 * Tests the tween library: easing curves as plain functions, then tweens, sequences, shakes and
 * delayed calls advanced by the frame loop at 1/60 s a frame. A tween is built by chaining
 * options, steps once a frame by passing eased values to a setter, and ends by finishing, by
 * Complete or Kill, or by losing its target. Expected values follow from counting frames, so most
 * checks compare a value or a frame number after a fixed number of frames.
 */
#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/object/World.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Shake.h"
#include "engine/tween/TransformTweens.h"
#include "tests/support/Harness.h"

namespace {

namespace tw = gh::tween;
using tw::Ease;

class Tweens : public ::testing::Test {
  protected:
    // Each test starts from frame 0 with no tweens, which checks on absolute frames and on
    // ActiveTweenCount depend on.
    void SetUp() override { gh::test::ResetEngine(); }
    void TearDown() override { gh::test::ResetEngine(); }
};

void Frames(int n) {
    for (int i = 0; i < n; ++i) gh::FrameLoop::RunFrame(1.0 / 60);
}

TEST(Easing, EveryCurveRunsFromZeroToOneAndKeepsTheGamesNumbering) {
    // In the order the game's animation settings number them.
    const std::vector<std::string> names{
        "InQuad",    "OutQuad",    "InOutQuad",  "InCubic",      "OutCubic",    "InOutCubic", "InQuart",
        "OutQuart",  "InOutQuart", "InQuint",    "OutQuint",     "InOutQuint",  "InSine",     "OutSine",
        "InOutSine", "InExpo",     "OutExpo",    "InOutExpo",    "InCirc",      "OutCirc",    "InOutCirc",
        "Linear",    "Spring",     "InBounce",   "OutBounce",    "InOutBounce", "InBack",     "OutBack",
        "InOutBack", "InElastic",  "OutElastic", "InOutElastic", "Punch"};
    // Guards the loop, which uses the enum value as an index into names. A curve inserted in the
    // middle of the enum would make later names mismatch.
    ASSERT_EQ(static_cast<int>(names.size()), tw::kEaseCount);
    for (int i = 0; i < tw::kEaseCount; ++i) {
        Ease e = static_cast<Ease>(i);
        EXPECT_EQ(tw::EaseName(e), names[i]);
        EXPECT_EQ(tw::EaseFromName(names[i]), e);
        EXPECT_NEAR(tw::Evaluate(e, 0), 0, 1e-5) << names[i];
        float end = e == Ease::Punch ? 0.f : 1.f;  // a punch comes back to where it started
        EXPECT_NEAR(tw::Evaluate(e, 1), end, 1e-5) << names[i];
        EXPECT_NEAR(tw::Evaluate(e, 2), end, 1e-5) << names[i] << ": progress is clamped";
    }
    // Lookup is case-sensitive: "InOutQuad" is known, this spelling is not.
    EXPECT_FALSE(tw::EaseFromName("inoutquad"));
}

TEST(Easing, ShapesMatchTheStandardFormulas) {
    struct Case {
        Ease ease;
        float t, value;
    };
    // The values can be worked out by hand: OutQuart at 0.5 is 1 - 0.5^4 = 0.9375, and InOutQuint
    // at 0.25 is 16 x 0.25^5 = 0.015625. In and Out forms mirror each other, so InBounce at 0.5 is
    // 1 - 0.765625. Back, Elastic and Spring may leave the range 0 to 1.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},         {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},   {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutQuart, 0.5f, 0.9375f},    {Ease::InOutQuint, 0.25f, 0.015625f},
        {Ease::InSine, 0.5f, 0.29289f},     {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InExpo, 0.5f, 0.03125f},     {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::OutCirc, 0.5f, 0.86603f},    {Ease::InCirc, 0.5f, 0.13397f},
        {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::InBack, 0.5f, -0.0876975f},  {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.5f, 0.5f},      {Ease::OutElastic, 0.1f, 1.25f},
        {Ease::InElastic, 0.9f, -0.25f},    {Ease::InOutElastic, 0.5f, 0.5f},
        {Ease::Spring, 0.5f, 1.05102f},     {Ease::Punch, 0.05f, 0.61237f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(tw::Evaluate(c.ease, c.t), c.value, 1e-4) << tw::EaseName(c.ease) << " at " << c.t;
}

TEST_F(Tweens, ValueTimingDelayAndTimeScale) {
    std::vector<float> values;
    int completed = 0;
    tw::Tween t = tw::Value(0.f, 10.f, 1.0, [&](float v) { values.push_back(v); })
                      .SetEase(Ease::Linear)
                      .OnComplete([&] { ++completed; });
    // Half of the 60 frames that one second takes, so a linear run from 0 to 10 stands at 5.
    Frames(30);
    EXPECT_NEAR(values.back(), 5, 1e-3);
    Frames(30);
    EXPECT_FLOAT_EQ(values.back(), 10);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(t.IsActive());
    Frames(5);
    EXPECT_EQ(values.size(), 60u) << "one step a frame, none after the end";

    struct Case {
        const char* name;
        double delay;
        bool unscaled;
        double timeScale;
        int endFrame;
    };
    // End frames are delay plus duration over the time a frame adds: (0.5 + 1) x 60 = 90, and 60 /
    // 0.5 = 120 at half speed. Unscaled time ignores the scale and stays at 60.
    const Case cases[] = {
        {"delayed", 0.5, false, 1, 90},
        {"half speed", 0, false, 0.5, 120},
        {"unscaled at half speed", 0, true, 0.5, 60},
    };
    for (const Case& c : cases) {
        gh::test::ResetEngine();
        gh::Time::SetTimeScale(c.timeScale);
        int steps = 0;
        int64_t endFrame = -1;
        tw::Value(0.f, 1.f, 1.0, [&](float) { ++steps; })
            .Delay(c.delay)
            .UnscaledTime(c.unscaled)
            .OnComplete([&] { endFrame = gh::Time::frameCount(); });
        // For the delayed case this is 29 frames, one short of the delay's end. Without a delay it
        // is -1, and Frames then runs nothing.
        Frames(static_cast<int>(c.delay * 60) - 1);
        if (c.delay > 0) {
            EXPECT_EQ(steps, 0) << c.name << ": no step during the delay";
        }
        Frames(200);
        EXPECT_EQ(endFrame, c.endFrame) << c.name;
    }
}

TEST_F(Tweens, ToReadsTheStartWhenItBegins) {
    float x = 0;
    tw::To([&] { return x; }, [&](float v) { x = v; }, 10.f, 0.5).SetEase(Ease::Linear).Delay(0.5);
    Frames(10);
    x = 4;  // changed during the delay
    // Frame 45 is 15 frames into the 30-frame move, halfway from 4 to 10, which is 7. Had the
    // start been read at creation, the value would be halfway from 0 to 10, or 5.
    Frames(35);
    EXPECT_NEAR(x, 7, 1e-3);
}

TEST_F(Tweens, CompleteKillAndKillAll) {
    auto* a = gh::GameObject::Create("A");
    auto* b = gh::GameObject::Create("B");
    struct Probe {
        float value = 0;
        int completed = 0;
    };
    // The callbacks hold the probe by reference, so it must outlive its tween.
    auto start = [](Probe& p, gh::Object* target) {
        return tw::Value(0.f, 1.f, 1.0, [&p](float v) { p.value = v; })
            .SetEase(Ease::Linear)
            .Target(target)
            .OnComplete([&p] { ++p.completed; });
    };

    Probe completed, killed, killedComplete;
    tw::Tween c = start(completed, nullptr), k = start(killed, nullptr), kc = start(killedComplete, nullptr);
    Frames(30);
    // All three tweens stand at 0.5 here. Complete and Kill(true) jump to the end value and call
    // OnComplete; a plain Kill leaves the value where it is and stays quiet.
    c.Complete();
    c.Complete();
    k.Kill();
    kc.Kill(true);
    Frames(60);
    EXPECT_EQ(completed.value, 1);
    EXPECT_EQ(completed.completed, 1) << "once, however often completed";
    EXPECT_NEAR(killed.value, 0.5, 1e-3);
    EXPECT_EQ(killed.completed, 0);
    EXPECT_EQ(killedComplete.value, 1);
    EXPECT_EQ(killedComplete.completed, 1);
    EXPECT_FALSE(c.IsActive() || k.IsActive() || kc.IsActive());

    for (bool complete : {false, true}) {
        Probe a1, a2, other;
        start(a1, a);
        start(a2, a);
        tw::Tween o = start(other, b);
        Frames(15);
        // Returns how many tweens it ended: the two aimed at this object, not the one on the
        // other. They stop at 15 / 60 = 0.25, or at 1 when completed.
        EXPECT_EQ(tw::KillAll(a, complete), 2);
        Frames(15);
        for (Probe* p : {&a1, &a2}) {
            EXPECT_FLOAT_EQ(p->value, complete ? 1.f : 0.25f) << "complete " << complete;
            EXPECT_EQ(p->completed, complete ? 1 : 0) << "complete " << complete;
        }
        EXPECT_NEAR(other.value, 0.5, 1e-3);
        EXPECT_TRUE(o.IsActive());
        // The probe goes out of scope with this pass of the loop, and the tween would otherwise
        // keep writing to it.
        o.Kill();
    }
}

TEST_F(Tweens, ATweenWhoseTargetIsDestroyedEndsSilently) {
    auto* go = gh::GameObject::Create("Moving");
    int steps = 0, completed = 0;
    // No Target call is made here: the move must follow the life of the transform's object by
    // itself, while the plain value tween below is tied to it explicitly.
    tw::Tween t = tw::LocalMoveX(go->transform(), 100, 1.0).OnComplete([&] { ++completed; });
    tw::Tween plain = tw::Value(0.f, 1.f, 1.0, [&](float) { ++steps; }).Target(go);
    Frames(10);
    EXPECT_GT(go->transform()->localPosition.x, 0);
    gh::Destroy(go);
    Frames(1);
    // Counted after the frame in which the object goes, since that frame may still take a step.
    int stepsAtEnd = steps;
    Frames(60);
    EXPECT_EQ(steps, stepsAtEnd);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(plain.IsActive());
    EXPECT_EQ(tw::ActiveTweenCount(), 0u);
}

TEST_F(Tweens, SequenceTimeline) {
    std::vector<std::string> events;
    // Makes a callback that records its name and the frame it ran in, such as "A@30". This checks
    // order and timing together.
    auto mark = [&](const char* what) {
        return [&events, what] {
            events.push_back(std::string(what) + "@" + std::to_string(gh::Time::frameCount()));
        };
    };
    auto* go = gh::GameObject::Create("Slider");
    gh::Transform* tr = go->transform();
    tw::Sequence seq;
    // A runs from 0 to 0.5 s and B, joined to it, from 0 to 0.25 s. The interval lasts until 0.75
    // s, where the call fires in frame 45, and C runs until 1.25 s, frame 75.
    seq.Append(tw::LocalMoveX(tr, 5, 0.5).SetEase(Ease::Linear).OnComplete(mark("A")))
        .Join(tw::Value(0.f, 1.f, 0.25, [](float) {}).OnComplete(mark("B")))
        .AppendInterval(0.25)
        .AppendCallback(mark("call"))
        .Append(tw::LocalMoveX(tr, 10, 0.5).SetEase(Ease::Linear).OnComplete(mark("C")))
        .OnComplete(mark("sequence"));
    EXPECT_DOUBLE_EQ(seq.Length(), 1.25);
    Frames(60);
    // Frame 60 is 15 frames into C's 30, so x is halfway from 5 to 10.
    EXPECT_NEAR(tr->localPosition.x, 7.5, 1e-3) << "the second move starts where the first ended";
    Frames(30);
    EXPECT_EQ(events, (std::vector<std::string>{"B@15", "A@30", "call@45", "C@75", "sequence@75"}));
    EXPECT_FLOAT_EQ(tr->localPosition.x, 10);
    EXPECT_FALSE(seq.IsActive());

    // Completing early shows every end and runs every call once.
    events.clear();
    float v = 0;
    tw::Sequence early;
    early.Append(tw::Value(0.f, 3.f, 1.0, [&](float x) { v = x; }))
        .AppendCallback(mark("call"))
        .InsertCallback(0.1, mark("inserted"))
        .OnComplete(mark("done"));
    // This is frame 91 overall. Neither callback is due yet, at 0.1 s and 1 s, so Complete has to
    // run both itself, in timeline order and not in the order they were added. The 100 frames
    // after it would expose a second call.
    Frames(1);
    early.Complete();
    Frames(100);
    EXPECT_FLOAT_EQ(v, 3);
    EXPECT_EQ(events, (std::vector<std::string>{"inserted@91", "call@91", "done@91"}));
}

TEST_F(Tweens, Loops) {
    std::vector<float> values;
    int completed = 0;
    // Two Yoyo loops of 0.5 s take 30 frames out and 30 back. The value is therefore 0.5 at both
    // frame 15 and frame 45, ends at 0, and OnComplete fires once for the whole run.
    tw::Value(0.f, 1.f, 0.5, [&](float v) { values.push_back(v); })
        .SetEase(Ease::Linear)
        .SetLoops(2, tw::LoopType::Yoyo)
        .OnComplete([&] { ++completed; });
    Frames(15);
    EXPECT_NEAR(values.back(), 0.5, 1e-3);
    Frames(30);
    EXPECT_NEAR(values.back(), 0.5, 1e-3) << "on the way back";
    Frames(15);
    EXPECT_FLOAT_EQ(values.back(), 0);
    EXPECT_EQ(completed, 1);

    int calls = 0;
    tw::Sequence repeated;
    // The callback sits at the end of each 0.25 s loop, so three loops finish after 45 frames and
    // the remaining 15 must add no call.
    repeated.AppendInterval(0.25).AppendCallback([&] { ++calls; }).SetLoops(3);
    Frames(60);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(repeated.IsActive());
}

TEST_F(Tweens, ShakeStaysWithinStrengthAndReturnsHome) {
    auto run = [](const tw::ShakeOptions& o) {
        auto* go = gh::GameObject::Create("Shaken");
        go->transform()->localPosition = {100, 200, 0};
        std::vector<gh::Vec3> seen;
        tw::Tween t = tw::ShakeLocalPosition(go->transform(), 1.0, o);
        // Ten frames longer than the one-second shake, so the last entries show the position after
        // it has ended.
        for (int i = 0; i < 70; ++i) {
            Frames(1);
            seen.push_back(go->transform()->localPosition);
        }
        EXPECT_FALSE(t.IsActive());
        return seen;
    };
    tw::ShakeOptions fixed;
    fixed.strength = {20, 10, 0};
    fixed.randomness = 0;
    // Same strength as the fixed shake but with random directions. The fixed seed is what lets two
    // runs be compared for equality.
    tw::ShakeOptions seeded = fixed;
    seeded.randomness = 90;
    seeded.seed = 7;
    for (const tw::ShakeOptions& o : {fixed, seeded}) {
        auto seen = run(o);
        EXPECT_EQ(seen, run(o)) << "the same options give the same shake";
        bool moved = false;
        for (const gh::Vec3& p : seen) {
            // The extra 0.001 allows for float rounding around 100; the return home below is
            // compared exactly.
            EXPECT_LE(std::abs(p.x - 100), 20.001f);
            EXPECT_LE(std::abs(p.y - 200), 10.001f);
            // Rules out a shake that passes the limits just by standing still.
            moved = moved || std::abs(p.x - 100) > 5;
        }
        EXPECT_TRUE(moved);
        EXPECT_EQ(seen.back(), (gh::Vec3{100, 200, 0}));
    }
}

TEST_F(Tweens, DelayedCallsAndFailingSteps) {
    std::vector<int64_t> calls;
    tw::DelayedCall(0.5, [&] { calls.push_back(gh::Time::frameCount()); });
    // If Kill failed to cancel it, this call would add -1 to the list.
    tw::Tween cancelled = tw::DelayedCall(0.5, [&] { calls.push_back(-1); });
    cancelled.Kill();
    int healthy = 0;
    // Throws at its first step and must be dropped, while the tween after it still gets all 40
    // steps. By then the delayed call is over too, so the healthy tween, due to end at frame 60,
    // is the one left active.
    tw::Value(0.f, 1.f, 1.0, [](float) { throw std::runtime_error("step failed"); });
    tw::Value(0.f, 1.f, 1.0, [&](float) { ++healthy; });
    Frames(40);
    EXPECT_EQ(calls, (std::vector<int64_t>{30}));
    EXPECT_TRUE(gh::Log::Contains("step failed"));
    EXPECT_EQ(healthy, 40);
    EXPECT_EQ(tw::ActiveTweenCount(), 1u);
}

}  // namespace
