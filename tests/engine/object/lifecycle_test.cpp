#include <gtest/gtest.h>

#include "engine/object/Find.h"
#include "engine/object/World.h"
#include "engine/time/FrameLoop.h"

namespace {
struct Probe : gh::Component {
    std::vector<std::string>* log;
    explicit Probe(std::vector<std::string>* l) : log(l) {}
    void Awake() override { log->push_back("Awake"); }
    void OnEnable() override { log->push_back("OnEnable"); }
    void Start() override { log->push_back("Start"); }
    void Update() override { log->push_back("Update"); }
    void OnDisable() override { log->push_back("OnDisable"); }
    void OnDestroy() override { log->push_back("OnDestroy"); }
};
}  // namespace

TEST(Lifecycle, Smoke) {
    gh::World::Reset();
    std::vector<std::string> log;
    auto* go = gh::GameObject::Create("A");
    go->AddComponent<Probe>(&log);
    gh::FrameLoop::RunFrame(1.0 / 60);
    gh::Destroy(go);
    gh::FrameLoop::RunFrame(1.0 / 60);
    EXPECT_EQ(log, (std::vector<std::string>{"Awake", "OnEnable", "Start", "Update", "Update", "OnDisable", "OnDestroy"}));
}
