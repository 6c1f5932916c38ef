// Content files on their way (a browser page fetching the rest of its content after the title):
// the game knows them by their announced sizes, draws and plays them as nothing, holds the scenes
// that need them in the load queue, and uses each as soon as it is there.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/backend/Renderer.h"
#include "engine/media/AudioClip.h"
#include "engine/media/PngCodec.h"
#include "engine/media/Sprite.h"
#include "engine/object/World.h"
#include "engine/scene/ContentPath.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/Harness.h"

namespace {

// The names come out in the world's own order, so the comparisons below check the order of the
// scenes as well as which ones are loaded.
std::vector<std::string> Loaded() {
    std::vector<std::string> names;
    for (gh::Scene* s : gh::World::Get().loadedScenes()) names.push_back(s->name);
    return names;
}

}  // namespace

TEST(ArrivingContent, ASceneOnItsWayWaitsInTheQueueAndTheLoadsAfterItFollowInOrder) {
    gh::test::Harness h;
    for (const char* name : {"One", "Two", "Three"})
        h.Write(std::string("scenes/") + name + ".json",
                std::string(R"({"objects": [{"name": ")") + name + R"(Root"}]})");
    int wanted = 0;
    // All three scene files are already on disk, so it is the announcement of Two that holds its
    // load back. The callback counts how often its files are asked for.
    gh::ContentPath::Expect({{}, {"Two"}, [&] { ++wanted; }});
    h.Load("One");
    auto op = gh::SceneManager::LoadSceneAsync("Two");
    // Three is not announced, yet it must not overtake Two.
    gh::SceneManager::LoadScene("Three", gh::LoadSceneMode::Additive);
    bool completed = false;
    op->OnCompleted([&] { completed = true; });
    h.Frames(4);
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"One"})) << "Three waits behind Two";
    EXPECT_FALSE(op->isDone);
    EXPECT_TRUE(op->error.empty());
    EXPECT_GE(wanted, 1) << "a waiting scene asks for its files";
    EXPECT_TRUE(gh::SceneManager::lastError().empty());
    // One frame now serves both waiting loads: Two replaces One, then Three is added beside it.
    gh::ContentPath::Arrived();
    h.Frames(1);
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"Two", "Three"}));
    EXPECT_TRUE(op->isDone);
    EXPECT_TRUE(completed);
}

TEST(ArrivingContent, APictureAndASoundOnTheirWayAreKnownBySizeDrawNothingAndShowOnceThere) {
    gh::test::Harness h;
    // The picture is announced with its size in pixels, so the sprite can report 16 by 16 before
    // the file exists; the sound has no size to give.
    gh::ContentPath::Expect({{{"images/rooms/door.png", {16, 16}}, {"sounds/se/chime.ogg", {}}}, {}, {}});
    h.Write("scenes/Room.json", R"({"objects": [
      {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera", "backgroundColor": "#1B2440"}]},
      {"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}], "children": [
        {"name": "Door", "rect": {"size": [200, 200]}, "components": [{"type": "Image", "sprite": "rooms/door"}]}]}]})");
    h.Load("Room");
    auto door = gh::Sprite::Load("rooms/door");
    EXPECT_EQ(door->size.x, 16);
    EXPECT_EQ(door->size.y, 16);
    auto chime = gh::AudioClip::Load("se/chime");
    EXPECT_EQ(chime->path, "sounds/se/chime.ogg");
    EXPECT_EQ(chime->length(), 0);
    ASSERT_TRUE(gh::Renderer::InitHeadless());
    // Packs the pixel as 0xRRGGBB. Adding 0.5 before the cut rounds to nearest, so a channel that
    // comes out as 26.9999 still gives 0x1B (27) and not 26. The point read must lie inside the
    // Door's rectangle.
    auto colorAt = [] {
        gh::Color c;
        EXPECT_TRUE(gh::Renderer::ReadPixel({540, 960}, &c));
        return (int(c.r * 255 + 0.5f) << 16) | (int(c.g * 255 + 0.5f) << 8) | int(c.b * 255 + 0.5f);
    };
    for (int frame = 0; frame < 2; ++frame) {
        EXPECT_EQ(colorAt(), 0x1B2440) << "nothing drawn where the picture on its way goes";
        h.Frames(1);
    }
    EXPECT_FALSE(door->failed());
    // Alpha is the top byte, so the picture is opaque and its lower bytes are the colour expected
    // below.
    std::vector<uint32_t> pixels(16 * 16, 0xFF2E6F7Eu);
    std::string error;
    std::filesystem::create_directories(h.contentDir() / "images/rooms");
    ASSERT_TRUE(gh::Png::Write(h.contentDir() / "images/rooms/door.png", pixels.data(), 16, 16, 16, &error))
        << error;
    // Called with the picture in place. The chime was never written, so once its announcement is
    // dropped Exists finds nothing.
    gh::ContentPath::Arrived();
    h.Frames(1);
    EXPECT_EQ(colorAt(), 0x2E6F7E) << "the picture draws once it is there";
    EXPECT_FALSE(gh::ContentPath::Exists("sounds/se/chime.ogg"))
        << "no longer announced once the rest is there";
}
