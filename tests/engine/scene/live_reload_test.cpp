/*
 * Edits content files while a scene runs and checks that the game picks up the change. The fixture
 * writes a room made of a scene, a template and a picture, starts live reload with a headless
 * renderer and loads the room. Tests then rewrite a file, step time forward and look at object
 * texts, pixels and the log line. A good edit replaces the scene, while a broken one leaves it
 * running and shows the reason on screen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "engine/backend/Renderer.h"
#include "engine/io/Prefs.h"
#include "engine/media/PngCodec.h"
#include "engine/object/Ref.h"
#include "engine/object/World.h"
#include "engine/scene/ContentWatch.h"
#include "engine/scene/LiveReload.h"
#include "engine/ui/Text.h"
#include "tests/support/Harness.h"

namespace fs = std::filesystem;

namespace {

// A room built from a scene file, a template and a picture: what an author edits.
std::string RoomScene(const std::string& label) {
    // The label goes into the JSON unescaped, so it must not contain quotes or backslashes.
    return R"({"objects": [
      {"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}], "children": [
        {"name": "Wall", "rect": {"size": [400, 400]}, "components": [{"type": "Image", "sprite": "rooms/wall"}]},
        {"name": "Label", "rect": {"size": [800, 100]}, "position": [0, 400, 0],
         "components": [{"type": "Text", "text": ")" +
           label + R"("}]},
        {"template": "templates/Sign", "name": "Sign"}]}]})";
}

class LiveReloadTest : public ::testing::Test {
  protected:
    void SetUp() override {
        h.Write("settings/build.json", R"({"scenes": ["Room", "Other"]})");
        h.Write("scenes/Room.json", RoomScene("before"));
        h.Write("scenes/Other.json", R"({"objects": [{"name": "Elsewhere"}]})");
        h.Write("templates/Sign.json", Sign("open"));
        // The files come before the load because Room names both the template and this picture.
        // The leading FF is alpha, and the rest is what ColorAt later reports as #2E6F7E.
        Picture(0xFF2E6F7E);
        ASSERT_TRUE(gh::Renderer::InitHeadless());
        gh::LiveReload::Start();
        h.Load("Room");
    }
    // Runs before the fixture's members are destroyed, so the renderer shuts down while the
    // harness still exists.
    void TearDown() override { gh::Renderer::Shutdown(); }

    static std::string Sign(const std::string& text) {
        return R"({"name": "Sign", "rect": {"size": [300, 80]}, "components": [{"type": "Text", "text": ")" +
               text + R"("}]})";
    }
    // Returns void because ASSERT_TRUE needs it. A failed write leaves this function before Touch,
    // but does not stop the caller.
    void Picture(uint32_t argb) {
        std::vector<uint32_t> pixels(16 * 16, argb);
        fs::create_directories(h.contentDir() / "images/rooms");
        std::string error;
        ASSERT_TRUE(
            gh::Png::Write(h.contentDir() / "images/rooms/wall.png", pixels.data(), 16, 16, 16, &error))
            << error;
        Touch("images/rooms/wall.png");
    }
    // Rewrites a content file as an editor would; its time moves on even within the clock's grain.
    void Rewrite(const std::string& relative, const std::string& text) {
        h.Write(relative, text);
        Touch(relative);
    }
    void Touch(const std::string& relative) {
        // Shared by all calls in the process, so each stamp lies a second further ahead than the
        // last: now + 1, then now + 2. Two edits within one clock tick still get different times.
        static int bump = 0;
        fs::last_write_time(h.contentDir() / relative,
                            fs::file_time_type::clock::now() + std::chrono::seconds(++bump));
    }
    std::string TextAt(const std::string& path) {
        gh::GameObject* go = h.FindPath(path);
        return go && go->GetComponent<gh::Text>() ? go->GetComponent<gh::Text>()->text : "<none>";
    }
    std::string ColorAt(gh::Vec2 point) {
        gh::Color c;
        if (!gh::Renderer::ReadPixel(point, &c)) return "<unread>";
        // Room for '#', six hex digits and the closing zero, given channels between 0 and 1.
        // Adding 0.5 rounds instead of cutting off, so 46 / 255 comes back as 2E even if the float
        // lands slightly below 46. Alpha is left out.
        char hex[8];
        std::snprintf(hex, sizeof hex, "#%02X%02X%02X", int(c.r * 255 + 0.5f), int(c.g * 255 + 0.5f),
                      int(c.b * 255 + 0.5f));
        return hex;
    }

    gh::test::Harness h;
};

}  // namespace

TEST_F(LiveReloadTest, AChangedSceneTemplateOrPictureReloadsTheSceneKeepingPersistentObjectsAndPrefs) {
    gh::GameObject* keeper = gh::GameObject::Create("Keeper");
    gh::DontDestroyOnLoad(keeper);
    // A Ref turns false once its object is destroyed, so it can be tested after the reload, where
    // a raw pointer might dangle.
    gh::Ref<gh::GameObject> kept = keeper;
    gh::Prefs::SetString("progress", "{\"room\":2}");
    EXPECT_EQ(ColorAt({540, 960}), "#2E6F7E");

    // Taken before the edit. Finding the new text is not enough, since the old object could have
    // been changed in place or left alive beside the new one.
    gh::Ref<gh::GameObject> oldLabel = h.FindPath("Canvas/Label");
    Rewrite("scenes/Room.json", RoomScene("after"));
    // The edit is noticed while time passes, not at the moment of writing, so each rewrite needs a
    // step before its checks.
    h.Step(0.3);
    EXPECT_EQ(TextAt("Canvas/Label"), "after");
    EXPECT_FALSE(oldLabel) << "the old scene's objects stay alive";

    Rewrite("templates/Sign.json", Sign("closed"));
    h.Step(0.3);
    EXPECT_EQ(TextAt("Canvas/Sign"), "closed");

    Picture(0xFFF2B05E);
    h.Step(0.3);
    // Same path, new pixels: a picture kept from the earlier load would still give #2E6F7E.
    EXPECT_EQ(ColorAt({540, 960}), "#F2B05E") << "the picture drawn is the old file's";

    EXPECT_TRUE(kept) << "a persistent object was destroyed by the reload";
    EXPECT_EQ(gh::Prefs::GetString("progress", ""), "{\"room\":2}");
    EXPECT_EQ(gh::SceneManager::GetActiveScene()->name, "Room");
    EXPECT_TRUE(h.Logged("live reload: scene Room reloaded"));
}

TEST_F(LiveReloadTest, AFileThatNoLongerLoadsShowsTheReasonOnScreenAndKeepsTheSceneUntilFixed) {
    // Records that this spot is black before the failure, so a later change of colour there can be
    // put down to the log line.
    EXPECT_EQ(ColorAt({540, 90}), "#000000");
    gh::Ref<gh::GameObject> label = h.FindPath("Canvas/Label");
    // Text has no field called colour, so the template is valid JSON that still fails to load. The
    // log line must name both the file and the field.
    Rewrite("templates/Sign.json",
            R"({"name": "Sign", "components": [{"type": "Text", "colour": "#FFFFFF"}]})");
    h.Step(0.3);

    EXPECT_TRUE(label) << "the running scene was replaced by a broken one";
    EXPECT_EQ(TextAt("Canvas/Label"), "before");
    EXPECT_NE(gh::LiveReload::logLine().find("templates/Sign.json"), std::string::npos)
        << gh::LiveReload::logLine();
    EXPECT_NE(gh::LiveReload::logLine().find("colour"), std::string::npos) << gh::LiveReload::logLine();
    EXPECT_EQ(TextAt("LiveReloadLog/Line/Text"), gh::LiveReload::logLine());
    EXPECT_NE(ColorAt({540, 90}), "#000000") << "the log line is not drawn";
    // The room is still drawn behind the message.
    EXPECT_EQ(ColorAt({540, 960}), "#2E6F7E");

    // The same fault is reported once, not reloaded again every poll.
    h.Step(1);
    EXPECT_EQ(gh::LiveReload::logLine().empty(), false);
    // Each comparison adds 1 when the log line contains the text. After more than a second of
    // polling the total must still be 1.
    int failures = 0;
    for (const auto& line : h.Logs())
        failures += line.text.find("live reload: scene Room kept") != std::string::npos;
    EXPECT_EQ(failures, 1);

    Rewrite("templates/Sign.json", Sign("fixed"));
    h.Step(0.3);
    EXPECT_EQ(TextAt("Canvas/Sign"), "fixed");
    EXPECT_EQ(gh::LiveReload::logLine(), "");
    // The log text is already empty at this point. The object that showed it is looked up only
    // after one more frame.
    h.Frames(1);
    EXPECT_EQ(h.FindPath("LiveReloadLog"), nullptr);
    EXPECT_EQ(ColorAt({540, 90}), "#000000");
}

TEST_F(LiveReloadTest, OnlyTheRunningScenesFilesAreWatched) {
    // The template and the picture are listed because loading Room reached them, though the test
    // never registers them itself.
    auto files = gh::ContentWatch::Files();
    for (const char* path : {"scenes/Room.json", "templates/Sign.json", "images/rooms/wall.png"})
        EXPECT_NE(std::find(files.begin(), files.end(), path), files.end()) << path;

    h.Load("Other");
    // Room is no longer running, so this edit must neither bring it back nor cause a reload.
    Rewrite("scenes/Room.json", RoomScene("after"));
    h.Step(0.3);
    EXPECT_EQ(gh::SceneManager::GetActiveScene()->name, "Other");
    EXPECT_NE(h.FindPath("Elsewhere"), nullptr);
    EXPECT_FALSE(h.Logged("reloading scene"));
}

// Covers a failed move to another scene, not an edit to the current one. Room keeps running, the
// reason uses the same on-screen line, and the next successful load clears it.
TEST_F(LiveReloadTest, ASceneTheGameCannotMoveToIsShownOnTheLineUntilAnotherLoads) {
    h.Write("scenes/Broken.json", R"({"objects": [{"name": "X", "components": [{"type": "NoSuchPart"}]}]})");
    gh::SceneManager::LoadScene("Broken");
    h.Frames(2);
    EXPECT_EQ(TextAt("Canvas/Label"), "before");
    // rfind with position 0 can match only at the start, so this checks the prefix and not just
    // that the words occur.
    EXPECT_EQ(gh::LiveReload::logLine().rfind("scene load failed: ", 0), 0u) << gh::LiveReload::logLine();
    EXPECT_NE(gh::LiveReload::logLine().find("NoSuchPart"), std::string::npos) << gh::LiveReload::logLine();
    EXPECT_EQ(TextAt("LiveReloadLog/Line/Text"), gh::LiveReload::logLine());

    gh::SceneManager::LoadScene("Other");
    h.Frames(2);
    EXPECT_EQ(gh::LiveReload::logLine(), "");
}
