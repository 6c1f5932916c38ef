/*
 * Follows scenes through loading, replacing and unloading, mainly by the order in which things
 * happen. A small component and a sceneLoaded handler write to one shared journal, which shows
 * that new objects wake before the handler hears of their scene. Loads are requested first and
 * take effect as frames run, so the tests advance the harness between a request and its result.
 * The last test checks that a coroutine ends with the scene of its object.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/object/Registry.h"
#include "engine/object/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/task/Awaitables.h"
#include "engine/task/Run.h"
#include "engine/task/Task.h"
#include "tests/support/Harness.h"

namespace {
// Notes when it woke, so a test can tell whether sceneLoaded came after the new objects woke.
struct Waker : gh::Component {
    // Static, so it outlives the objects and scenes that write to it, and must be cleared before
    // each test.
    static inline std::vector<std::string> journal;
    void Awake() override { journal.push_back("Awake " + gh::Component::gameObject()->name); }
    void OnEnable() override { journal.push_back("OnEnable " + gh::Component::gameObject()->name); }
};
}  // namespace
GH_COMPONENT(Waker, "Waker");

class Scenes : public ::testing::Test {
  protected:
    void SetUp() override {
        Waker::journal.clear();
        for (const char* name : {"One", "Two", "Three"})
            h.Write(std::string("scenes/") + name + ".json",
                    std::string(R"({"objects": [{"name": ")") + name +
                        R"(Root", "components": [{"type": "Waker"}]}]})");
        // Writes to the same journal as the component, which is what makes the order of the two
        // comparable.
        gh::SceneManager::sceneLoaded().Connect(
            [](gh::Scene* s, gh::LoadSceneMode) { Waker::journal.push_back("loaded " + s->name); });
    }
    // Names come in load order. The persistent scene is not among them, as the first test shows
    // after moving OneRoot there.
    std::vector<std::string> Loaded() {
        std::vector<std::string> names;
        for (gh::Scene* s : gh::World::Get().loadedScenes()) names.push_back(s->name);
        return names;
    }
    gh::test::Harness h;
};

TEST_F(Scenes, SingleReplacesAdditiveAddsAndPersistentObjectsStay) {
    h.Load("One");
    auto* kept = h.FindPath("OneRoot");
    // Moves OneRoot into the persistent scene, so replacing One with Two does not destroy it.
    gh::DontDestroyOnLoad(kept);
    gh::SceneManager::LoadScene("Two");
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"One"})) << "a load waits for the end of the frame";
    h.Frames(1);
    gh::SceneManager::LoadScene("Three", gh::LoadSceneMode::Additive);
    h.Frames(1);
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"Two", "Three"}));
    // An additive load does not change the active scene.
    EXPECT_EQ(gh::SceneManager::GetActiveScene()->name, "Two");
    EXPECT_NE(h.FindPath("OneRoot"), nullptr);
    EXPECT_EQ(h.FindPath("OneRoot")->scene(), gh::World::Get().persistentScene());
    // OneRoot appears once: moving to the persistent scene does not wake it again.
    EXPECT_EQ(Waker::journal,
              (std::vector<std::string>{"Awake OneRoot", "OnEnable OneRoot", "loaded One", "Awake TwoRoot",
                                        "OnEnable TwoRoot", "loaded Two", "Awake ThreeRoot",
                                        "OnEnable ThreeRoot", "loaded Three"}));
}

TEST_F(Scenes, AsyncLoadIsHeldUntilActivationIsAllowedThenNotifiesCompletion) {
    h.Load("One");
    auto op = gh::SceneManager::LoadSceneAsync("Two");
    // Set before any frame runs, since a load that is allowed to activate could finish in the next
    // one.
    op->allowSceneActivation = false;
    bool completed = false;
    op->OnCompleted([&] { completed = true; });
    h.Frames(5);
    EXPECT_FALSE(op->isDone);
    // A held load stops at 0.9, and the rest belongs to activation. Code that waits for 1 before
    // allowing activation would wait forever.
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"One"}));
    op->allowSceneActivation = true;
    h.Frames(1);
    EXPECT_TRUE(op->isDone);
    EXPECT_TRUE(completed);
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"Two"}));
}

TEST_F(Scenes, AThrowingSceneLoadedHandlerIsLoggedAndLaterHandlersStillHear) {
    // Connected after the fixture's handler and before the "later" one, so the journal shows that
    // handlers on both sides of the throw ran.
    gh::SceneManager::sceneLoaded().Connect(
        [](gh::Scene*, gh::LoadSceneMode) { throw std::runtime_error("handler broke"); });
    gh::SceneManager::sceneLoaded().Connect(
        [](gh::Scene* s, gh::LoadSceneMode) { Waker::journal.push_back("later " + s->name); });
    auto op = gh::SceneManager::LoadSceneAsync("One");
    h.Frames(1);
    EXPECT_TRUE(op->isDone);
    // A handler's exception is logged but does not count as a load error, because the scene itself
    // is in place.
    EXPECT_EQ(op->error, "") << "the scene loaded";
    EXPECT_EQ(gh::SceneManager::lastError(), "");
    EXPECT_EQ(Waker::journal,
              (std::vector<std::string>{"Awake OneRoot", "OnEnable OneRoot", "loaded One", "later One"}));
    EXPECT_TRUE(h.Logged("exception in a sceneLoaded listener: handler broke"));
}

TEST_F(Scenes, UnknownSceneIsLoggedAndTheGameGoesOn) {
    h.Load("One");
    gh::SceneManager::LoadScene("Nowhere");
    h.Frames(1);
    EXPECT_TRUE(h.Logged("scene \"Nowhere\" not found"));
    // The failed request must not unload what is running, even though a single load would normally
    // replace it.
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"One"}));
}

namespace {
struct Ticker : gh::Component {
    static inline int ticks = 0;
    // Never returns by itself, so it stops only when something outside ends it. Starting it
    // through the component in Start ties it to that object.
    static gh::Task<void> Count() {
        for (;;) {
            co_await gh::Delay(100);
            ++ticks;
        }
    }
    void Start() override { StartCoroutine(Count()); }
};
}  // namespace
GH_COMPONENT(Ticker, "Ticker");

TEST_F(Scenes, UnloadingASceneEndsTheTasksOfItsObjects) {
    // The counter is static and would otherwise carry over from an earlier run in the same
    // process.
    Ticker::ticks = 0;
    h.Write("scenes/Busy.json", R"({"objects": [{"name": "Clock", "components": [{"type": "Ticker"}]}]})");
    h.Load("Busy");
    // At 100 ms a tick, 0.55 s has room for five. The check asks for at least four, which leaves
    // slack for frame timing.
    h.Step(0.55);
    int before = Ticker::ticks;
    EXPECT_GE(before, 4);
    // Replaces Busy and destroys Clock. The following second would add about ten ticks if the task
    // were still alive.
    h.Load("One");
    h.Step(1.0);
    EXPECT_EQ(Ticker::ticks, before);
    EXPECT_EQ(gh::RunningTaskCount(), 0u);
}
