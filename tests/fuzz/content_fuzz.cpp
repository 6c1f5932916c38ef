// The content loader: one input is a scene, an object template, a data asset or the build
// settings (told apart by their keys), loaded from a copy of the sample game so that references
// to its files resolve. A bad file must fail with a content error and nothing else; a good one is
// woken and run for two frames, and a data asset must read back as it saves.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/ContentPath.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"
#include "tests/fuzz/FuzzEngine.h"

namespace {

using gh::fuzz::FuzzEngine;

enum class Kind { BuildSettings, Scene, Asset, Template };

Kind KindOf(std::string_view text) {
    if (text.find("\"scenes\"") != std::string_view::npos) return Kind::BuildSettings;
    if (text.find("\"objects\"") != std::string_view::npos) return Kind::Scene;
    if (text.find("\"fields\"") != std::string_view::npos) return Kind::Asset;
    return Kind::Template;
}

const std::string& ShippedBuildSettings() {
    static const std::string text = gh::ContentPath::ReadText("settings/build.json");
    return text;
}

void LoadAsset() {
    std::shared_ptr<gh::DataAsset> loaded = gh::Assets::LoadAny("assets/FuzzInput");
    const gh::DataAsset& asset = *loaded;
    const gh::DataAssetType* type = gh::Assets::FindType(std::type_index(typeid(asset)));
    const std::string saved = gh::Assets::ToJson(asset).dump(2);
    auto again = type->create();
    gh::ReadContext ctx;
    ctx.file = "the saved assets/FuzzInput.json";
    try {
        type->read(*again, gh::Json::parse(saved)["fields"], ctx);
    } catch (const std::exception& e) {
        gh::fuzz::Crash(std::string("a loaded asset does not load again once saved: ") + e.what() + "\n" +
                        saved);
    }
    if (gh::Assets::ToJson(*again).dump(2) != saved)
        gh::fuzz::Crash("a loaded asset loads differently once saved:\n" + saved);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzEngine& engine = FuzzEngine::Get();
    engine.UseWritableContent();
    engine.WriteContent("scenes/FuzzEmpty.json", R"({"objects": []})");
    ShippedBuildSettings();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzEngine& engine = FuzzEngine::Get();
    engine.Reset();
    const std::string_view text = gh::fuzz::Text(data, size);
    switch (KindOf(text)) {
        case Kind::BuildSettings:
            engine.WriteContent("settings/build.json", text);
            gh::fuzz::OnlyContentErrors("reading the build settings",
                                        [] { gh::SceneManager::BuildScenes(); });
            engine.WriteContent("settings/build.json", ShippedBuildSettings());
            break;
        case Kind::Scene:
            engine.WriteContent("scenes/FuzzInput.json", text);
            gh::fuzz::OnlyContentErrors("loading a scene", [&] {
                gh::SceneManager::LoadNow("FuzzInput");
                engine.Frames(2);
            });
            break;
        case Kind::Asset:
            engine.WriteContent("assets/FuzzInput.json", text);
            gh::fuzz::OnlyContentErrors("loading a data asset", LoadAsset);
            break;
        case Kind::Template:
            engine.WriteContent("templates/FuzzInput.json", text);
            gh::fuzz::OnlyContentErrors("instantiating a template", [&] {
                gh::SceneManager::LoadNow("FuzzEmpty");
                gh::Instantiate(*gh::Template::Load("templates/FuzzInput"));
                engine.Frames(2);
            });
            break;
    }
    return 0;
}
