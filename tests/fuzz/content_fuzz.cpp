// The content loader: one input is a scene, an object template, a data asset or the build
// settings (told apart by their keys), loaded from a copy of the sample game so that references
// to its files resolve. A bad file must fail with a content error and nothing else; a good one is
// woken and run for two frames, and a data asset must read back as it saves. A scene, built from
// its text, must build what the parser's tree of it builds, or fail with the same error.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/object/World.h"
#include "engine/scene/ContentJson.h"
#include "engine/scene/ContentPath.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneText.h"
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

// A scene's objects written out (names, places, components, fields), the random identifiers
// that components draw for themselves (an event's token) left out.
std::string Written(gh::Scene* scene) {
    std::string out;
    for (gh::Transform* root : scene->roots)
        out += gh::SerializeTree(root->gameObject(), nullptr).dump() + "\n";
    auto hex = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); };
    for (size_t at = 0; at + 36 <= out.size(); ++at) {
        bool uuid = true;
        for (size_t i = 0; i < 36 && uuid; ++i)
            uuid = (i == 8 || i == 13 || i == 18 || i == 23) ? out[at + i] == '-' : hex(out[at + i]);
        if (uuid) out.replace(at, 36, "<uuid>");
    }
    return out;
}

std::string BuiltFromTree(const std::string& text, const std::string& file) {
    gh::World& world = gh::World::Get();
    gh::Scene* scene = world.CreateScene("Tree");
    std::string out;
    try {
        gh::Json j = gh::ParseContentJson(text, file);
        gh::ReadContext ctx;
        ctx.file = file;
        if (!j.is_object() || !j.contains("objects") || !j["objects"].is_array())
            ctx.Fail("a scene is {\"objects\": [...]}");
        gh::ObjectBuilder builder(file);
        for (size_t i = 0; i < j["objects"].size(); ++i)
            builder.Build(j["objects"][i], nullptr, scene, "/objects/" + std::to_string(i));
        builder.Finish(/*wake=*/false);
        out = Written(scene);
    } catch (const gh::ContentError& e) {
        out = std::string("error: ") + e.what();
    }
    world.UnloadScene(scene);
    return out;
}

// Built from the text as a scene load builds it, not woken (waking moves and adds objects).
std::string BuiltFromText(const gh::SceneText& reader, const std::string& file) {
    gh::World& world = gh::World::Get();
    gh::Scene* scene = world.CreateScene("Text");
    std::string out;
    try {
        gh::ReadContext ctx;
        ctx.file = file;
        if (!reader.isScene()) ctx.Fail("a scene is {\"objects\": [...]}");
        gh::ObjectBuilder builder(file);
        builder.BuildScene(reader, scene);
        builder.Finish(/*wake=*/false);
        out = Written(scene);
    } catch (const gh::ContentError& e) {
        out = std::string("error: ") + e.what();
    }
    world.UnloadScene(scene);
    return out;
}

void SceneBuildsAsItsTree(std::string_view text) {
    const std::string copy(text);
    gh::SceneText reader;
    if (!reader.Read(copy)) return;  // the load reads the tree itself
    const std::string tree = BuiltFromTree(copy, "scenes/FuzzInput.json");
    const std::string built = BuiltFromText(reader, "scenes/FuzzInput.json");
    if (built != tree) gh::fuzz::Crash("the scene builds otherwise than its tree:\n" + built + "\n" + tree);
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
            SceneBuildsAsItsTree(text);
            engine.Reset();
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
