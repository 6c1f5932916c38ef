// Scenario rows as the sheet gives them (CSV by the sheet rules), imported into a scenario and
// played by the story screen of the sample game: the screen is tapped on, every choice panel is
// answered, and after a while the scenario is skipped. A bad row may stop the scenario with a
// logged error; beyond crashes this catches an import that throws anything but a content error,
// a screen that calls back more than once, and one that is still there after its skip.
#include <cstdint>
#include <string>
#include <vector>

#include "core/ArchitectureCoreADVGame.h"
#include "data/import/JsonFromGoogleSpreadSheet.h"
#include "engine/object/Find.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "escape/audio/EscapeGameAudioPlayer.h"
#include "escape/scenario/AdvDatastore.h"
#include "story/choices/NewChoiceSelectView.h"
#include "story/choices/SelectItemView.h"
#include "story/runner/NewAdvView.h"
#include "tests/fuzz/FuzzEngine.h"

namespace {

using gh::fuzz::Crash;
using gh::fuzz::FuzzEngine;
using namespace Orvo::ADVGame;

constexpr int kFramesBeforeSkip = 900;
constexpr int kFramesAfterSkip = 240;

bool TapObject(gh::GameObject* go) { return go && gh::Input::CanTap(go) && gh::Input::Tap(go); }

// One frame of a player who taps on through the lines and answers each choice panel, the n-th
// panel with the choice its number names.
void PlayerFrame(NewAdvView* screen, int frame, int& panels) {
    if (auto* panel = gh::FindFirst<NewChoiceSelectView>()) {
        const auto& items = panel->selectItems;
        if (!items.empty()) {
            auto& item = items[static_cast<size_t>(panels) % items.size()];
            if (item && item->button && TapObject(item->button->gameObject())) ++panels;
        }
    } else if (frame % 6 == 0 && screen->screenButton) {
        TapObject(screen->screenButton->gameObject());
    }
    gh::FrameLoop::RunFrame(1.0 / 60);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzEngine& engine = FuzzEngine::Get();
    engine.UseWritableContent();
    engine.WriteContent("scenes/FuzzStory.json", R"({"objects": [
        {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera"}]},
        {"template": "templates/EscapeGame"}]})");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzEngine& engine = FuzzEngine::Get();
    engine.Reset();
    const std::string csv(gh::fuzz::Text(data, size));
    AdvDatastore scenario;
    bool imported = false;
    gh::fuzz::OnlyContentErrors("importing scenario rows", [&] {
        scenario.ImportFromJsonRows(Orvo::DataUtil::JsonFromGoogleSpreadSheet::GetJsonArrayFromCSV(csv));
        imported = true;
    });
    if (!imported) return 0;

    gh::SceneManager::LoadNow("FuzzStory");
    engine.Frames(1);
    gh::TemplateRef<NewAdvView> prefab;
    prefab.tmpl = gh::Template::Load("templates/StoryScreen");
    prefab.component = "NewAdvView";
    gh::Ref<NewAdvView> screen;
    try {
        screen = Orvo::ArchitectureCore::ADVGame::TemplateFolder::InstantiateTo<NewAdvView>(prefab);
    } catch (const std::exception& e) {
        Crash(std::string("the sample story screen does not build: ") + e.what());
    }
    if (!screen) Crash("the sample story screen has no NewAdvView");
    int closes = 0;
    gh::fuzz::OnlyContentErrors("starting a scenario", [&] {
        screen->Initialize(scenario.AdvScenarioData(),
                           gh::FindFirst<Orvo::EscapeFramework::EscapeGameAudioPlayer>(), nullptr,
                           [&](Orvo::EscapeFramework::GameEvent*) { ++closes; });
    });
    int panels = 0;
    for (int frame = 0; frame < kFramesBeforeSkip && screen; ++frame)
        PlayerFrame(screen.get(), frame, panels);
    if (screen) screen->SkipADV();
    engine.Frames(kFramesAfterSkip);
    if (closes > 1) Crash("the story screen called back " + std::to_string(closes) + " times");
    if (screen) Crash("the story screen is still there after its skip");
    return 0;
}
