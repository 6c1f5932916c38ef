#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "engine/backend/Renderer.h"
#include "engine/time/FrameLoop.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"
#include "tests/support/Harness.h"

namespace {

// The one window open: the renderer maps only its own window's pointer events.
Uint32 TheWindow() {
    for (Uint32 id = 1; id < 64; ++id)
        if (SDL_GetWindowFromID(id)) return id;
    return 0;
}

void Push(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    e.button.windowID = TheWindow();
    SDL_PushEvent(&e);
}

// The window path runs on SDL's display-less video driver: the same window, renderer and event
// route as on a desktop, with nothing shown.
TEST(Window, ScalesTheReferenceScreenAndRoutesItsEventsToInput) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    gh::test::Harness h;
    h.Write("scenes/Win.json", R"({"objects": [
      {"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}], "children": [
        {"name": "Go", "position": [0, 480, 0], "rect": {"size": [200, 200]},
         "components": [{"type": "Image"}, {"type": "Button"}]},
        {"name": "Name", "id": "name", "rect": {"size": [600, 100]},
         "components": [{"type": "Image"}, {"type": "InputField", "textComponent": {"ref": "label"}}],
         "children": [{"name": "Label", "id": "label", "rect": {}, "components": [{"type": "Text"}]}]}]}]})");
    h.Load("Win");
    ASSERT_TRUE(gh::Renderer::InitWindow(540, 960, "test"));
    ASSERT_FALSE(gh::Renderer::IsHeadless());
    gh::Renderer::AttachToFrameLoop();
    int clicks = 0;
    h.FindPath("Canvas/Go")->GetComponent<gh::Button>()->onClick.AddListener([&] { ++clicks; });

    // The button's centre, (540, 1440) in reference units, is (270, 240) in the half-size window.
    Push(SDL_MOUSEBUTTONDOWN, 270, 240);
    Push(SDL_MOUSEBUTTONUP, 270, 240);
    h.Frames(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(gh::Input::mousePosition(), gh::Vec3(540, 1440, 0));
    EXPECT_EQ(gh::Renderer::stats().frames, 1);

    // Typing goes to the field the pointer focused; Return ends the edit.
    Push(SDL_MOUSEBUTTONDOWN, 270, 480);
    Push(SDL_MOUSEBUTTONUP, 270, 480);
    h.Frames(1);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::strcpy(text.text.text, "港");
    SDL_PushEvent(&text);
    SDL_Event ret{};
    ret.type = SDL_KEYDOWN;
    ret.key.keysym.sym = SDLK_RETURN;
    SDL_PushEvent(&ret);
    h.Frames(1);
    auto* field = h.FindPath("Canvas/Name")->GetComponent<gh::InputField>();
    EXPECT_EQ(field->text(), "港");
    EXPECT_FALSE(field->isFocused());

    // Screenshots from a window are the reference screen, not the window's pixels.
    auto shot = std::filesystem::path(GH_BUILD_DIR) / "ui-shots" / "window.png";
    ASSERT_TRUE(gh::Renderer::SaveScreenshot(shot));
    SDL_Surface* png = IMG_Load(shot.string().c_str());
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->w, 1080);
    EXPECT_EQ(png->h, 1920);
    SDL_FreeSurface(png);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    h.Frames(1);
    EXPECT_TRUE(gh::FrameLoop::QuitRequested());
    gh::Renderer::Shutdown();
}

// Full screen on the display-less driver's 1024 x 768 display: the reference screen is scaled to
// the height (0.4) and centred, and pointer events still land where it is drawn.
TEST(Window, FullScreenKeepsTheLetterboxedAspect) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    gh::test::Harness h;
    h.Write("scenes/Win.json", R"({"objects": [
      {"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}], "children": [
        {"name": "Go", "position": [0, 480, 0], "rect": {"size": [200, 200]},
         "components": [{"type": "Image"}, {"type": "Button"}]}]}]})");
    h.Load("Win");
    ASSERT_TRUE(gh::Renderer::InitWindow(540, 960, "test"));
    gh::Renderer::AttachToFrameLoop();
    int clicks = 0;
    h.FindPath("Canvas/Go")->GetComponent<gh::Button>()->onClick.AddListener([&] { ++clicks; });
    gh::Renderer::SetFullScreen(true);
    h.Frames(1);
    EXPECT_TRUE(gh::Renderer::IsFullScreen());
    int w = 0, h2 = 0;
    SDL_GetWindowSize(SDL_GetWindowFromID(TheWindow()), &w, &h2);
    float scale = std::min(w / 1080.0f, h2 / 1920.0f);
    int x = static_cast<int>((w - 1080 * scale) / 2 + 540 * scale),
        y = static_cast<int>((h2 - 1920 * scale) / 2 + 480 * scale);
    Push(SDL_MOUSEBUTTONDOWN, x, y);
    Push(SDL_MOUSEBUTTONUP, x, y);
    h.Frames(1);
    EXPECT_EQ(clicks, 1) << "a click at the button's centre in the " << w << " x " << h2 << " screen";
    gh::Renderer::SetFullScreen(false);
    EXPECT_FALSE(gh::Renderer::IsFullScreen());
    gh::Renderer::Shutdown();
}

}  // namespace
