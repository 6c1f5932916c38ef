/*
 * Tests coroutine tasks against a frame loop driven by hand at 1/60 s a frame. Tasks start through
 * Run or a component's StartCoroutine, suspend on waits or child tasks, and report through
 * pointers to the test's locals, mostly frame numbers and flags. The first tests pin down the
 * exact frame of resumption, the middle ones cover results and exceptions passed between tasks,
 * and the rest check that cancelling, resetting, deactivating or destroying really frees suspended
 * coroutine frames.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/StaticResets.h"
#include "engine/object/Registry.h"
#include "engine/object/World.h"
#include "engine/task/Awaitables.h"
#include "engine/task/Run.h"
#include "engine/task/WhenAll.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"
#include "tests/support/Harness.h"

namespace {

using gh::Task;

// Marks when a coroutine frame is destroyed, so tests see frames cleaned up, not just paused.
struct Sentinel {
    bool* destroyed;
    // Runs when the coroutine body ends normally as well as when a suspended frame is destroyed.
    // Tests that expect an early end therefore also check that the "reached" flag stayed false.
    ~Sentinel() { *destroyed = true; }
};

// The awaiter is taken by value, so it lives in the coroutine frame while the task is suspended.
// The pointer is not owned: its target must outlive the task.
Task<> WaitThenMark(gh::detail::WaitAwaiter wait, int64_t* frame) {
    co_await std::move(wait);
    *frame = gh::Time::frameCount();
}

Task<> GuardedWait(double ms, bool* reached, bool* destroyed) {
    // Constructed before the wait, so it already exists in the frame if the task is ended while
    // suspended.
    Sentinel s{destroyed};
    co_await gh::Delay(ms);
    *reached = true;
}

struct Host : gh::Component {};
// Unlike Host, this type is registered with a name, which the exception log test expects to find
// in parentheses after the object's path.
struct TaskHost : gh::Component {};
GH_COMPONENT(TaskHost, "TaskHost");

class Tasks : public ::testing::Test {
  protected:
    // Resetting on both sides puts the frame count back to 0, which the absolute frame numbers in
    // these tests rely on, and leaves no task behind for the next test.
    void SetUp() override { gh::test::ResetEngine(); }
    void TearDown() override { gh::test::ResetEngine(); }
};

void Frames(int n) {
    for (int i = 0; i < n; ++i) gh::FrameLoop::RunFrame(1.0 / 60);
}

TEST_F(Tasks, WaitsResumeInTheFrameTheirTimeIsReached) {
    struct Case {
        const char* name;
        bool realtime;
        double ms;
        double timeScale;
        int64_t frame;  // frame in which the task resumes, 1/60 s frames from time 0
    };
    // A wait ends in the first frame whose accumulated time reaches it. One frame is 16.67 ms, so
    // 16 ms ends in frame 1, while 17 ms needs frame 2 at 33.3 ms. At scale 0.5 a frame adds 8.33
    // ms of game time, so 1000 ms takes 120 frames; realtime still takes 60.
    const Case cases[] = {
        {"one second", false, 1000, 1, 60},
        {"half second", false, 500, 1, 30},
        {"under a frame", false, 16, 1, 1},
        {"just over a frame", false, 17, 1, 2},
        {"zero is immediate", false, 0, 1, 0},
        {"game time follows the scale", false, 1000, 0.5, 120},
        {"realtime ignores the scale", true, 1000, 0.5, 60},
    };
    for (const Case& c : cases) {
        gh::test::ResetEngine();
        gh::Time::SetTimeScale(c.timeScale);
        int64_t frame = -1;
        gh::Run(WaitThenMark(c.realtime ? gh::DelayRealtime(c.ms) : gh::Delay(c.ms), &frame));
        // Ten frames more than the longest case needs. A task that did not resume leaves -1 in
        // place.
        Frames(130);
        EXPECT_EQ(frame, c.frame) << c.name;
    }
}

TEST_F(Tasks, FrameAndPredicateWaits) {
    std::vector<int64_t> frames;
    // The coroutine lambdas here capture nothing and take what they need as parameters. Parameters
    // are copied into the coroutine frame, but captures stay in the lambda object, which may be
    // gone when the task resumes.
    auto ticker = [](std::vector<int64_t>* out) -> Task<> {
        for (int i = 0; i < 3; ++i) {
            co_await gh::NextFrame();
            out->push_back(gh::Time::frameCount());
        }
    };
    gh::Run(ticker(&frames));
    Frames(5);
    EXPECT_EQ(frames, (std::vector<int64_t>{1, 2, 3}));

    bool open = true;
    int64_t untilFrame = -1, whileFrame = -1, readyFrame = -1;
    // Five frames have already run. The four below are frames 6 to 9, so this wait ends at 8,
    // while the WaitWhile needs the flag cleared and ends in frame 10.
    gh::Run(WaitThenMark(gh::WaitUntil([&] { return gh::Time::frameCount() >= 8; }), &untilFrame));
    gh::Run(WaitThenMark(gh::WaitWhile([&] { return open; }), &whileFrame));
    gh::Run(WaitThenMark(gh::WaitUntil([] { return true; }), &readyFrame));
    EXPECT_EQ(readyFrame, 5) << "a condition already true does not wait";
    Frames(4);
    EXPECT_EQ(untilFrame, 8);
    EXPECT_EQ(whileFrame, -1);
    open = false;
    Frames(1);
    EXPECT_EQ(whileFrame, 10);
}

TEST_F(Tasks, StartRunsToTheFirstSuspensionAndChildrenResumeParentsInTheSameFrame) {
    auto child = [](int64_t* end) -> Task<int> {
        // 100 ms is six frames of 16.67 ms, so the child ends in frame 6. The parent must log that
        // same number, not 7.
        co_await gh::Delay(100);
        *end = gh::Time::frameCount();
        co_return 7;
    };
    auto parent = [](decltype(child) make, std::vector<std::string>* log, int64_t* childEnd) -> Task<> {
        log->push_back("before");
        int v = co_await make(childEnd);
        log->push_back("got " + std::to_string(v) + " in frame " + std::to_string(gh::Time::frameCount()));
    };
    std::vector<std::string> log;
    int64_t childEnd = -1;
    gh::Run(parent(child, &log, &childEnd));
    EXPECT_EQ(log, (std::vector<std::string>{"before"}));
    Frames(10);
    ASSERT_EQ(childEnd, 6);
    EXPECT_EQ(log.back(), "got 7 in frame 6");
    EXPECT_EQ(gh::RunningTaskCount(), 0u);
}

TEST_F(Tasks, WhenAllWaitsForTheSlowestAndKeepsOrder) {
    auto value = [](double ms, int v) -> Task<int> {
        co_await gh::Delay(ms);
        co_return v;
    };
    auto gather = [](decltype(value) make, std::vector<int>* out, int64_t* frame) -> Task<> {
        // The tasks finish in the order 3, 1, 2 (at once, frame 6, frame 18), yet the results must
        // come back in the order they were added.
        std::vector<Task<int>> tasks;
        tasks.push_back(make(100, 1));
        tasks.push_back(make(300, 2));
        tasks.push_back(make(0, 3));
        *out = co_await gh::WhenAll(std::move(tasks));
        *frame = gh::Time::frameCount();
    };
    std::vector<int> values;
    int64_t frame = -1;
    gh::Run(gather(value, &values, &frame));
    // 300 ms is 18 frames, so after 17 the slowest child still holds the parent back.
    Frames(17);
    EXPECT_EQ(frame, -1);
    Frames(1);
    EXPECT_EQ(frame, 18);
    EXPECT_EQ(values, (std::vector<int>{1, 2, 3}));

    auto quick = []() -> Task<> { co_return; };
    auto both = [](decltype(quick) q, int64_t* f) -> Task<> {
        co_await gh::WhenAll(q(), q());
        *f = gh::Time::frameCount();
    };
    // No frame runs between Run and the check, so the value 18 can come just from the parent
    // finishing inside Run.
    int64_t syncFrame = -1;
    gh::Run(both(quick, &syncFrame));
    EXPECT_EQ(syncFrame, 18) << "children that end at once do not suspend the parent";
}

TEST_F(Tasks, EscapedExceptionsAreLoggedAndOthersGoOn) {
    auto failing = [](const char* what) -> Task<> {
        co_await gh::NextFrame();
        throw std::runtime_error(what);
    };
    int64_t other = -1;
    gh::Run(failing("boom at the root"));
    // Waits past the frame in which the first task throws, so reaching frame 6 shows that the
    // failure did not stop the loop.
    gh::Run(WaitThenMark(gh::Delay(100), &other));
    Frames(6);
    EXPECT_TRUE(gh::Log::Contains("boom at the root"));
    EXPECT_EQ(other, 6);

    // A failure reaches the awaiting parent, where it can be handled.
    auto parent = [](decltype(failing) f, std::string* caught) -> Task<> {
        try {
            co_await f("child failed");
        } catch (const std::exception& e) {
            *caught = e.what();
        }
    };
    std::string caught;
    gh::Run(parent(failing, &caught));
    Frames(1);
    EXPECT_EQ(caught, "child failed");
    // An exception the parent has caught does not count as escaped, so it must leave no log line.
    EXPECT_FALSE(gh::Log::Contains("child failed"));

    // WhenAll lets the others finish, then passes the failure on.
    auto slow = [](bool* done) -> Task<> {
        co_await gh::Delay(200);
        *done = true;
    };
    auto all = [](decltype(failing) f, decltype(slow) s, bool* slowDone, bool* after) -> Task<> {
        co_await gh::WhenAll(f("one of many"), s(slowDone));
        *after = true;
    };
    bool slowDone = false, after = false;
    // Starts in frame 7: the failing child throws in frame 8 and the slow one ends 12 frames after
    // the start, in frame 19. The check after 3 frames finds nothing logged yet; after 12 more the
    // exception has come out of WhenAll, skipped the line after it and been logged at the root.
    gh::Run(all(failing, slow, &slowDone, &after));
    Frames(3);
    EXPECT_FALSE(gh::Log::Contains("one of many"));
    Frames(12);
    EXPECT_TRUE(slowDone);
    EXPECT_FALSE(after);
    EXPECT_TRUE(gh::Log::Contains("one of many"));
}

// The log line of an escaped exception names what ran the task, as the frame's calls are named.
TEST_F(Tasks, AnEscapedExceptionNamesTheTasksObjectAndComponent) {
    auto failing = [](const char* what) -> Task<> {
        co_await gh::NextFrame();
        throw std::runtime_error(what);
    };
    auto* canvas = gh::GameObject::Create("Canvas");
    auto* door = gh::GameObject::Create("Door", canvas->transform());
    // The three starts give the log different amounts to name: StartCoroutine knows object and
    // component, Run with an owner knows just the object, and plain Run knows neither.
    door->AddComponent<TaskHost>()->StartCoroutine(failing("the hinge broke"));
    gh::Run(failing("the owner's task broke"), door);
    gh::Run(failing("nobody's task broke"));
    Frames(2);
    EXPECT_TRUE(gh::Log::Contains("exception in task of Canvas/Door (TaskHost): the hinge broke"));
    EXPECT_TRUE(gh::Log::Contains("exception in task of Canvas/Door: the owner's task broke"));
    EXPECT_TRUE(gh::Log::Contains("exception in task: nobody's task broke"));
}

TEST_F(Tasks, CoroutinesOfAComponentEndWithItsObject) {
    enum class Ending {
        Deactivate,
        DeactivateParent,
        DeactivateAndReactivate,
        DestroyObject,
        DestroyComponent
    };
    struct Case {
        const char* name;
        Ending how;
    };
    // Switching off and on again in one frame is the subtle case: the object is active when the
    // next frame looks at it, yet the earlier deactivation must still end the task.
    const Case cases[] = {
        {"deactivated", Ending::Deactivate},
        {"parent deactivated", Ending::DeactivateParent},
        {"off and on again in one frame", Ending::DeactivateAndReactivate},
        {"object destroyed", Ending::DestroyObject},
        {"component destroyed", Ending::DestroyComponent},
    };
    for (const Case& c : cases) {
        gh::test::ResetEngine();
        auto* parent = gh::GameObject::Create("Parent");
        auto* go = gh::GameObject::Create("Child", parent->transform());
        auto* host = go->AddComponent<Host>();
        bool reached = false, destroyed = false;
        // The wait is due in frame 6 and the ending comes after frame 2. In all 14 frames run, so
        // a surviving task would have had time to set the flag.
        host->StartCoroutine(GuardedWait(100, &reached, &destroyed));
        Frames(2);
        switch (c.how) {
            case Ending::Deactivate:
                go->SetActive(false);
                break;
            case Ending::DeactivateParent:
                parent->SetActive(false);
                break;
            case Ending::DeactivateAndReactivate:
                go->SetActive(false);
                go->SetActive(true);
                break;
            case Ending::DestroyObject:
                gh::Destroy(go);
                break;
            case Ending::DestroyComponent:
                gh::Destroy(host);
                break;
        }
        // Destruction takes effect at the end of the frame, so allow the next frame's Tasks phase.
        Frames(2);
        EXPECT_TRUE(destroyed) << c.name << ": the frame is destroyed, not left suspended";
        Frames(10);
        EXPECT_FALSE(reached) << c.name;
        EXPECT_EQ(gh::RunningTaskCount(), 0u) << c.name;
    }
}

TEST_F(Tasks, RunWithAnOwnerEndsOnlyWithItsDestruction) {
    auto* owner = gh::GameObject::Create("Owner");
    bool reached = false, destroyed = false;
    gh::Run(GuardedWait(100, &reached, &destroyed), owner);
    owner->SetActive(false);
    // One frame more than the 100 ms wait needs, with the owner inactive throughout.
    Frames(7);
    EXPECT_TRUE(reached) << "deactivation does not end an owned task";

    // The first task finished and set both flags, so they must be cleared before they can say
    // anything about the second.
    reached = destroyed = false;
    owner->SetActive(true);
    gh::Run(GuardedWait(100, &reached, &destroyed), owner);
    gh::Destroy(owner);
    Frames(2);
    EXPECT_TRUE(destroyed);
    Frames(10);
    EXPECT_FALSE(reached);
}

TEST_F(Tasks, EndingAChainDestroysTheChildrenItAwaits) {
    auto parent = [](bool viaWhenAll, bool* destroyed, bool* reached) -> Task<> {
        // The second child has a zero wait and ends at once, writing to the second array elements
        // through the + 1 pointers. The first elements thus speak for the child that is still
        // suspended when the chain is ended.
        if (viaWhenAll)
            co_await gh::WhenAll(GuardedWait(500, reached, destroyed),
                                 GuardedWait(0, reached + 1, destroyed + 1));
        else
            co_await GuardedWait(500, reached, destroyed);
    };
    for (bool viaWhenAll : {false, true}) {
        gh::test::ResetEngine();
        auto* go = gh::GameObject::Create("Host");
        bool destroyed[2] = {false, false}, reached[2] = {false, false};
        go->AddComponent<Host>()->StartCoroutine(parent(viaWhenAll, destroyed, reached));
        Frames(1);
        go->SetActive(false);
        Frames(1);
        EXPECT_TRUE(destroyed[0]) << "WhenAll " << viaWhenAll;
        // The 500 ms wait is due in frame 30. Together with the two frames above this makes 42,
        // enough for a child left alive to give itself away.
        Frames(40);
        EXPECT_FALSE(reached[0]) << "WhenAll " << viaWhenAll;
    }
}

TEST_F(Tasks, ATaskThatDeactivatesItsObjectIsNotResumed) {
    // The body runs inside StartCoroutine up to its first suspension, so the object is switched
    // off while its own task is still executing. The task cannot be destroyed at that point; it
    // has to be dropped once it has suspended.
    auto selfStop = [](gh::Ref<gh::GameObject> go, bool* reached) -> Task<> {
        go->SetActive(false);
        co_await gh::NextFrame();
        *reached = true;
    };
    auto* go = gh::GameObject::Create("Host");
    bool reached = false;
    go->AddComponent<Host>()->StartCoroutine(selfStop(go, &reached));
    Frames(3);
    EXPECT_FALSE(reached);
}

TEST_F(Tasks, CancelResetAndInactiveStart) {
    bool reached = false, destroyed = false;
    gh::TaskHandle handle = gh::Run(GuardedWait(100, &reached, &destroyed));
    EXPECT_TRUE(handle.IsRunning());
    // Cancel destroys the frame within the call: the flag is checked without running another
    // frame.
    handle.Cancel();
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(handle.IsRunning());

    destroyed = false;
    gh::Run(GuardedWait(100, &reached, &destroyed));
    gh::StaticResets::RunAll();
    EXPECT_TRUE(destroyed) << "a reset leaves no suspended frame behind";
    Frames(10);
    EXPECT_FALSE(reached);

    auto* go = gh::GameObject::Create("Sleeping");
    go->SetActive(false);
    // A zero wait would complete inside StartCoroutine, so an unset flag right after the call
    // shows that the task was refused on an inactive object.
    go->AddComponent<Host>()->StartCoroutine(GuardedWait(0, &reached, &destroyed));
    EXPECT_FALSE(reached);
    EXPECT_TRUE(gh::Log::Contains("'Sleeping' is inactive"));
}

}  // namespace
