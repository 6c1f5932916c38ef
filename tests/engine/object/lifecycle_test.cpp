/*
 * Pins the order in which components are called, from waking to destruction, and what the engine
 * does when one of them throws; the last tests cover search order and transforms. Small components
 * write their calls to a journal or count updates, and a test runs frames by hand and compares the
 * result. Waking happens as soon as a component is added to an active object, while Start, Update
 * and destruction wait for a frame, so the point between frames at which a check stands matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/object/Find.h"
#include "engine/object/Registry.h"
#include "engine/object/World.h"
#include "engine/scene/Instantiate.h"
#include "engine/time/FrameLoop.h"
#include "tests/support/Harness.h"

namespace {
using Journal = std::vector<std::string>;

// Writes each call it gets to a journal it does not own, as "A.Awake" for tag A. The journal has
// to outlive the object, since OnDisable and OnDestroy write to it during teardown.
struct Probe : gh::Component {
    Journal* log = nullptr;
    std::string tagName;
    Probe(Journal* l, std::string t) : log(l), tagName(std::move(t)) {}
    void Note(const char* what) { log->push_back(tagName + "." + what); }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

struct Thrower : gh::Component {
    void Update() override { throw std::runtime_error("boom in update"); }
};
struct Counter : gh::Component {
    int updates = 0;
    void Update() override { ++updates; }
};
// Awake fails before it makes what every later call uses.
struct HalfBuilt : gh::Component {
    // Shared by all instances, so it can be read after the component is destroyed; the test clears
    // it before use.
    static inline Journal calls;
    // Stays null because Awake throws, so any later call that reached this component would
    // dereference null.
    std::unique_ptr<int> made;
    void Awake() override { throw std::runtime_error("no settings"); }
    void OnEnable() override { calls.push_back("OnEnable " + std::to_string(*made)); }
    void Start() override { calls.push_back("Start " + std::to_string(*made)); }
    void Update() override { calls.push_back("Update " + std::to_string(*made)); }
    void OnDisable() override { calls.push_back("OnDisable " + std::to_string(*made)); }
    void OnDestroy() override { calls.push_back("OnDestroy " + std::to_string(*made)); }
};
}  // namespace
GH_COMPONENT(Thrower, "Thrower");
GH_COMPONENT(HalfBuilt, "HalfBuilt");

TEST(Lifecycle, RunsInTheDocumentedOrderAcrossFramesAndDestruction) {
    Journal log;  // outlives the harness, whose reset still writes to it
    gh::test::Harness h;
    auto* go = gh::GameObject::Create("A");
    go->AddComponent<Probe>(&log, "A");
    EXPECT_EQ(log, (Journal{"A.Awake", "A.OnEnable"}));
    h.Frames(1);
    // The toggle adds one OnDisable and one OnEnable at once, but no second Awake or Start.
    go->SetActive(false);
    go->SetActive(true);
    // The object is still updated in the frame that destroys it: Update and LateUpdate come before
    // OnDisable and OnDestroy.
    gh::Destroy(go);
    EXPECT_TRUE(go->IsAlive()) << "destruction waits for the end of the frame";
    h.Frames(1);
    EXPECT_EQ(log, (Journal{"A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate", "A.OnDisable",
                            "A.OnEnable", "A.Update", "A.LateUpdate", "A.OnDisable", "A.OnDestroy"}));
}

TEST(Lifecycle, InactiveObjectWakesOnFirstActivationAndDisabledComponentGetsNoEnable) {
    Journal log;  // outlives the harness, whose reset still writes to it
    gh::test::Harness h;
    auto* parent = gh::GameObject::Create("P");
    parent->SetActive(false);
    // Under an inactive parent the child is inactive too, so adding the probe calls nothing yet.
    auto* child = gh::GameObject::Create("C", parent->transform());
    auto* probe = child->AddComponent<Probe>(&log, "C");
    probe->SetEnabled(false);
    EXPECT_TRUE(log.empty());
    // Waking depends on the object being active, OnEnable also on the component being enabled, so
    // Awake comes alone here.
    parent->SetActive(true);
    EXPECT_EQ(log, (Journal{"C.Awake"}));
    probe->SetEnabled(true);
    h.Frames(1);
    EXPECT_EQ(log, (Journal{"C.Awake", "C.OnEnable", "C.Start", "C.Update", "C.LateUpdate"}));
}

TEST(Lifecycle, RefTurnsFalseAndChildrenAreDestroyedFirst) {
    Journal log;  // outlives the harness, whose reset still writes to it
    gh::test::Harness h;
    auto* parent = gh::GameObject::Create("P");
    parent->AddComponent<Probe>(&log, "P");
    auto* child = gh::GameObject::Create("C", parent->transform());
    child->AddComponent<Probe>(&log, "C");
    gh::Ref<gh::GameObject> refParent = parent, refChild = child;
    gh::Ref<Probe> refProbe = child->GetComponent<Probe>();
    log.clear();
    // The delay counts stepped time: at 0.25 s both objects live, by 0.75 s the parent is gone and
    // has taken its child along.
    gh::Destroy(parent, 0.5);
    h.Step(0.25);
    EXPECT_TRUE(refParent);
    h.Step(0.5);
    EXPECT_FALSE(refParent);
    EXPECT_FALSE(refChild);
    EXPECT_FALSE(refProbe);
    // Access through a dead reference throws instead of touching the destroyed probe.
    EXPECT_THROW(refProbe->Note("x"), gh::MissingReferenceError);
    EXPECT_EQ(log.back(), "P.OnDestroy");
    auto firstDestroy = std::find(log.begin(), log.end(), "C.OnDestroy") - log.begin();
    auto parentDestroy = std::find(log.begin(), log.end(), "P.OnDestroy") - log.begin();
    EXPECT_LT(firstDestroy, parentDestroy);
}

TEST(Lifecycle, ExceptionInOneUpdateIsLoggedAndOthersKeepRunning) {
    gh::test::Harness h;
    gh::GameObject::Create("Bad")->AddComponent<Thrower>();
    auto* counter = gh::GameObject::Create("Good")->AddComponent<Counter>();
    h.Frames(3);
    EXPECT_EQ(counter->updates, 3);
    EXPECT_TRUE(h.Logged("boom in update"));
}

TEST(Lifecycle, AComponentWhoseAwakeFailedIsLoggedOnceAndGetsNoLaterCalls) {
    gh::test::Harness h;
    HalfBuilt::calls.clear();
    auto* canvas = gh::GameObject::Create("Canvas");
    auto* door = gh::GameObject::Create("Door", canvas->transform());
    door->AddComponent<HalfBuilt>();
    auto* counter = door->AddComponent<Counter>();
    h.Frames(2);
    EXPECT_EQ(counter->updates, 2) << "the object's other components go on";
    // Turning the object off and on and destroying its parent would otherwise bring OnDisable,
    // OnEnable and OnDestroy; the journal must stay empty.
    door->SetActive(false);
    door->SetActive(true);
    gh::Destroy(canvas);
    h.Frames(1);
    EXPECT_EQ(HalfBuilt::calls, Journal{});
    int lines = 0;
    for (const auto& line : h.Logs()) lines += line.text.find("no settings") != std::string::npos;
    EXPECT_EQ(lines, 1);
    EXPECT_TRUE(h.Logged("exception in Awake of Canvas/Door (HalfBuilt): no settings"));
}

TEST(Lifecycle, ExceptionLinesNameTheObjectAndComponentAndRepeatsAreFolded) {
    gh::test::Harness h;
    auto* canvas = gh::GameObject::Create("Canvas");
    gh::GameObject::Create("Door", canvas->transform())->AddComponent<Thrower>();
    // 251 failures make one line in full and 250 folded repeats. The different line and the flush
    // come before the lines are counted, so that the folded run has been written out by then.
    h.Frames(251);
    gh::Log::Info("something else");
    gh::Log::Flush();
    int written = 0;
    for (const auto& line : h.Logs()) written += line.text.find("boom in update") != std::string::npos;
    EXPECT_EQ(written, 2) << "the line once, then its count";
    EXPECT_TRUE(h.Logged("exception in Update of Canvas/Door (Thrower): boom in update"));
    EXPECT_TRUE(
        h.Logged("exception in Update of Canvas/Door (Thrower): boom in update \u2026 repeated 250 times"));
}

TEST(Finding, PersistentSceneFirstThenLoadOrderDepthFirst) {
    gh::test::Harness h;
    auto& world = gh::World::Get();
    gh::Scene* first = world.CreateScene("First");
    gh::Scene* second = world.CreateScene("Second");
    auto make = [&](const char* name, gh::Scene* scene, gh::Transform* parent = nullptr) {
        auto* go = world.CreateObject(name, parent, scene, false, false);
        go->AddComponent<Counter>();
        return go;
    };
    auto* a = make("A", first);
    make("A1", first, a->transform());
    make("B", first);
    make("C", second);
    auto* kept = make("Kept", second);
    // Kept is made last and in the second scene, but moves to the persistent scene and so is found
    // first.
    gh::DontDestroyOnLoad(kept);
    auto* hidden = make("Hidden", first);
    hidden->SetActive(false);

    std::vector<std::string> names;
    for (auto* c : gh::FindAll<Counter>()) names.push_back(c->gameObject()->name);
    EXPECT_EQ(names, (std::vector<std::string>{"Kept", "A", "A1", "B", "C"}));
    EXPECT_EQ(gh::FindFirst<Counter>()->gameObject(), kept);
}

TEST(Transforms, SetParentKeepsWorldOrLocalAndSiblingOrderMoves) {
    gh::test::Harness h;
    auto* parent = gh::GameObject::Create("P");
    parent->transform()->localPosition = {100, 50, 0};
    parent->transform()->localScale = {2, 2, 1};
    auto* a = gh::GameObject::Create("A");
    a->transform()->localPosition = {120, 70, 0};
    a->transform()->SetParent(parent->transform(), true);
    // The world position is kept by undoing the parent's offset and scale: (120 - 100) / 2 = 10
    // and (70 - 50) / 2 = 10.
    EXPECT_EQ(a->transform()->localPosition, gh::Vec3(10, 10, 0));
    EXPECT_EQ(a->transform()->position(), gh::Vec3(120, 70, 0));
    auto* b = gh::GameObject::Create("B");
    b->transform()->localPosition = {5, 5, 0};
    // With false the local position stays and the world position moves, here to 100 + 5 * 2 = 110
    // and 50 + 5 * 2 = 60.
    b->transform()->SetParent(parent->transform(), false);
    EXPECT_EQ(b->transform()->localPosition, gh::Vec3(5, 5, 0));
    EXPECT_EQ(b->transform()->GetSiblingIndex(), 1);
    b->transform()->SetAsFirstSibling();
    EXPECT_EQ(parent->transform()->GetChild(0), b->transform());
    // The new parent is already a child of this transform, so the call would close a loop and is
    // refused.
    EXPECT_THROW(parent->transform()->SetParent(a->transform()), std::invalid_argument);
}
